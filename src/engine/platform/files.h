// Whole-file reading and writing, and where the player's files live.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Throws std::system_error, which names the file.
std::string ReadFile(const std::string& path);

// Replaces the file, making its folder if need be. Whenever the program or the power is cut, the file holds
// either its old or its new bytes. Throws std::system_error and leaves the old file alone on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The user's XDG data folder for the application, usually ~/.local/share/<application>. Not created here.
std::string UserDataFolder(std::string_view application);

}  // namespace Engine

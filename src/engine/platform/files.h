// Whole-file reading and writing, and where the player's files live.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Throws std::system_error, which names the file.
std::string ReadFile(const std::string& path);

// The same for a file that must be regular and at most `mostBytes` long: for a folder, a pipe, a device or a
// larger file it throws std::runtime_error without waiting on it or reading it through.
std::string ReadRegularFile(const std::string& path, size_t mostBytes);

// Replaces the file, making its folder if need be. Whenever the program or the power is cut, the file holds
// either its old or its new bytes. Throws std::system_error and leaves the old file alone on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The user's XDG data folder for the application, usually ~/.local/share/<application>. Not created here.
std::string UserDataFolder(std::string_view application);

}  // namespace Engine

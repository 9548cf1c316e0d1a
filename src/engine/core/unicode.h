// Text is UTF-8 everywhere. Case mapping is the same on every machine, whatever its locale.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The code points of the text; a byte that begins no character stands as U+FFFD.
std::u32string CodePoints(std::string_view text);

// Removes what a reader sees as the last character, with its accents and tone marks.
std::string WithoutLastCharacter(std::string_view text);

}  // namespace Engine

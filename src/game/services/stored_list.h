// A list kept as one text in the preferences: its elements joined by a separator, usually "~".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace Game::Scripts::Services {

inline constexpr std::string_view Break = "~";

// Throws, and stores nothing, if a text holds the separator.
void SaveList(std::string_view key, const std::vector<std::string>& value,
              std::string_view separator = Break);
void SaveList(std::string_view key, const std::vector<bool>& value);

// `defaultValue` is for an absent key.
std::vector<std::string> GetList(std::string_view key, std::vector<std::string> defaultValue,
                                 std::string_view separator = Break);
// Pieces that are neither "True" nor "False" count as false, with one error for them all.
std::vector<bool> GetList(std::string_view key, std::vector<bool> defaultValue);

}  // namespace Game::Scripts::Services

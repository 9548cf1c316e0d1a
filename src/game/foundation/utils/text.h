// Shortening and filtering texts, and going between names and values.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/codec.h"
#include "game/foundation/prelude.h"

namespace Corvel::Utils::Utils {

// The first `len` characters and "...", where that is shorter than `source`.
std::string CropString(const std::string& source, int len);

// Hands over the filtered text at once, and ends a frame later.
Routine DoFilterBadWords(std::string input, Callback<const std::string&> callback);

std::string_view RarityParse(int rarity);
std::string_view ItemTypeParse(int type);

// For an enumeration that has a NamesOf.
template <class T>
T ToEnum(std::string_view strEnumValue, T defaultValue) {
  for (const auto& [name, member] : NamesOf(defaultValue)) {
    if (name == strEnumValue) return member;
  }
  Log::Warning("Not defined enum: {}", strEnumValue);
  return defaultValue;
}

}  // namespace Corvel::Utils::Utils

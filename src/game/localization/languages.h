// The game's languages. The numbers are what the preferences store, and the order of the settings' list.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/codec.h"
#include "game/foundation/prelude.h"

enum class Languages : int32_t {
  English,
  Chinese,
  French,
  German,
  Italian,
  Japanese,
  Portuguese,
  Russian,
  Spanish,
  Vietnamese,
  Thai,
  Korean
};

// All of them, in order.
EnumNames<Languages> NamesOf(Languages);
// From such a name as "French". Throws for any other text.
Languages LanguageNamed(std::string_view name);

// Such as "fr" or "zh-CN"; "en" for a number that is no language.
std::string_view LanguageTag(Languages language);

/*
 * Keeps names and tags in one table whose positions are the language numbers, so that both
 * directions of lookup agree.
 */
#include "game/localization/languages.h"

namespace {

struct LanguageInfo {
  std::string_view name, tag;
};

// The order must match the enum: French, the third row, is 2. A row inserted before the end would
// shift the numbers that preferences hold.
constexpr LanguageInfo kLanguages[] = {{"English", "en"},       {"Chinese", "zh-CN"}, {"French", "fr"},
                                       {"German", "de"},        {"Italian", "it"},    {"Japanese", "ja"},
                                       {"Portuguese", "pt-BR"}, {"Russian", "ru"},    {"Spanish", "es"},
                                       {"Vietnamese", "vi"},    {"Thai", "th"},       {"Korean", "ko"}};

}  // namespace

EnumNames<Languages> NamesOf(Languages) {
  EnumNames<Languages> names;
  for (const LanguageInfo& each : kLanguages)
    names.emplace_back(each.name, static_cast<Languages>(names.size()));
  return names;
}

Languages LanguageNamed(std::string_view name) {
  for (size_t number = 0; number < std::size(kLanguages); ++number) {
    if (kLanguages[number].name == name) return static_cast<Languages>(number);
  }
  throw std::runtime_error(fmt::format("unknown language '{}'", name));
}

std::string_view LanguageTag(Languages language) {
  // A negative number becomes a huge one here, so a single comparison catches both ends.
  const auto number = static_cast<size_t>(language);
  return kLanguages[number < std::size(kLanguages) ? number : 0].tag;
}

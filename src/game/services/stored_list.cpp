/*
 * Turns a list into one text for the preferences and back. Flags pass through the text versions as
 * the words True and False, so both kinds share one format. An empty list is stored as an empty
 * text: its key then exists, and reading gives an empty list, not the default.
 */
#include "game/services/stored_list.h"

#include <fmt/format.h>

#include "engine/core/unicode.h"
#include "engine/platform/platform.h"

namespace Game::Scripts::Services {

void SaveList(std::string_view key, const std::vector<std::string>& value, std::string_view separator) {
  // An element holding the separator would come back as two.
  for (const std::string& text : value) {
    if (text.find(separator) != std::string::npos)
      throw std::invalid_argument(fmt::format("Invalid input. Input contain '{}'.", separator));
  }
  Prefs().SetString(key, fmt::to_string(fmt::join(value, separator)));
}

void SaveList(std::string_view key, const std::vector<bool>& value) {
  std::vector<std::string> pieces;
  pieces.reserve(value.size());
  for (const bool flag : value) pieces.emplace_back(flag ? "True" : "False");
  SaveList(key, pieces);
}

std::vector<std::string> GetList(std::string_view key, std::vector<std::string> defaultValue,
                                 std::string_view separator) {
  if (!Prefs().Has(key)) return defaultValue;
  const std::string text = Prefs().GetString(key);
  std::vector<std::string> pieces;
  // The `<=` keeps an empty last piece: "a~" gives "a", then "" with start at 2, the text's size.
  // The step after the last piece passes the size and ends the loop.
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

std::vector<bool> GetList(std::string_view key, std::vector<bool> defaultValue) {
  if (!Prefs().Has(key)) return defaultValue;
  std::vector<bool> flags;
  int unreadable = 0;
  for (const std::string& piece : GetList(key, std::vector<std::string>())) {
    const std::string word = ToLower(piece);
    // An unreadable piece still takes its place as false, so the flags after it keep their index.
    flags.push_back(word == "true");
    unreadable += word != "true" && word != "false";
  }
  if (unreadable > 0) {
    Log::Error("{} of the {} flags saved under \"{}\" cannot be read and count as false", unreadable,
               flags.size(), key);
  }
  return flags;
}

}  // namespace Game::Scripts::Services

// The word database's file. A word is {"word": key, "English": text, "Chinese": text, ...}.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/localization/language_database.h"

namespace LanguageTranslator {
namespace {

using Json = nlohmann::ordered_json;

Word ReadWord(const Json& entry) {
  if (!entry.contains("word") || !entry["word"].is_string())
    throw std::runtime_error("it has no \"word\" text");
  Word word{entry["word"].get<std::string>()};
  // One member is the key itself; the others are translations.
  word.wordTranslation.reserve(entry.size() - 1);
  for (const auto& [name, meaning] : entry.items()) {
    if (name == "word") continue;
    if (!meaning.is_string()) {
      throw std::runtime_error(
          fmt::format("'{}' has a {} for {}, not a text", word.word, meaning.type_name(), name));
    }
    word.wordTranslation.push_back({LanguageNamed(name), meaning.get<std::string>()});
  }
  return word;
}

// The line on which the entry numbered `index` of the list of words opens, counted as a reader of the file
// would count it.
int LineOfWord(std::string_view text, size_t index) {
  // Starts at the quote that opens the name, so the name is skipped as a text. If it is absent,
  // the loop does not run and the last line is reported.
  size_t at = text.find("\"database\"");
  int depth = 0;
  size_t opened = 0;
  for (bool inText = false, escaped = false; at < text.size(); ++at) {
    const char c = text[at];
    if (inText) {
      // Reads the old `escaped` before updating it. After one backslash a quote stays inside the
      // text; after two, the second is itself escaped and the quote ends the text.
      inText = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // Depth 1 is the list and depth 2 a word, so deeper braces do not count. For index 1, the
      // first word compares 0 and the second compares 1 and stops.
      if (++depth == 2 && c == '{' && opened++ == index) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

// Members follow the order of NamesOf, which ordered_json keeps. A language without a translation
// gets no member.
Json WriteWord(const Word& word) {
  Json entry = {{"word", word.word}};
  for (const auto& [name, language] : NamesOf(Languages{})) {
    if (const std::string* meaning = word.MeaningIn(language)) entry[std::string(name)] = *meaning;
  }
  return entry;
}

}  // namespace

LanguageDatabase LanguageDatabase::FromJson(std::string_view text) {
  LanguageDatabase result;
  bool inWords = false;
  // Each word is taken out as soon as it is parsed, so that the whole file is never held as a tree.
  const Json rest = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
    // The callback is told only depth, event and value, so the top-level name last read has to be
    // remembered here.
    if (depth == 1 && event == Json::parse_event_t::key) inWords = parsed == "database";
    // The top object is at depth 0 and the list at 1, so a word closes at 2. An object nested in a
    // word closes deeper and is left for ReadWord to reject.
    const bool isWord = inWords && depth == 2 && event == Json::parse_event_t::object_end;
    if (!isWord) return true;
    try {
      result.database.push_back(ReadWord(parsed));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}, word {}: {}", LineOfWord(text, result.database.size()),
                                           result.database.size() + 1, error.what()));
    }
    return false;
  });
  if (!rest.contains("data") || !rest.contains("database")) Log::Info("data is Null");
  // The callback has removed the words, so a proper list is empty by now. Anything left over, such
  // as a number in the list, is an error, while a missing list passes as empty.
  if (rest.value("database", Json::array()) != Json::array())
    throw std::runtime_error("\"database\" must be a list of words");

  result.sourceLanguage = LanguageNamed(rest.at("sourceLanguage").get<std::string>());
  rest.at("successfullDownloaded").get_to(result.successfullDownloaded);
  for (const Json& entry : rest.value("data", Json::array())) {
    // An entry that does not say which languages it wants gets -1 and so asks for all of them.
    result.data.push_back(
        {entry.value("translatedTo", LanguageData().translatedTo), entry.at("word").get<std::string>()});
  }
  return result;
}

std::string LanguageDatabase::ToJson() const {
  Json file = {{"sourceLanguage", NameOf(sourceLanguage)},
               {"successfullDownloaded", successfullDownloaded},
               {"data", Json::array()},
               {"database", Json::array()}};
  for (const LanguageData& entry : data)
    file["data"].push_back({{"word", entry.word}, {"translatedTo", entry.translatedTo}});
  // Writing through the index sorts the file without reordering the words in memory.
  for (const uint32_t at : Index()) file["database"].push_back(WriteWord(database[at]));
  return file.dump(1) + '\n';
}

}  // namespace LanguageTranslator

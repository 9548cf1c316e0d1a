/*
 * Load reads the word database, compares each entry with the one before it and throws all faults
 * together, each with its line in the file. CheckText looks up a text that the content uses and
 * fails at the place of use if the entry is missing or incomplete. Without a database it accepts
 * everything.
 */
#include "tools/word_check.h"

#include <fmt/format.h>

#include "engine/core/unicode.h"
#include "engine/scene/content.h"

namespace Tools {
namespace {

using LanguageTranslator::LanguageDatabase;
using LanguageTranslator::Word;

// Gives only the first fault of a word, or an empty text for none. Comparing neighbours is enough
// to find duplicates, since equal words in an ordered list stand side by side.
std::string_view FaultOf(const Word& word, const Word* previous) {
  if (word.word != ToLower(word.word)) return "is not in lower case";
  if (previous && word.word == previous->word) return "is there twice";
  if (previous && word.word < previous->word) return "is out of order";
  const std::string* english = word.MeaningIn(Languages::English);
  if (!english || ToLower(*english) != word.word) return "has no English entry of the same wording";
  return {};
}

}  // namespace

void WordCheck::Load() {
  const std::string file = Content::Read(LanguageDatabase::kFile);
  const LanguageDatabase& database = database_.emplace(LanguageDatabase::FromJson(file));
  std::vector<std::string> faults;
  const Word* previous = nullptr;
  size_t offset = file.find("\"database\":");
  for (const Word& word : database.GetDB()) {
    // Moves on by one "word" key for each entry, so that the offset keeps step with the loop. When
    // no key is left it stays at the end of the file.
    offset = std::min(file.find("\"word\":", offset + 1), file.size());
    if (const std::string_view fault = FaultOf(word, previous); !fault.empty()) {
      const auto line = 1 + std::ranges::count(std::string_view(file).substr(0, offset), '\n');
      faults.push_back(fmt::format("{}:{}: '{}' {}", LanguageDatabase::kFile, line, word.word, fault));
    }
    previous = &word;
  }
  if (!faults.empty()) throw ContentError(faults);
}

void WordCheck::CheckText(const std::string& text, const Value& where) const {
  if (!database_) return;
  const Word* word = database_->Find(ToLower(text));
  if (!word) where.Fail(fmt::format("'{}' is not in the word database", text));
  // All languages are gone through first, so that one failure names every one that is lacking.
  std::vector<std::string_view> lacking;
  for (const auto& [name, language] : NamesOf(Languages{})) {
    const std::string* meaning = word->MeaningIn(language);
    if (!meaning || meaning->empty()) lacking.push_back(name);
  }
  if (!lacking.empty()) where.Fail(fmt::format("'{}' lacks {}", text, fmt::join(lacking, ", ")));
  // The lookup ignored case, so "Cat" finds "cat"; if the English entry reads "cat", the text
  // fails here.
  if (const std::string& english = *word->MeaningIn(Languages::English); english != text) {
    where.Fail(fmt::format("'{}' would be shown as '{}', its English entry", text, english));
  }
}

}  // namespace Tools

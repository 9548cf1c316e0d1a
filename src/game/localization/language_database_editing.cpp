// The word database's operations for the translator.
#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/core/world.h"
#include "game/localization/language_database.h"
#include "game/localization/translate.h"

namespace LanguageTranslator {
namespace {

// Folds the text to lower case once and compares it with the stored keys as they stand.
void EraseWord(std::vector<Word>& words, const std::string& text) {
  std::erase_if(words, [key = ToLower(text)](const Word& word) { return word.word == key; });
}

}  // namespace

void LanguageDatabase::Add(LanguageData d) {
  // Runs from the end, so that erasing does not shift the positions still to be visited. With a,
  // b, c listed and two finished, adding b again gives a, c, b with one finished, and c is next.
  for (int at = static_cast<int>(data.size()) - 1; at >= 0; --at) {
    if (data[at].word != d.word) continue;
    data.erase(data.begin() + at);
    if (at < successfullDownloaded) --successfullDownloaded;  // or the next run would skip an entry
  }
  data.push_back(std::move(d));
}

bool LanguageDatabase::Remove(int index) {
  Log::Info("{}", index);
  if (index < 0 || index >= std::ssize(data)) return false;
  if (index < successfullDownloaded) {
    EraseWord(GetDB(), data[index].word);
    --successfullDownloaded;
  }
  data.erase(data.begin() + index);
  // The last entry is translated again by the next run; the words that are done stay.
  if (data.size() == 1) successfullDownloaded = 0;
  return true;
}

void LanguageDatabase::Translate(const Callback<>& callback) {
  if (successfullDownloaded >= std::ssize(data)) return callback();
  const LanguageData& entry = data.at(successfullDownloaded);
  std::vector<LanguageCodes> targets;
  for (const auto& [name, code] : NamesOf(LanguageCodes{})) {
    // The shift binds before the &. A value of 5 asks for numbers 0 and 2, en and fr; the default
    // of -1 has each bit set.
    if (entry.translatedTo >> static_cast<int>(code) & 1) targets.push_back(code);
  }
  const auto translators = FindComponents<LanguageTranslator::Translate>();
  if (translators.empty()) throw AbsentReference(typeid(LanguageTranslator::Translate));
  translators.front()->Translation(static_cast<LanguageCodes>(sourceLanguage), std::move(targets),
                                   entry.word);
}

void LanguageDatabase::ResetWord(const std::string& text) {
  // One word out and one in can leave the count unchanged, which Index() would not notice; GetDB()
  // has dropped the index already.
  EraseWord(GetDB(), text);
  database.push_back({ToLower(text)});
}

void LanguageDatabase::AddTranslation(const std::string& text, WordTranslation translation) {
  const auto word = std::ranges::find(database, ToLower(text), &Word::word);
  // A text without a word is passed over silently, so ResetWord comes first.
  if (word != database.end()) word->wordTranslation.push_back(std::move(translation));
}

void LanguageDatabase::OnTranslated() {
  // Must precede Translate, which picks its entry by this count and would otherwise request the
  // same one again.
  ++successfullDownloaded;
  Log::Info("{:-<57}", "");
  Translate();
}

}  // namespace LanguageTranslator

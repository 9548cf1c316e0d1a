// The word database: every text of the game in every language, keyed by its English wording in lower case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/localization/languages.h"

namespace LanguageTranslator {

struct WordTranslation {
  Languages country = Languages::English;
  std::string meaning;
};

struct Word {
  std::string word;
  std::vector<WordTranslation> wordTranslation;

  // The first translation into that language, or null.
  const std::string* MeaningIn(Languages language) const;
};

// A word that waits for the translator.
struct LanguageData {
  int64_t translatedTo = -1;  // bit n asks for language n
  std::string word;
};

class LanguageDatabase {
 public:
  // Below the content folder.
  static constexpr std::string_view kFile = "LanguageDB/LanguageDatabase.json";

  // Throws when the text is not a word database.
  static LanguageDatabase FromJson(std::string_view text);
  // In the form that the file keeps: sorted by word, one translation a line.
  std::string ToJson() const;

  // The first word with exactly that key, or null.
  const Word* Find(std::string_view key) const;

  std::vector<LanguageData>& GetList() { return data; }
  const std::vector<Word>& GetDB() const { return database; }
  // To change the words. The reference is good until the next Find.
  std::vector<Word>& GetDB();

  // The translator's list. Adding a text again moves it to the end, to be translated anew.
  void Add(LanguageData d);
  // A finished entry takes its word along. When that leaves one entry, it waits to be translated again; no
  // other word goes. False, and no change, for an index outside the list.
  bool Remove(int index);
  // The entries before this index are translated.
  int FinishedCount() const { return successfullDownloaded; }

  // Has the scene's Translate component work through the rest of the list. `callback` runs only if there is
  // none.
  void Translate(const Callback<>& callback = nullptr);
  // That component's steps for a finished entry. The word's key is `text` in lower case.
  void ResetWord(const std::string& text);
  void AddTranslation(const std::string& text, WordTranslation translation);
  void OnTranslated();

  Languages sourceLanguage = Languages::English;

 private:
  const std::vector<uint32_t>& Index() const;

  std::vector<Word> database;
  std::vector<LanguageData> data;
  int32_t successfullDownloaded = 0;
  mutable std::vector<uint32_t>
      index_;  // the positions in `database` in the order of their words; made on demand
};

}  // namespace LanguageTranslator

// Keeps the player's language and translates texts into it. A text's English wording is its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"
#include "game/localization/language_database.h"

namespace Localization {

class LanguageManager : public Singleton<LanguageManager> {
 public:
  // In the preferences: the number of one of the Languages, English when absent.
  static constexpr std::string_view kLanguageKey = "Language";

  // Letter case does not matter. A text without a translation comes back in lower case, in English too.
  std::string GetMeaning(std::string_view sourceText) { return GetMeaning(sourceText, crr_lang); }
  std::string GetMeaning(std::string_view sourceText, Languages targetLanguage);
  // Saves the choice and refreshes every AutoText that is shown.
  void ChangeLang(int i);

 private:
  void OnFirstFrame() override;

  void Adopt(int language);
  const LanguageTranslator::LanguageDatabase& Database();
  // Where the letters of a right-to-left language would be joined; none of the twelve needs it.
  static std::string ArabicTranslation(std::string word, Languages /*targetLanguage*/) { return word; }

  Languages crr_lang = Languages::English;
  std::optional<LanguageTranslator::LanguageDatabase> database;  // read at the first lookup
};

}  // namespace Localization

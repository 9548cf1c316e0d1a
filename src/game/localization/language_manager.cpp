/*
 * Adopts a language by number at the first frame and on each change, and answers lookups from a
 * database that is loaded once. In a change, adopting has to come before the refresh, since the
 * texts look themselves up in the current language.
 */
#include "game/localization/language_manager.h"

#include "engine/core/unicode.h"
#include "engine/core/world.h"
#include "engine/graphics/text_layout.h"
#include "engine/platform/platform.h"
#include "engine/scene/content.h"
#include "game/localization/auto_text.h"

namespace Localization {

using LanguageTranslator::LanguageDatabase;

void LanguageManager::OnFirstFrame() { Adopt(Prefs().GetInt(kLanguageKey)); }

void LanguageManager::ChangeLang(int i) {
  Adopt(i);
  Prefs().SetInt(kLanguageKey, i);
  for (AutoText* text : FindComponents<AutoText>()) text->ChangeLang();
}

void LanguageManager::Adopt(int language) {
  crr_lang = static_cast<Languages>(language);
  SetTextLanguage(LanguageTag(crr_lang));
}

std::string LanguageManager::GetMeaning(std::string_view sourceText, Languages targetLanguage) {
  const std::string key = ToLower(sourceText);
  const LanguageTranslator::Word* word = Database().Find(key);
  // An unknown key and a known word that lacks this language both end in the same fallback.
  const std::string* meaning = word ? word->MeaningIn(targetLanguage) : nullptr;
  return meaning ? *meaning : key;
}

const LanguageDatabase& LanguageManager::Database() {
  if (database) return *database;
  try {
    return database.emplace(LanguageDatabase::FromJson(Content::Read(LanguageDatabase::kFile)));
  } catch (const std::exception& error) {
    Log::Error("{}: {}", LanguageDatabase::kFile, error.what());
    // The empty database stays in place, so a failed read is logged once and not repeated at each
    // lookup.
    return database.emplace();
  }
}

}  // namespace Localization

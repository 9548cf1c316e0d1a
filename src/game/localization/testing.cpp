/*
 * Looks a typed word up in the language picked from a list, passing that language along with the
 * call, so the player's saved choice is not changed.
 */
#include "game/localization/testing.h"

#include "engine/graphics/text_fonts.h"
#include "engine/scene/schema.h"
#include "game/localization/language_manager.h"

namespace Localization {

void Testing::Describe(Schema<Testing>& schema) {
  schema.Field("_getMeaning", &Testing::_getMeaning);
  schema.Field("_word", &Testing::_word);
  schema.Field("_meaning", &Testing::_meaning);
  schema.Field("_languages", &Testing::_languages);
  schema.Action("OnButtonPress", &Testing::OnButtonPress);
}

void Testing::OnFirstFrame() {
  // Options are appended in the order of the language numbers, which lets OnButtonPress cast the
  // selected position back to a language.
  for (const auto& [name, language] : NamesOf(Languages{})) _languages->options.emplace_back(name);
}

void Testing::OnButtonPress() {
  const auto language = static_cast<Languages>(_languages->Selected());
  SetTextLanguage(LanguageTag(language));  // for the letter forms and line breaks that a player would see
  _meaning->text = LanguageManager::Instance()->GetMeaning(_word->text, language);
}

}  // namespace Localization

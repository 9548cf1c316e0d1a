/*
 * Captures the text's wording once on creation and looks that same wording up again at each
 * language change, so a shown translation never becomes a key.
 */
#include "game/localization/auto_text.h"

#include "engine/scene/reader.h"
#include "game/localization/language_manager.h"

void AutoText::OnValidate(Validation& validation) const {
  const Text* beside = GetObject().Find<Text>();
  validation.Require(beside, "AutoText needs a text on its object");
  if (beside) validation.Says(beside->text);
}

void AutoText::OnCreate() {
  text = GetObject().Get<Text>();
  original = text->text;
}

void AutoText::ChangeLang() { text->text = Localization::LanguageManager::Instance()->GetMeaning(original); }

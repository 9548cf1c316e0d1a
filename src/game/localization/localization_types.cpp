/*
 * Enters the localization components in the type table under fixed names, together with a
 * shorthand that turns a yes-or-no value into an AutoText or into nothing.
 */
#include "game/localization/localization_types.h"

#include "engine/scene/type_table.h"
#include "game/localization/auto_text.h"
#include "game/localization/get_and_write_all_string.h"
#include "game/localization/language_manager.h"
#include "game/localization/testing.h"
#include "game/localization/translate.h"

namespace Game {

void AddLocalizationTypes(TypeTable& types) {
  types.Add<AutoText>("AutoText");
  // For templates, whose parameters can give a value but not a component.
  types.AddShorthand("translate", [](const Value& value) {
    bool isWanted = false;
    ReadPlain(value, isWanted);
    // Keeps the file and line of the value it replaces.
    const Value nothing{.kind = Value::Kind::Map, .file = value.file, .line = value.line};
    // True puts the empty map under AutoText; false returns it bare, naming no component.
    return isWanted ? nothing.Under("AutoText") : nothing;
  });
  types.Add<GetAndWriteAllString>("GetAndWriteAllString");
  types.Add<Localization::LanguageManager>("LanguageManager");
  types.Add<Localization::Testing>("Testing");
  types.Add<LanguageTranslator::ProgressBarController>("ProgressBarController");
  types.Add<LanguageTranslator::Translate>("Translate");
}

}  // namespace Game

#include "game/localization/localization_types.h"

#include "engine/scene/type_table.h"
#include "game/localization/auto_text.h"
#include "game/localization/language_manager.h"

namespace Game {

void AddLocalizationTypes(TypeTable& types) {
  types.Add<AutoText>("AutoText");
  // For templates, whose parameters can give a value but not a component.
  types.AddShorthand("translate", [](const Value& value) {
    bool isWanted = false;
    ReadPlain(value, isWanted);
    const Value nothing{.kind = Value::Kind::Map, .file = value.file, .line = value.line};
    return isWanted ? nothing.Under("AutoText") : nothing;
  });
  types.Add<Localization::LanguageManager>("LanguageManager");
}

}  // namespace Game

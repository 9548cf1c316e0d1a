#include "game/localization/localization_types.h"

#include "engine/scene/type_table.h"
#include "game/localization/auto_text.h"
#include "game/localization/language_manager.h"

namespace Game {

void AddLocalizationTypes(TypeTable& types) {
  types.Add<AutoText>("AutoText");
  types.Add<Localization::LanguageManager>("LanguageManager");
}

}  // namespace Game

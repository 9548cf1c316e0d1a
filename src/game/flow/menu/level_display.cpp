/*
 * Fills in one tile and keeps what it must report when pressed: the label counts from position,
 * while the callback is handed index.
 */
#include "game/flow/menu/level_display.h"

#include "engine/scene/schema.h"

namespace Halcyra::Scripts::SceneController::Main {

void LevelDisplay::Describe(Schema<LevelDisplay>& schema) {
  schema.Field("levelText", &LevelDisplay::levelText);
  schema.Field("icon", &LevelDisplay::icon);
  schema.Field("lockGO", &LevelDisplay::lockGO);
  schema.Action("ClickLevel", &LevelDisplay::ClickLevel);
}

void LevelDisplay::Initialized(int index, int position, const Picture& picture, bool isLocked,
                               Callback<int> onClick) {
  // The tile of index 5 reads "LEVEL 4" if it stands at position 3.
  levelText->text = fmt::format("LEVEL {}", position + 1);
  icon->picture = picture;
  lockGO->SetActive(isLocked);
  level = index;
  onClickLevel = std::move(onClick);
}

}  // namespace Halcyra::Scripts::SceneController::Main

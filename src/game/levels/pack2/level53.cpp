/*
 * Adds a second list of items, a two-step cooking sequence and a brief heart effect to the base
 * level. The scene triggers the cooking and the heart through actions.
 */
#include "game/levels/pack2/level53.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level53::Describe(Schema<Level53>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Field("dragAndDropsUI", &Level53::dragAndDropsUI);
  schema.Required("heartVfx", &Level53::heartVfx);
  schema.Required("cuKhoaiNauChin", &Level53::cuKhoaiNauChin);
  schema.Required("cuKhoaiDangNau", &Level53::cuKhoaiDangNau);
  schema.Action("IncreaseCoolStep", &Level53::IncreaseCoolStep);
  schema.Action("PlayHeartVFX", &Level53::PlayHeartVFX);
}

void Level53::OnCreate() { DeactivateOnEnd(dragAndDrops, dragAndDropsUI, dropAreas, clicks); }

void Level53::OnFirstFrame() {
  SecondPackLevel::OnFirstFrame();
  // `dragAndDropsUI` is optional in the scene; when it is filled, its items count too.
  CountTowardsGoal(dragAndDropsUI);
}

void Level53::IncreaseCoolStep() {
  // Only the second call matches, so the routine starts once.
  if (++countCookStep == 2) StartRoutine(ShowKhoai());
}

Routine Level53::ShowKhoai() {
  // The finished picture replaces the cooking one a second after that call.
  co_await Seconds(1);
  Hide(cuKhoaiDangNau);
  Show(cuKhoaiNauChin);
}

void Level53::PlayHeartVFX() { StartRoutine(ShowFor(heartVfx, 1)); }

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Splits the ending in two: SetWin changes the scene, and OnWin follows only after a pause that
 * leaves the change in view. The first stage is independent of this.
 */
#include "game/levels/pack2/level49.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level49::Describe(Schema<Level49>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Field("handleToActiveFinishFirtStep", &Level49::handleToActiveFinishFirtStep);
  schema.Required("manNomal", &Level49::manNomal);
  schema.Required("manWin", &Level49::manWin);
  schema.Required("doorOpen", &Level49::doorOpen);
  schema.Required("doorClose", &Level49::doorClose);
  schema.Action("SetFinishFirtStep", &Level49::SetFinishFirtStep);
}

void Level49::SetFinishFirtStep() { Show(handleToActiveFinishFirtStep); }

// The waits add up: OnWin comes 3.5 s after the goal is reached.
Routine Level49::WinCoroutinue() {
  co_await Seconds(1.5);
  SetWin();
  co_await Seconds(2);
  OnWin();
}

// No wait falls between these, so both swaps belong together.
void Level49::SetWin() {
  Hide(manNomal);
  Show(manWin);
  Hide(doorClose);
  Show(doorOpen);
}

}  // namespace Game::Scripts::GameCore::Levels

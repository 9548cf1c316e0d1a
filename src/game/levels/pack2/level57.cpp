/*
 * Counts taps alone towards the win and reveals `thiers` one call at a time.
 */
#include "game/levels/pack2/level57.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level57::Describe(Schema<Level57>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("thiers", &Level57::thiers);
  schema.Action("ShowThiers", &Level57::ShowThiers);
}

void Level57::OnFirstFrame() {
  // The base version is not called, since it would wire the items to the counter; its
  // PassNotifications is therefore repeated here.
  CountTowardsGoal(clicks);
  PassNotifications(dropAreas);
}

void Level57::ShowThiers() { SetNext(thiers, countStep, true); }

void Level57::CompleteDrop() {
  Log::Info("a");
  SecondPackLevel::CompleteDrop();
}

}  // namespace Game::Scripts::GameCore::Levels

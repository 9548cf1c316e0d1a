/*
 * Starts the base first, then ties `clicks` into the goal count, the hints and the notifications.
 * The goal itself is `steps`.
 */
#include "game/levels/pack1/steps_level.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void StepsLevel::Describe(Schema<StepsLevel>& schema) {
  schema.Base<CountedLevel>();
  schema.Required("steps", &StepsLevel::steps);
}

void StepsLevel::OnFirstFrame() {
  CountedLevel::OnFirstFrame();
  CountTowardsGoal(clicks);
  PassHints(clicks);
  PassNotifications(clicks);
}

}  // namespace Game::Scripts::GameCore::Levels

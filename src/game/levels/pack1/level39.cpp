/*
 * Registers items and taps as goals in the first frame and shows the starting count at once.
 * CompleteDrop then measures the count against both lists together.
 */
#include "game/levels/pack1/level39.h"

namespace Game::Scripts::GameCore::Levels {

void Level39::OnValidate(Validation& validation) const {
  CountedLevel::OnValidate(validation);
  validation.Require(HasProgress, "'HasProgress' must be set");
}

void Level39::OnFirstFrame() {
  CountTowardsGoal(dragAndDrops, clicks);
  PassNotifications(dragAndDrops, clicks);
  OnProgressChanged(dropCount, static_cast<int>(GoalCount()));
}

void Level39::CompleteDrop() {
  if (CountWithProgress(dropCount, GoalCount())) OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Routes wired completions through CompleteDrop, which holds one counter against a goal that
 * derived levels may change.
 */
#include "game/levels/shared/counted_level.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void CountedLevel::Describe(Schema<CountedLevel>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("dragAndDrops", &CountedLevel::dragAndDrops);
  schema.Field("dropAreas", &CountedLevel::dropAreas);
  schema.Field("clicks", &CountedLevel::clicks);
}

void CountedLevel::OnValidate(Validation& validation) const {
  // GoalCount is virtual, so this tests the derived level's own goal, which may include other
  // lists.
  validation.Require(GoalCount() > 0, "nothing counts towards the win");
}

void CountedLevel::OnCreate() { DeactivateOnEnd(dragAndDrops, dropAreas, clicks); }

// A level that overrides this without calling it must wire its completions and zones itself.
void CountedLevel::OnFirstFrame() {
  CountTowardsGoal(dragAndDrops);
  PassNotifications(dropAreas);
}

void CountedLevel::CompleteDrop() {
  if (CountCompletion(dropCount, GoalCount())) ReachGoal();
}

}  // namespace Game::Scripts::GameCore::Levels

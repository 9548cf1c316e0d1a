/*
 * Adds taps to the goal and an idle state to the end of a walk.
 */
#include "game/levels/pack2/level55.h"

#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {

void Level55::OnValidate(Validation& validation) const {
  WalkerLevel::OnValidate(validation);
  RequireStates(validation, *boyAnimator, {"GirlIdle"});
}

void Level55::OnFirstFrame() {
  WalkerLevel::OnFirstFrame();
  CountTowardsGoal(clicks);
}

Routine Level55::MoveBoy() {
  co_await WalkerLevel::MoveBoy();
  co_await Seconds(1);
  // A step taken during the pause has raised walksBegun, so IsWalking is true and its walk is not
  // cut short by the idle state.
  if (!IsWalking()) boyAnimator->Play("GirlIdle");
}

}  // namespace Game::Scripts::GameCore::Levels

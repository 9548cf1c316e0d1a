/*
 * Adds a curtain and a spoken ending to a walker level. ShowStep watches for the ninth step;
 * reaching the goal starts the coroutine that speaks, waits and wins.
 */
#include "game/levels/pack2/level46.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr size_t kStepsToCurtain = 9;
constexpr const char* kLastLine = "So meeningless!";

}  // namespace

void Level46::Describe(Schema<Level46>& schema) {
  schema.Base<WalkerLevel>();
  schema.Required("curtaintCollider", &Level46::curtaintCollider);
}

void Level46::OnValidate(Validation& validation) const {
  WalkerLevel::OnValidate(validation);
  RequireAtLeast(validation, "movePositions", movePositions.size(), kStepsToCurtain);
  validation.Says(kLastLine);
}

void Level46::OnFirstFrame() {
  WalkerLevel::OnFirstFrame();
  // GoalCount includes the taps, so they must be counted as well as the items.
  CountTowardsGoal(clicks);
}

void Level46::ShowStep(int index) {
  WalkerLevel::ShowStep(index);
  // Tests `currentMoveIndex` once the base has handled the step, not the argument.
  if (currentMoveIndex == kStepsToCurtain) curtaintCollider->SetEnabled(true);
}

Routine Level46::WinCoroutinue() {
  OnNotiShow(kLastLine);
  co_await Seconds(1);
  OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

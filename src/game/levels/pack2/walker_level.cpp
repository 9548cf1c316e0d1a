#include "game/levels/pack2/walker_level.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void WalkerLevel::Describe(Schema<WalkerLevel>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("movePositions", &WalkerLevel::movePositions);
  schema.Required("boyAnimator", &WalkerLevel::boyAnimator);
  schema.Required("boyTranform", &WalkerLevel::boyTranform);
  schema.Required("stepSprites", &WalkerLevel::stepSprites);
  schema.Required("stepSpriteRender", &WalkerLevel::stepSpriteRender);
  schema.Required("speedMove", &WalkerLevel::speedMove);
  schema.Action("ShowStep", &WalkerLevel::ShowStep, [](WalkerLevel& self, int index) {
    CheckIndex(index, "stepSprites", self.stepSprites.size());
  });
}

void WalkerLevel::OnValidate(Validation& validation) const {
  SecondPackLevel::OnValidate(validation);
  RequireCount(validation, "stepSpriteRender", stepSpriteRender.size(), movePositions.size());
  RequireStates(validation, *boyAnimator, {WalkState()});
  validation.Require(speedMove > 0, "'speedMove' must be above 0");
}

void WalkerLevel::ShowStep(int index) {
  if (currentMoveIndex >= movePositions.size() || index < 0 || index >= std::ssize(stepSprites)) return;
  Show(stepSpriteRender[currentMoveIndex]);
  stepSpriteRender[currentMoveIndex]->SetPicture(stepSprites[index]);
  StartRoutine(MoveBoy());
  ++currentMoveIndex;
}

Routine WalkerLevel::MoveBoy() {
  boyAnimator->Play(WalkState());
  const Vec2 place = movePositions[currentMoveIndex]->Position();
  const int turn = walksBegun++;
  // Two walks at once would pull the walker two ways; where a frame's step is longer than the distance at
  // which a walk ends, the earlier one keeps pulling it back to its place and neither ever ends.
  if (walksEnded < turn) co_await Until([this, turn] { return walksEnded >= turn; });
  co_await MoveToPos(boyTranform, place, speedMove);
  ++walksEnded;
}

}  // namespace Game::Scripts::GameCore::Levels

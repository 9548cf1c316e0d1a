/*
 * Counts the first phase, then runs a timed ride that deals out the money, and counts the third
 * phase to the win. The second phase has no counter here; its zones only give notifications and
 * hints.
 */
#include "game/levels/pack1/level17.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {

void Level17::Describe(Schema<Level17>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("dragPhase1", &Level17::dragPhase1);
  schema.Field("dragPhase2", &Level17::dragPhase2);
  schema.Field("dragPhase3", &Level17::dragPhase3);
  schema.Required("bike", &Level17::bike);
  schema.Required("bikeMovePos", &Level17::bikeMovePos);
  schema.Required("moneys", &Level17::moneys);
  schema.Required("moneyPosition", &Level17::moneyPosition);
  schema.Field("jumpForce", &Level17::jumpForce);
  schema.Field("jumpDuration", &Level17::jumpDuration);
  schema.Field("phase3", &Level17::phase3);
  schema.Action("CompletePhase1", &Level17::CompletePhase1);
  schema.Action("CompletePhase3", &Level17::CompletePhase3);
}

void Level17::OnValidate(Validation& validation) const {
  RequireCount(validation, "moneyPosition", moneyPosition.size(), moneys.size());
  // RideAndEarn fetches this component from each piece, so a piece without it must be caught here.
  for (const auto& piece : moneys) RequireComponent<DragAndDrop>(validation, *piece);
}

void Level17::OnFirstFrame() {
  PassNotifications(dragPhase1, dragPhase2, dragPhase3);
  DeactivateOnEnd(dragPhase1, dragPhase2, dragPhase3);
}

void Level17::CompletePhase1() {
  if (CountCompletion(countDragPhase1, dragPhase1.size())) StartRoutine(RideAndEarn());
}

// The one-second wait matches the bike's move, so no money jumps before it arrives. The pieces
// then start 0.2 s apart, at 1.2, 1.4 and 1.6 s for three of them, and may overlap in the air.
Routine Level17::RideAndEarn() {
  Tween::Move(*bike, bikeMovePos->Position(), 1);
  co_await Seconds(1);
  for (size_t i = 0; i < moneys.size(); ++i) {
    co_await Seconds(0.2);
    Tween::Jump(*moneys[i], moneyPosition[i]->Position(), jumpForce, jumpDuration)
        .OnComplete(Bind(&moneys[i]->Get<DragAndDrop>(), &DragAndDrop::SetStartPos));
  }
}

void Level17::CompletePhase3() {
  // The target is the field `phase3`, not the size of `dragPhase3`: with the default 2, the second
  // call wins.
  if (++countDragPhase3 >= phase3) OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

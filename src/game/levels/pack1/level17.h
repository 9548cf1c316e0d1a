// A ride in three phases, whose lists say their lines and are hinted in order. When the scene has reported
// every item of `dragPhase1` to CompletePhase1, `bike` rides to `bikeMovePos` and each of `moneys`, all
// items, jumps to its entry of `moneyPosition`; showing them is up to the scene. Won by `phase3` calls of
// CompletePhase3.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level17 final : public BaseLevel {
 public:
  static void Describe(Schema<Level17>& schema);

  void CompletePhase1();
  void CompletePhase3();
  void Hint() override { ShowFirstPendingHint(dragPhase1, dragPhase2, dragPhase3); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  Routine RideAndEarn();

  List<DragAndDrop> dragPhase1;
  List<DropArea> dragPhase2;
  List<DragAndDrop> dragPhase3;
  Ref<Object> bike, bikeMovePos;
  List<Object> moneys, moneyPosition;
  float jumpForce = 5, jumpDuration = 0.5f;
  int phase3 = 2;
  int countDragPhase1 = 0, countDragPhase3 = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

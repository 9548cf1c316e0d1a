// `num` things to hand out, each of which the scene reports as Right or Wrong. The verdict waits for the
// last, and only a clean sheet wins. Zones speak and give the hint.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class Level21 final : public BaseLevel {
 public:
  static void Describe(Schema<Level21>& schema);

  void Right();
  void Wrong();
  void Hint() override { ShowFirstPendingHint(dropAreas); }

 private:
  void OnCreate() override { DeactivateOnEnd(dragAndDrops, dropAreas); }
  void OnFirstFrame() override { PassNotifications(dropAreas); }
  void CheckWin();

  List<DragAndDrop> dragAndDrops;
  List<DropArea> dropAreas;
  int num = 9;
  int countRight = 0, countAnswer = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

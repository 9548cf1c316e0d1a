// A climb down a rope. Each delivered item hangs its `objectToActive` one `space` lower, the first at local
// height `girl` - `space`, and `mainGirl` slides down to it; after every second piece `bg` scrolls up by the
// whole length. The scene ends the level with Complete or Lose. Items and taps say their lines and are
// hinted, in that order.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/helpers/movers.h"

namespace Game::Scripts::GameCore::Levels {

class Level11 final : public BaseLevel {
 public:
  static void Describe(Schema<Level11>& schema);

  void Complete() { OnWin(); }
  // `mainDrop`, which has a Moving, falls in her place from 5 below her; `giay`, a shoe, follows by `giay1`.
  void Lose();
  // Counts a piece of rope without showing or moving anything.
  void Help();
  void Hint() override { ShowFirstPendingHint(dragAndDrops, clicks); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void Rope(Object& tf);

  float space = 9.2f;
  float timeMove = 0.4f;
  Ref<Object> bg, mainGirl, mainDrop, giay;
  Ref<Moving> giay1;
  List<DragAndDrop> dragAndDrops;
  List<Click> clicks;
  float girl = 9.2f;  // her local height
  float currentSpace = 0;
  int countHelp = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

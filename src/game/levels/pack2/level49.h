// A shut door in two stages: SetFinishFirtStep shows what the second needs. 1.5 s after the last item is
// delivered, `manWin` and `doorOpen` replace `manNomal` and `doorClose`; 2 s later the level is won. Zones
// give the hint.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level49 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level49>& schema);

  void SetFinishFirtStep();

 private:
  void ReachGoal() override { StartRoutine(WinCoroutinue()); }
  Routine WinCoroutinue();
  void SetWin();

  List<Object> handleToActiveFinishFirtStep;
  Ref<Object> manNomal, manWin, doorOpen, doorClose;
};

}  // namespace Game::Scripts::GameCore::Levels

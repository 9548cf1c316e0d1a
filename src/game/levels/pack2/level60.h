// One item of `dragAndDrops` is spare: when all but one are delivered, `doorOpen` and `boyWin` replace
// `doorClose` and `boyNomal`, and a second later the level is won. Zones give the hint.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level60 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level60>& schema);

 private:
  size_t GoalCount() const override { return dragAndDrops.size() - (dragAndDrops.size() > 1 ? 1 : 0); }
  void ReachGoal() override { StartRoutine(SetWin()); }
  Routine SetWin();

  Ref<Object> doorClose, doorOpen, boyNomal, boyWin;
};

}  // namespace Game::Scripts::GameCore::Levels

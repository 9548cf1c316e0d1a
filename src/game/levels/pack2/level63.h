// A queue, `mens`, front first, which every Clock advances: the front one is hidden, and half a second later
// the others step up. Won a second after every item and every tap is done. Items are hinted first, then
// taps.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level63 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level63>& schema);

  void MoveManWaitingLine() { StartRoutine(MoveManWaitingLineCoroutinue()); }
  void Hint() override { ShowFirstPendingHint(dragAndDrops, clicks); }

 private:
  void OnFirstFrame() override;
  size_t GoalCount() const override { return dragAndDrops.size() + clicks.size(); }
  void ReachGoal() override { Delay(1, Bind(this, &Level63::OnWin)); }
  Routine MoveManWaitingLineCoroutinue();

  List<Object> mens;
  size_t leaving = 0;  // how many at the front are hidden but still hold their places
};

}  // namespace Game::Scripts::GameCore::Levels

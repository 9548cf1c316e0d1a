// Each TatTang hides the next layer of `tang`. When every item and every tap is done, `boyAndGirl` replaces
// `boy` and his two legs, and the level is won. Items are hinted first, then taps.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level59 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level59>& schema);

  void TatTang();
  void Hint() override { ShowFirstPendingHint(dragAndDrops, clicks); }

 private:
  void OnFirstFrame() override;
  void ReachGoal() override;
  size_t GoalCount() const override { return dragAndDrops.size() + clicks.size(); }

  List<Object> tang;
  Ref<Object> boy, boyAndGirl, boyLeg, boyLeg2;
  size_t countStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

// Won at once when every tap of `clicks` is made; items do not count. Each ShowThiers shows the next of
// `thiers`. Taps give the hint, but say no lines.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level57 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level57>& schema);

  void ShowThiers();
  void Hint() override { ShowFirstPendingHint(clicks); }

 private:
  void OnFirstFrame() override;
  void CompleteDrop() override;
  size_t GoalCount() const override { return clicks.size(); }

  List<Object> thiers;
  size_t countStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

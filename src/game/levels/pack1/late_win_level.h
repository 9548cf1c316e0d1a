// The base of the counted levels that are won 0.6 s after their goal. Both items and zones say their lines,
// the item's last; items give the hint.
#pragma once

#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class LateWinLevel : public CountedLevel {
 public:
  void CallFunctionAfterTime(Callback<> function, float delay) { Delay(delay, std::move(function)); }
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

 protected:
  void OnFirstFrame() override;
  void ReachGoal() override { CallFunctionAfterTime(Bind(this, &LateWinLevel::OnWin), 0.6f); }
};

}  // namespace Game::Scripts::GameCore::Levels

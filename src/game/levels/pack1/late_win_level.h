// The base of the counted levels that are won 0.6 s after their goal. Both items and zones say their lines,
// the item's last; items give the hint.
#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class LateWinLevel : public CountedLevel {
 public:
  void CallFunctionAfterTime(Callback<> function, float delay) { Delay(delay, std::move(function)); }
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

 protected:
  void OnFirstFrame() override;
  // Plays `animationName` on track 0; nothing without a skeleton.
  static void SetSkeletonState(Ref<Skeleton> skeletonAnimation, const std::string& animationName, bool loop) {
    if (skeletonAnimation) skeletonAnimation->Play(animationName, loop);
  }
  void ReachGoal() override { CallFunctionAfterTime(Bind(this, &LateWinLevel::OnWin), 0.6f); }
};

}  // namespace Game::Scripts::GameCore::Levels

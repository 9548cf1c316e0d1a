// Won when every item and every tap is done, with the progress counter showing; the scene sets
// `HasProgress`. Items and taps say their lines and are hinted, in that order; zones do neither.
#pragma once

#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level39 final : public CountedLevel {
 public:
  void Hint() override { ShowFirstPendingHint(dragAndDrops, clicks); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void CompleteDrop() override;
  size_t GoalCount() const override { return dragAndDrops.size() + clicks.size(); }
};

}  // namespace Game::Scripts::GameCore::Levels

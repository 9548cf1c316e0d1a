// The base of the levels that are won by any `steps` completions of items and taps. Zones and taps say their
// lines.
#pragma once

#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class StepsLevel : public CountedLevel {
 public:
  static void Describe(Schema<StepsLevel>& schema);

 protected:
  void OnFirstFrame() override;
  size_t GoalCount() const override { return steps > 0 ? steps : 0; }

  int steps = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

// Won by `steps` completions of items and taps. Zones are hinted first, then taps.
#pragma once

#include "game/levels/pack1/steps_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level8 final : public StepsLevel {
 public:
  void Hint() override { ShowFirstPendingHint(dropAreas, clicks); }
};

}  // namespace Game::Scripts::GameCore::Levels

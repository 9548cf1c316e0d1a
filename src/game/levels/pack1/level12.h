// Won by `steps` completions of items and taps. Taps are hinted first, then zones.
#pragma once

#include "game/levels/pack1/steps_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level12 final : public StepsLevel {
 public:
  void Hint() override { ShowFirstPendingHint(clicks, dropAreas); }
};

}  // namespace Game::Scripts::GameCore::Levels

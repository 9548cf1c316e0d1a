// The base of the second pack: a counted level whose zones stay switched on after its end. Only zones say
// their lines. None of these levels can be lost but by the countdown, unless its scene calls OnLose.
#pragma once

#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class SecondPackLevel : public CountedLevel {
 protected:
  void OnCreate() override { DeactivateOnEnd(dragAndDrops, clicks); }
};

}  // namespace Game::Scripts::GameCore::Levels

// Won when every item of `dragAndDrops` is delivered. The zones of `dropAreas` speak and give the hint;
// `clicks` are only switched off at the end.
#pragma once

#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level7 final : public CountedLevel {};

}  // namespace Game::Scripts::GameCore::Levels

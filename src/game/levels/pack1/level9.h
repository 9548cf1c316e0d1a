// A load to throw off, in any order.
#pragma once

#include "game/levels/pack1/weight_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level9 final : public WeightLevel {};

}  // namespace Game::Scripts::GameCore::Levels

// Won at once when every item of `dragAndDrops` is delivered; `dropAreas` give the hint. The scene tells the
// rest.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level61 final : public SecondPackLevel {};

}  // namespace Game::Scripts::GameCore::Levels

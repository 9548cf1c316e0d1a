// The pictures among which one part of a portrait is chosen. No level uses it.
#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore::Levels {

struct SpriteFace {
  std::vector<Picture> options;
};

}  // namespace Game::Scripts::GameCore::Levels

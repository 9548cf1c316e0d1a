// A cat hunt on one screen.
#pragma once

#include "game/levels/pack1/cat_hunt_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level27 final : public CatHuntLevel {};

}  // namespace Game::Scripts::GameCore::Levels

// The way to the level catalogue, and from the loading screen to the game screen.
#pragma once

#include <memory>

#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"
#include "game/services/game_level_data.h"

namespace Game::Scripts::Services {

class ResourceService : public Corvel::Utils::ManualSingletonMono<ResourceService> {
 public:
  static void Describe(Schema<ResourceService>& schema);

  std::shared_ptr<const Data::GameLevelData> gameLevelData;
  // Raised when the loading bar is full. A game screen assigns its countdown start, and takes it out when it
  // goes.
  Callback<> OnLoadingEnded;
};

}  // namespace Game::Scripts::Services

// The way to the level catalogue, and from the loading screen to the game screen.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"
#include "game/services/game_level_data.h"

namespace Game::Scripts::Services {

class ResourceService : public Corvel::Utils::ManualSingletonMono<ResourceService> {
 public:
  static void Describe(Schema<ResourceService>& schema);

  // Read when it is first asked for, by the menu under the loading screen, not with the entry scene: the
  // sheets of its icons would hold up the first picture. Throws as the scene would have, where it is faulty.
  const Data::GameLevelData& Catalogue();

  // Raised when the loading bar is full. A game screen assigns its countdown start, and takes it out when it
  // goes.
  Callback<> OnLoadingEnded;

  // The data file of the catalogue, as the scene names it.
  struct CatalogueFile {
    std::string name;
  };

 private:
  CatalogueFile gameLevelDataFile;
  std::shared_ptr<const Data::GameLevelData> gameLevelData;
};

}  // namespace Game::Scripts::Services

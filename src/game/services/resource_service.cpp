#include "game/services/resource_service.h"

#include "engine/scene/scene_stack.h"
#include "engine/scene/schema.h"

namespace Engine {

template <>
struct Codec<Game::Scripts::Services::ResourceService::CatalogueFile> {
  static void Read(const Value& value, Game::Scripts::Services::ResourceService::CatalogueFile& out,
                   Reader&) {
    out.name = value.FileName();
  }
};

}  // namespace Engine

namespace Game::Scripts::Services {

void ResourceService::Describe(Schema<ResourceService>& schema) {
  schema.Field("gameLevelData", &ResourceService::gameLevelDataFile);
}

const Data::GameLevelData& ResourceService::Catalogue() {
  if (gameLevelData) return *gameLevelData;
  try {
    gameLevelData = LoadAsset<const Data::GameLevelData>(gameLevelDataFile.name);
  } catch (const ContentError&) {
    // Without its levels the game has nothing to offer: the next frame ends the program with the fault, told
    // once. Until then the asker sees no levels.
    SceneStack::Current().Abandon(std::current_exception());
    static const Data::GameLevelData kNone;
    return kNone;
  }
  return *gameLevelData;
}

}  // namespace Game::Scripts::Services

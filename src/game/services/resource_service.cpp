#include "game/services/resource_service.h"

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
  if (!gameLevelData) gameLevelData = LoadAsset<const Data::GameLevelData>(gameLevelDataFile.name);
  return *gameLevelData;
}

}  // namespace Game::Scripts::Services

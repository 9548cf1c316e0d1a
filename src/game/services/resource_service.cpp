#include "game/services/resource_service.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::Services {

void ResourceService::Describe(Schema<ResourceService>& schema) {
  schema.Field("gameLevelData", &ResourceService::gameLevelData);
}

}  // namespace Game::Scripts::Services

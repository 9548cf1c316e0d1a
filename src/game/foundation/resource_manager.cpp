/*
 * Finds a picture in two steps: the enum value selects an entry of the described list, then the
 * sprite's name is looked up in that entry's atlas. The enum's texts also serve the error
 * messages, through NameOf.
 */
#include "game/foundation/resource_manager.h"

#include "engine/scene/schema.h"

namespace Corvel::Utils {

EnumNames<AtlasName> NamesOf(AtlasName) {
  using enum AtlasName;
  return {{"Common", Common}, {"Cards", Cards}, {"Cars", Cars}, {"PowerUps", PowerUps}};
}

void SpriteAtlasData::Describe(Schema<SpriteAtlasData>& schema) {
  schema.Field("name", &SpriteAtlasData::name);
  schema.Field("atlas", &SpriteAtlasData::atlas);
}

void ResourceManager::Describe(Schema<ResourceManager>& schema) {
  schema.Field("listAtlasData", &ResourceManager::listAtlasData);
}

Picture ResourceManager::GetSpriteByName(AtlasName atlas, std::string_view spriteName) const {
  for (const SpriteAtlasData& entry : listAtlasData) {
    if (entry.name != atlas) continue;
    Picture sprite = entry.atlas.Find(spriteName);
    if (!sprite) Log::Error("Cannot find sprite {} in atlas {}", spriteName, NameOf(atlas));
    // Returned even when empty, so a second entry with the same atlas name is not tried.
    return sprite;
  }
  // Reached when no entry matched, which includes an empty list.
  Log::Error("Cannot find atlas {}", NameOf(atlas));
  return {};
}

}  // namespace Corvel::Utils

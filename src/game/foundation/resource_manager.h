// Looks pictures up by name in the atlases that its scene lists.
#pragma once

#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/scene/codec.h"
#include "game/foundation/singleton.h"

namespace Corvel::Utils {

enum class AtlasName { Common, Cards, Cars, PowerUps };
EnumNames<AtlasName> NamesOf(AtlasName);

struct SpriteAtlasData {
  static void Describe(Schema<SpriteAtlasData>& schema);

  AtlasName name = AtlasName::Common;
  Atlas atlas;
};

class ResourceManager : public ManualSingletonMono<ResourceManager> {
 public:
  static void Describe(Schema<ResourceManager>& schema);

  // Searches the first atlas of that name. Logs an error and gives the empty picture when either is missing.
  Picture GetSpriteByName(AtlasName atlas, std::string_view spriteName) const;

 private:
  std::vector<SpriteAtlasData> listAtlasData;
};

}  // namespace Corvel::Utils

// A list of levels with their icons. The menu does not use it: it reads the level catalogue.
#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/schema.h"
#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Main {

class LevelConfig {
 public:
  static void Describe(Schema<LevelConfig>& schema) {
    schema.Field("level", &LevelConfig::level);
    schema.Field("icon", &LevelConfig::icon);
  }

  int Level() const { return level; }
  const Picture& Icon() const { return icon; }

 private:
  int level = 0;
  Picture icon;
};

class MainModel : public Component {
 public:
  static void Describe(Schema<MainModel>& schema) { schema.Field("listLevel", &MainModel::listLevel); }

  const std::vector<LevelConfig>& ListLevel() const { return listLevel; }

 private:
  std::vector<LevelConfig> listLevel;
};

}  // namespace Halcyra::Scripts::SceneController::Main

// A cat hunt on a background that the player pans until the level is won.
#pragma once

#include "game/gameplay/helpers/drag_bg.h"
#include "game/levels/pack1/cat_hunt_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level26 final : public CatHuntLevel {
 public:
  static void Describe(Schema<Level26>& schema);

 private:
  void EndHunt() override;

  Ref<DragBG> dragBG;
};

}  // namespace Game::Scripts::GameCore::Levels

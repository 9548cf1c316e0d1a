// Won when every item of `dragAndDrops` is delivered. Beside the plain zones it has zones that change a
// skin; both kinds speak, and those that change a skin are hinted first.
#pragma once

#include "game/gameplay/goals/drop_area_change_skin.h"
#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level6 final : public CountedLevel {
 public:
  static void Describe(Schema<Level6>& schema);

  void Hint() override { ShowFirstPendingHint(dropAreasChange, dropAreas); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  List<DropAreaChangeSkin> dropAreasChange;
};

}  // namespace Game::Scripts::GameCore::Levels

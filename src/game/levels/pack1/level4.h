// Won when every item of `dragAndDrops` is delivered; the zones of `dropAreas` speak and give the hint. The
// end switches off only what stands in the three lists of its own, so most goals are listed twice, and taps
// go in `click11`.
#pragma once

#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/levels/shared/counted_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level4 final : public CountedLevel {
 public:
  static void Describe(Schema<Level4>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override { DeactivateOnEnd(dragAndDrops11, dropAreas11, click11); }

  List<DragAndDrop> dragAndDrops11;
  List<DropArea> dropAreas11;
  List<Click> click11;
};

}  // namespace Game::Scripts::GameCore::Levels

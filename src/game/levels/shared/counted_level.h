// The base of the levels that list their items, zones and taps and are won by counting completions. As it
// stands, every item of `dragAndDrops` must be delivered; the zones of `dropAreas` say their lines and give
// the hint; `clicks` neither count nor speak; and the level's end switches all three lists off. Completions
// are counted, not goals: an item that can be delivered twice counts twice. Decoys stay out of the lists.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

namespace Game::Scripts::GameCore::Levels {

class CountedLevel : public BaseLevel {
 public:
  static void Describe(Schema<CountedLevel>& schema);

  void Hint() override { ShowFirstPendingHint(dropAreas); }

  void OnValidate(Validation& validation) const override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  virtual void CompleteDrop();
  virtual size_t GoalCount() const { return dragAndDrops.size(); }
  // At every completion from the goal on.
  virtual void ReachGoal() { OnWin(); }

  template <class... Lists>
  void CountTowardsGoal(const Lists&... lists) {
    WireCompletion(&CountedLevel::CompleteDrop, lists...);
  }

  List<DragAndDrop> dragAndDrops;
  List<DropArea> dropAreas;
  List<Click> clicks;
  int dropCount = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

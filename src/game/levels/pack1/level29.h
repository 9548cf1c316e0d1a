// Dishes to share between two eaters, won when every item of `dragAndDrops` is delivered. The scene tells
// who got what: dishes of id 0 are for `girl` and those of id 1 for `monk`. The right eater plays "action1"
// and then "begin", or "end1" once the level is over; the wrong one loses the level at once and plays
// "action2" and "end2". The level fills the slot "sung_1" of `girl`. Items speak and give the hint.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"

namespace Game::Scripts::GameCore::Levels {

class Level29 final : public BaseLevel {
 public:
  static void Describe(Schema<Level29>& schema);

  // For a wrong dish, call these before the item reports, or the last dish wins first.
  void Girl(int id);
  void Monk(int id);
  // The first remembers a dish and the second puts it somewhere.
  void SaveFoodPosition(Object& food) { currentFood = food; }
  void SaveDropPosition(Object& target);
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void CompleteDrop();
  void Serve(Skeleton& eater, bool isRight, const std::string& complaint);

  List<DragAndDrop> dragAndDrops;
  Ref<Skeleton> girl, monk;
  Ref<Object> currentFood;
  int dropCount = 0;
  bool isEnd = false;
};

}  // namespace Game::Scripts::GameCore::Levels

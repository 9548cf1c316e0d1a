// Each IncreaseDrinkStep shows the next of `drinkSets`. Won at once when every item is delivered. The hint
// comes from a list of items of its own.
#pragma once

#include "game/gameplay/goals/drag_and_drop.h"
#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level50 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level50>& schema);

  void IncreaseDrinkStep();
  void Hint() override { ShowFirstPendingHint(dragAndDropsHint); }

 private:
  List<Object> drinkSets;
  List<DragAndDrop> dragAndDropsHint;
  size_t countDrinkSetStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

// Won at once when every item of `dragAndDrops` is delivered. The hint comes from a list of zones of its
// own.
#pragma once

#include "game/gameplay/goals/drop_area.h"
#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level56 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level56>& schema);

  void Hint() override { ShowFirstPendingHint(dropAreasHint); }

 private:
  List<DropArea> dropAreasHint;
};

}  // namespace Game::Scripts::GameCore::Levels

// Two people are brought together: the scene calls CheckCanMergeManAndGirl once for each, and the second
// call shows `manAndGirlDropArea`. Won at once when every item is delivered. Zones give the hint.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level47 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level47>& schema);

  void CheckCanMergeManAndGirl();

 private:
  Ref<Object> manAndGirlDropArea;
  int countManAndGirl = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

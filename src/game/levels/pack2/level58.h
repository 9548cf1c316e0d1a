// Each TatTang hides the next layer of `tang` and shows what lay under it, the entry of `handle` with the
// same index. Won at once when every item is delivered. Zones give the hint.
#pragma once

#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level58 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level58>& schema);

  void TatTang();

  void OnValidate(Validation& validation) const override;

 private:
  void CompleteDrop() override;

  List<Object> tang, handle;
  size_t countStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels

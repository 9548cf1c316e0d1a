// A combination lock of `rows`, judged once by OnCickCheck against `expectedIndexes`. The hint is a picture,
// `hint`, whose close button calls CloseHint.
#pragma once

#include "game/gameplay/base_level.h"
#include "game/levels/pack1/row.h"

namespace Game::Scripts::GameCore::Levels {

class Level40 final : public BaseLevel {
 public:
  static void Describe(Schema<Level40>& schema);

  void OnCickCheck() { AreRowsIndexesMatching() ? OnWin() : OnLose(); }
  // What scenes call CloseHint. It is not the virtual one, which the game screen calls.
  void CloseHintPicture();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  bool AreRowsIndexesMatching() const;

  List<Row> rows;
  std::vector<int> expectedIndexes{1, 2, 0, 2};
  Ref<Object> hint;
};

}  // namespace Game::Scripts::GameCore::Levels

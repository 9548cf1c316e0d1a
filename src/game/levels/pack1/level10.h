// A load to throw off, behind a false choice: the buttons that call SaveMom and SaveWife both lose, each
// with two animations of `skeleton`, and go with the first drop. The hint is that of `click` until it has
// been tapped.
#pragma once

#include "game/gameplay/goals/click.h"
#include "game/levels/pack1/weight_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level10 final : public WeightLevel {
 public:
  static void Describe(Schema<Level10>& schema);

  void SaveMom();
  void SaveWife();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void OnDropObject(Vec2 position, int weight) override;
  void LoseByChoosing(const std::string& line, const std::string& animation, const std::string& idle);

  std::string saveMomAnim, saveMomAnimIdle, saveWifeAnim, saveWifeAnimIdle;
  Ref<Object> buttonSaveMom, buttonSaveWife;
  Ref<Click> click;
};

}  // namespace Game::Scripts::GameCore::Levels

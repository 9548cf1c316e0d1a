// A bath with three staged moments, won when every item is delivered.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/levels/pack1/late_win_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level42 final : public LateWinLevel {
 public:
  static void Describe(Schema<Level42>& schema);

  // After 2 s `girlAfterBath` replaces `bath`.
  void ShowGirlAfterBath() { StartRoutine(ReplaceLater(bath, girlAfterBath->GetObject(), 2)); }
  // After 1 s she plays "action6" and `rope` is hidden.
  void AfterUsingRope();
  // After 1 s `newTowel` replaces `towelInBottle`.
  void AfterWashingTheTowel() { StartRoutine(ReplaceLater(towelInBottle, newTowel, 1)); }

  using LateWinLevel::SetSkeletonState;

  void OnValidate(Validation& validation) const override;

 private:
  static Routine ReplaceLater(Ref<Object> before, Ref<Object> after, float seconds);

  Ref<Skeleton> girlAfterBath;
  Ref<Object> bath, rope, newTowel, towelInBottle;
};

}  // namespace Game::Scripts::GameCore::Levels

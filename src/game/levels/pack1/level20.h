// A mother and a baby, won by `steps` completions of items and taps; zones give the hint. The scene plays
// two short acts in either order. When the first ends it shows the other's trigger (`triggerBaby` after
// DoMom, `triggerMom` after DoBaby); the second hides its own.
//
// `mom` has "action1", "idle1.1", "idle1.2", "idle2.1" and "idle2.2", where 2 means after her act; `baby`
// has "action", "idle_action1" and "idle1".
#pragma once

#include "engine/animation/skeleton.h"
#include "game/levels/pack1/steps_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level20 final : public StepsLevel {
 public:
  static void Describe(Schema<Level20>& schema);

  void DoMom();
  void DoBaby();

  void OnValidate(Validation& validation) const override;

 private:
  Ref<Skeleton> mom, baby;
  Ref<Object> triggerMom, triggerBaby;
  bool momState = false, babyState = false;  // that act has been played
};

}  // namespace Game::Scripts::GameCore::Levels

// A walker in the state "GirlMove", who changes to "GirlIdle" a second after each arrival. The goal is the
// number of items, but listed taps count towards it too; the win comes in the next frame. Zones give the
// hint.
#pragma once

#include "game/levels/pack2/walker_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level55 final : public WalkerLevel {
 public:
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  std::string_view WalkState() const override { return "GirlMove"; }
  Routine MoveBoy() override;
  void ReachGoal() override { Delay(0, Bind(this, &Level55::OnWin)); }
};

}  // namespace Game::Scripts::GameCore::Levels

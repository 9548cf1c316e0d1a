// A walker of nine steps, in the state "BoyMove"; the ninth switches on `curtaintCollider`, a polygon that
// starts switched off. Won a second after every item and every tap is done. Items give the hint.
#pragma once

#include "engine/physics/collider.h"
#include "game/levels/pack2/walker_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level46 final : public WalkerLevel {
 public:
  static void Describe(Schema<Level46>& schema);

  void ShowStep(int index) override;
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  std::string_view WalkState() const override { return "BoyMove"; }
  size_t GoalCount() const override { return dragAndDrops.size() + clicks.size(); }
  void ReachGoal() override { StartRoutine(WinCoroutinue()); }
  Routine WinCoroutinue();

  Ref<PolygonCollider> curtaintCollider;
};

}  // namespace Game::Scripts::GameCore::Levels

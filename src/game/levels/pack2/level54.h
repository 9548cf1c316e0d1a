// A walker in the state "Move", with a tree to cut and a hole to dig. The goal is the number of items, but
// listed taps count towards it too. At the goal `girlKick` replaces `girl` and `boy`, and a second later the
// level is won. Zones give the hint.
#pragma once

#include "engine/physics/collider.h"
#include "game/levels/pack2/walker_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level54 final : public WalkerLevel {
 public:
  static void Describe(Schema<Level54>& schema);

  // After 1 s `treeFinishCut` replaces `treeCutAni`.
  void CutTree() { StartRoutine(CutTreeCoutinue()); }
  // After 1.2 s `sholveFinishDrig` replaces `sholveCrack`.
  void ShowSholveFinishDrig() { StartRoutine(ShowSholveFinishDrigCoroutinue()); }

 private:
  void OnFirstFrame() override;
  void ReachGoal() override;
  std::string_view WalkState() const override { return "Move"; }
  void PlayGirlKickAni();
  Routine CutTreeCoutinue();
  Routine ShowSholveFinishDrigCoroutinue();

  Ref<PolygonCollider> curtaintCollider;  // nothing depends on it
  Ref<Object> sholveFinishDrig, sholveCrack, treeCutAni, treeFinishCut;
  Ref<Object> girl, boy, girlKick;
};

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Two scene actions and the goal each swap pictures in this walker level: the actions start
 * routines that swap after a pause, while the goal swaps at once and leaves only the win to a
 * delay.
 */
#include "game/levels/pack2/level54.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level54::Describe(Schema<Level54>& schema) {
  schema.Base<WalkerLevel>();
  schema.Field("curtaintCollider", &Level54::curtaintCollider);
  schema.Required("sholveFinishDrig", &Level54::sholveFinishDrig);
  schema.Required("sholveCrack", &Level54::sholveCrack);
  schema.Required("treeCutAni", &Level54::treeCutAni);
  schema.Required("treeFinishCut", &Level54::treeFinishCut);
  schema.Required("girl", &Level54::girl);
  schema.Required("boy", &Level54::boy);
  schema.Required("girlKick", &Level54::girlKick);
  schema.Action("CutTree", &Level54::CutTree);
  schema.Action("ShowSholveFinishDrig", &Level54::ShowSholveFinishDrig);
}

void Level54::OnFirstFrame() {
  WalkerLevel::OnFirstFrame();
  // The base has already wired the items, so taps feed the same counter while GoalCount stays the
  // number of items: with 3 items and 2 taps, 3 completions in any mix reach the goal.
  CountTowardsGoal(clicks);
}

void Level54::ReachGoal() {
  PlayGirlKickAni();
  Delay(1, Bind(this, &Level54::OnWin));
}

void Level54::PlayGirlKickAni() {
  Hide(girl, boy);
  Show(girlKick);
}

Routine Level54::CutTreeCoutinue() {
  co_await Seconds(1);
  Show(treeFinishCut);
  Hide(treeCutAni);
}

Routine Level54::ShowSholveFinishDrigCoroutinue() {
  co_await Seconds(1.2);
  Show(sholveFinishDrig);
  Hide(sholveCrack);
}

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Feeds items and taps into one count and swaps in the closing picture just before the win.
 */
#include "game/levels/pack2/level59.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level59::Describe(Schema<Level59>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("tang", &Level59::tang);
  schema.Required("boy", &Level59::boy);
  schema.Required("boyAndGirl", &Level59::boyAndGirl);
  schema.Required("boyLeg", &Level59::boyLeg);
  schema.Required("boyLeg2", &Level59::boyLeg2);
  schema.Action("TatTang", &Level59::TatTang);
}

void Level59::OnFirstFrame() {
  SecondPackLevel::OnFirstFrame();
  // The base wires the items and this the taps, to match GoalCount: 2 items and 3 taps make a goal
  // of 5.
  CountTowardsGoal(clicks);
}

void Level59::TatTang() { SetNext(tang, countStep, false); }

void Level59::ReachGoal() {
  Show(boyAndGirl);
  Hide(boy, boyLeg, boyLeg2);
  OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

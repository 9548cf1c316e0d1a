/*
 * Advances a queue by routines that may overlap, with `leaving` as the state they share.
 */
#include "game/levels/pack2/level63.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level63::Describe(Schema<Level63>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("mens", &Level63::mens);
  schema.Action("MoveManWaitingLine", &Level63::MoveManWaitingLine);
}

void Level63::OnFirstFrame() {
  SecondPackLevel::OnFirstFrame();
  CountTowardsGoal(clicks);
}

Routine Level63::MoveManWaitingLineCoroutinue() {
  // Starts from `leaving`, not 0, so a second call within the half second hides the next one in
  // line. An empty queue ends here.
  if (!SetNext(mens, leaving, false)) co_return;
  co_await Seconds(0.5);
  // Runs from the back, so each reads the place ahead before its holder moves; the other way, all
  // would end up at the front one's place.
  for (size_t i = mens.size() - 1; i > 0; --i) mens[i]->SetPosition(mens[i - 1]->Position());
  mens.erase(mens.begin());
  // The erase moved the remaining entries down by one, so the count of hidden ones must follow.
  --leaving;
}

}  // namespace Game::Scripts::GameCore::Levels

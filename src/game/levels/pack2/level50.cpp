/*
 * Lets the scene bring on `drinkSets` one by one. `dragAndDropsHint` is bound separately because
 * Hint searches that list alone.
 */
#include "game/levels/pack2/level50.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level50::Describe(Schema<Level50>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("drinkSets", &Level50::drinkSets);
  schema.Required("dragAndDropsHint", &Level50::dragAndDropsHint);
  schema.Action("IncreaseDrinkStep", &Level50::IncreaseDrinkStep);
}

// `countDrinkSetStep` carries the place from call to call.
void Level50::IncreaseDrinkStep() { SetNext(drinkSets, countDrinkSetStep, true); }

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Counts calls, without asking which of the two people each one stands for.
 */
#include "game/levels/pack2/level47.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level47::Describe(Schema<Level47>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("manAndGirlDropArea", &Level47::manAndGirlDropArea);
  schema.Action("CheckCanMergeManAndGirl", &Level47::CheckCanMergeManAndGirl);
}

void Level47::CheckCanMergeManAndGirl() {
  // The first call makes 1 and shows nothing; from the third on, the test no longer matches.
  if (++countManAndGirl == 2) Show(manAndGirlDropArea);
}

}  // namespace Game::Scripts::GameCore::Levels

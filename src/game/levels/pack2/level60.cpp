/*
 * Shows the closing picture at once and holds the win back for a second.
 */
#include "game/levels/pack2/level60.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level60::Describe(Schema<Level60>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("doorClose", &Level60::doorClose);
  schema.Required("doorOpen", &Level60::doorOpen);
  schema.Required("boyNomal", &Level60::boyNomal);
  schema.Required("boyWin", &Level60::boyWin);
}

// Started by ReachGoal: with 4 items that is at the third delivery, with a single item at the
// first.
Routine Level60::SetWin() {
  Hide(doorClose);
  Show(doorOpen);
  Hide(boyNomal);
  Show(boyWin);
  co_await Seconds(1);
  OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

#include "game/levels/pack1/level22.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level22::Describe(Schema<Level22>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("tromBiBat", &Level22::tromBiBat);
  schema.Field("clicks", &Level22::clicks);
  schema.Action("CatchThief", &Level22::CatchThief);
}

void Level22::OnFirstFrame() {
  PassHints(clicks);
  PassNotifications(clicks);
}

void Level22::CatchThief() {
  SetNext(tromBiBat, currentThief, true);
  if (currentThief >= tromBiBat.size()) OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

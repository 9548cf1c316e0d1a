/*
 * Has the skin-changing zones speak and stop with the other goals. OnCreate calls no base version,
 * so it names the inherited lists as well.
 */
#include "game/levels/pack1/level6.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void Level6::Describe(Schema<Level6>& schema) {
  schema.Base<CountedLevel>();
  schema.Field("dropAreasChange", &Level6::dropAreasChange);
}

void Level6::OnCreate() { DeactivateOnEnd(dragAndDrops, dropAreasChange, dropAreas, clicks); }

void Level6::OnFirstFrame() {
  CountedLevel::OnFirstFrame();
  PassNotifications(dropAreasChange);
}

}  // namespace Game::Scripts::GameCore::Levels

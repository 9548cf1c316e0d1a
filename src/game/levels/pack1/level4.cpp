/*
 * Adds three lists to the fields of CountedLevel and has validation demand that the inherited
 * `clicks` stay empty, because OnCreate hands only the level's own lists to DeactivateOnEnd.
 */
#include "game/levels/pack1/level4.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void Level4::Describe(Schema<Level4>& schema) {
  schema.Base<CountedLevel>();
  schema.Field("dragAndDrops11", &Level4::dragAndDrops11);
  schema.Field("dropAreas11", &Level4::dropAreas11);
  schema.Field("click11", &Level4::click11);
}

void Level4::OnValidate(Validation& validation) const {
  CountedLevel::OnValidate(validation);
  validation.Require(clicks.empty(), "this level lists its taps in 'click11'");
}

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Binds the level's own list of hint zones to the scene, beside the inherited lists.
 */
#include "game/levels/pack2/level56.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void Level56::Describe(Schema<Level56>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("dropAreasHint", &Level56::dropAreasHint);
}

}  // namespace Game::Scripts::GameCore::Levels

#include "game/game_types.h"

#include "engine/scene/type_table.h"
#include "game/foundation/foundation_types.h"

namespace Game {

void AddGameTypes(Engine::TypeTable& types) { AddFoundationTypes(types); }

}  // namespace Game

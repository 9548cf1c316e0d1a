#include "game/game_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void AddGameTypes([[maybe_unused]] Engine::TypeTable& types) {}

}  // namespace Game

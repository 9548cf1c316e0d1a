// The game's components, as content names them. Each folder lists its own in one function.
#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

void AddGameTypes(Engine::TypeTable& types);

}  // namespace Game

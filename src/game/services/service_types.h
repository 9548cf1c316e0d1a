// The components of the services object, as content names them.
#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

void AddServiceTypes(Engine::TypeTable& types);

}  // namespace Game

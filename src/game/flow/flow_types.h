// The components of this folder, as content names them.
#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

void AddFlowTypes(Engine::TypeTable& types);

}  // namespace Game

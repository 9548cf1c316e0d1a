// The engine's components and the operations that every object has, as content names them.
#pragma once

namespace Engine {

class TypeTable;

void AddEngineTypes(TypeTable& types);

}  // namespace Engine

// The interface's components and shorthands, for the engine's type table.
#pragma once

namespace Engine {

class TypeTable;

void AddInterfaceTypes(TypeTable& types);

}  // namespace Engine

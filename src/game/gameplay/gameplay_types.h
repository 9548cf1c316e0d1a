// The components that levels are built from, as content names them.
#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class TypeTable;
}

namespace Game {

void AddGameplayTypes(TypeTable& types);

}  // namespace Game

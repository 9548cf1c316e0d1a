// The level classes of the second pack and their helpers, as content names them.
#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class TypeTable;
}

namespace Game {

void AddPack2Types(TypeTable& types);

}  // namespace Game

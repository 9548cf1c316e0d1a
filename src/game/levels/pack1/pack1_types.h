// The level classes of the first pack and their helpers, as content names them.
#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class TypeTable;
}

namespace Game {

void AddPack1Types(TypeTable& types);

}  // namespace Game

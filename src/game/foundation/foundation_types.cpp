#include "game/foundation/foundation_types.h"

#include "engine/scene/type_table.h"
#include "game/foundation/global_data.h"

namespace Game {

void AddFoundationTypes(TypeTable& types) {
  using namespace Corvel::Utils;
  types.Add<GlobalData>("GlobalData");
}

}  // namespace Game

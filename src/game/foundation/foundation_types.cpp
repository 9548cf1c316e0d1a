/*
 * Registers the foundation's scene components in the type table that the caller passes in, each
 * under the name of its class.
 */
#include "game/foundation/foundation_types.h"

#include "engine/scene/type_table.h"
#include "game/foundation/global_data.h"
#include "game/foundation/quality/quality_adaptive.h"
#include "game/foundation/resource_manager.h"

namespace Game {

void AddFoundationTypes(TypeTable& types) {
  using namespace Corvel::Utils;
  types.Add<GlobalData>("GlobalData");
  types.Add<QualityAdaptive>("QualityAdaptive");
  types.Add<ResourceManager>("ResourceManager");
}

}  // namespace Game

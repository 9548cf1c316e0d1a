/*
 * Fills one type table for the game by handing it to the function of one folder after another. A
 * new folder of components joins through one more call here, with its header.
 */
#include "game/game_types.h"

#include "engine/scene/type_table.h"
#include "game/ads/ads_types.h"
#include "game/flow/flow_types.h"
#include "game/foundation/foundation_types.h"
#include "game/gameplay/gameplay_types.h"
#include "game/levels/pack1/pack1_types.h"
#include "game/levels/pack2/pack2_types.h"
#include "game/localization/localization_types.h"
#include "game/services/service_types.h"

namespace Game {

void AddGameTypes(Engine::TypeTable& types) {
  AddFoundationTypes(types);
  AddServiceTypes(types);
  AddLocalizationTypes(types);
  AddAdsTypes(types);
  AddGameplayTypes(types);
  AddFlowTypes(types);
  AddPack1Types(types);
  AddPack2Types(types);
}

}  // namespace Game

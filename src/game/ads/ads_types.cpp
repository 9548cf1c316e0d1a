#include "game/ads/ads_types.h"

#include "engine/scene/type_table.h"
#include "game/ads/ads_manager.h"

namespace Game {

void AddAdsTypes(TypeTable& types) { types.Add<AdsManager>("AdsManager"); }

}  // namespace Game

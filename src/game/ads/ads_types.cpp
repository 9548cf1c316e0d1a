/*
 * Registers the ad components under the names by which the type table knows them. AdsDataSO and
 * AdsControlSO are absent because they are plain data classes and not components.
 */
#include "game/ads/ads_types.h"

#include "engine/scene/type_table.h"
#include "game/ads/admob_ads_manager.h"
#include "game/ads/ads_launcher.h"
#include "game/ads/ads_manager.h"
#include "game/ads/gdpr.h"
#include "game/ads/native_ads_ui.h"
#include "game/ads/open_app_ads.h"
#include "game/ads/policy_button.h"

namespace Game {

void AddAdsTypes(TypeTable& types) {
  types.Add<AdmobAdsManager>("AdmobAdsManager");
  types.Add<AdsLauncher>("AdsLauncher");
  types.Add<AdsManager>("AdsManager");
  types.Add<GDPR>("GDPR");
  types.Add<NativeAdsUI>("NativeAdsUI");
  types.Add<OpenAppAds>("OpenAppAds");
  types.Add<PolicyButton>("PolicyButton");
}

}  // namespace Game

// Shows one app-open ad as its scene starts, for 10 s of real time at most. It goes to the ad service by
// itself and does not heed the ads switch: a game without ads leaves the component out.
#pragma once

#include <memory>

#include "engine/platform/ad_service.h"
#include "game/ads/ads_data_so.h"
#include "game/foundation/prelude.h"

class OpenAppAds : public Component {
 public:
  static void Describe(Schema<OpenAppAds>& schema);

  void LoadAndShowOpenAds();
  void ShowAppOpenAd();

  std::shared_ptr<const AdsDataSO> adsData;

 private:
  void OnFirstFrame() override { StartRoutine(ShowForAWhile()); }
  Routine ShowForAWhile();
  void Open_RegisterEventHandlers(FullScreenAd& ad);

  std::shared_ptr<FullScreenAd> appOpenAd;
};

// The one place through which the game asks for ads.
#pragma once

#include <memory>

#include "game/ads/ads_data_so.h"
#include "game/foundation/singleton.h"

class AdsManager : public Singleton<AdsManager> {
 public:
  static void Describe(Schema<AdsManager>& schema);

  // The continuation runs at most once: inside the call with ads off, else later or never.
  void ShowInterstitialAd(Callback<> action);
  void ShowRewardedAd(Callback<> done);

  std::shared_ptr<const AdsDataSO> adsData;
};

/*
 * Copies three switches into the ad configuration after an edit, and warns without changing
 * anything when no configuration is set.
 */
#include "game/ads/ads_control_so.h"

#include "engine/scene/schema.h"

void AdsControlSO::Describe(Schema<AdsControlSO>& schema) {
  schema.Field("_adsData", &AdsControlSO::_adsData);
  schema.Field("_bannerEnabled", &AdsControlSO::_bannerEnabled);
  schema.Field("_interstitialEnabled", &AdsControlSO::_interstitialEnabled);
  schema.Field("_rewardedEnabled", &AdsControlSO::_rewardedEnabled);
}

// It can be const because the writes go through the pointer to another object.
void AdsControlSO::OnValidate() const {
  if (!_adsData) return Log::Warning("Ads Data References not set in the Inspector!");
  _adsData->controlBanner = _bannerEnabled;
  _adsData->controlInterstitial = _interstitialEnabled;
  _adsData->controlRewarded = _rewardedEnabled;
}

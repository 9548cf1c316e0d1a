#include "game/ads/ads_manager.h"

#include "engine/scene/schema.h"

void AdsManager::Describe(Schema<AdsManager>& schema) { schema.Field("adsData", &AdsManager::adsData); }

void AdsManager::ShowInterstitialAd(Callback<> action) { action(); }

void AdsManager::ShowRewardedAd(Callback<> done) { done(); }

/*
 * Ties each stored setting of the ad configuration to a name in the schema, and gives AdsType its
 * names. There is no other logic here; the defaults come from the member initialisers in the
 * header.
 */
#include "game/ads/ads_data_so.h"

#include "engine/scene/schema.h"

// The unnamed parameter carries no value and only selects the overload by type. A new AdsType
// needs its entry in this list.
static EnumNames<AdsType> NamesOf(AdsType) { return {{"Admob", AdsType::Admob}}; }

void AdsDataSO::Describe(Schema<AdsDataSO>& schema) {
  // Name and member are paired by hand: the compiler does not check that a string suits the member
  // beside it, so swapping two of the same type goes unnoticed.
  schema.Field("_interstitialAdInterval", &AdsDataSO::_interstitialAdInterval);
  schema.Field("_minDelayBetweenInterstitial", &AdsDataSO::_minDelayBetweenInterstitial);
  schema.Field("_rewardedAdFrequency", &AdsDataSO::_rewardedAdFrequency);
  schema.Field("_minDelayBetweenRewarded", &AdsDataSO::_minDelayBetweenRewarded);
  schema.Field("_GDPR", &AdsDataSO::_GDPR);
  schema.Field("_adsType", &AdsDataSO::_adsType);
  schema.Field("_enableAds", &AdsDataSO::_enableAds);
  schema.Field("_enableBanner", &AdsDataSO::_enableBanner);
  schema.Field("_enableInterstitial", &AdsDataSO::_enableInterstitial);
  schema.Field("_enableOpened", &AdsDataSO::_enableOpened);
  schema.Field("_enableRewarded", &AdsDataSO::_enableRewarded);
  schema.Field("controlBanner", &AdsDataSO::controlBanner);
  schema.Field("controlInterstitial", &AdsDataSO::controlInterstitial);
  schema.Field("controlRewarded", &AdsDataSO::controlRewarded);
  schema.Field("AndroidIdBanner", &AdsDataSO::AndroidIdBanner);
  schema.Field("AndroidIdInterstitial", &AdsDataSO::AndroidIdInterstitial);
  schema.Field("AndroidIdReward", &AdsDataSO::AndroidIdReward);
  schema.Field("AndroidIdRewardInterstitial", &AdsDataSO::AndroidIdRewardInterstitial);
  schema.Field("AndroidIdOpenApp", &AdsDataSO::AndroidIdOpenApp);
  schema.Field("AndroidIdNative", &AdsDataSO::AndroidIdNative);
  schema.Field("IOSIdBanner", &AdsDataSO::IOSIdBanner);
  schema.Field("IOSIdInterstitial", &AdsDataSO::IOSIdInterstitial);
  schema.Field("IOSIdReward", &AdsDataSO::IOSIdReward);
  schema.Field("IOSIdRewardInterstitial", &AdsDataSO::IOSIdRewardInterstitial);
  schema.Field("IOSIdOpenApp", &AdsDataSO::IOSIdOpenApp);
  schema.Field("IOSIdNative", &AdsDataSO::IOSIdNative);
}

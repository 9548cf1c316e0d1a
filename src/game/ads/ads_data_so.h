// The ad configuration: a data file that the running game only reads.
#pragma once

#include <string>

#include "game/foundation/prelude.h"

enum class AdsType { Admob = 0 };

// AdsManager, AdmobAdsManager and OpenAppAds hold this through a pointer to const, so they can
// neither call EnableGDPR nor write the public switches. AdsControlSO holds it without const and
// can.
class AdsDataSO {
 public:
  // A member, so that it may name the private fields.
  static void Describe(Schema<AdsDataSO>& schema);

  // The master switch, and the seconds that keep two ads of a kind apart.
  bool AdsEnabled() const { return _enableAds; }
  // AdsManager::CD_Ads counts this down in whole ticks of a second, so a fraction rounds up: 2.5
  // takes as many ticks as 3.
  float MinDelayBetweenInterstitial() const { return _minDelayBetweenInterstitial; }
  float MinDelayBetweenRewarded() const { return _minDelayBetweenRewarded; }

  // These return references into the object, so a caller that keeps one must keep the
  // configuration too.
  const std::string& BannerID() const { return AndroidIdBanner; }
  const std::string& InterstitialID() const { return AndroidIdInterstitial; }
  const std::string& RewardedID() const { return AndroidIdReward; }
  const std::string& InterstitialRewardedID() const { return AndroidIdRewardInterstitial; }
  const std::string& OpenAppID() const { return AndroidIdOpenApp; }
  const std::string& NativeAdsID() const { return AndroidIdNative; }

  // Stored with the rest, but nothing in the game acts on them.
  bool HasGDPR() const { return _GDPR; }
  void EnableGDPR(bool enabled) { _GDPR = enabled; }
  AdsType GetAdsType() const { return _adsType; }
  int InterstitialAdInterval() const { return _interstitialAdInterval; }
  float RewardedAdFrequency() const { return _rewardedAdFrequency; }
  bool BannerEnabled() const { return _enableBanner; }
  bool InterstitialEnabled() const { return _enableInterstitial; }
  bool OpenedEnabled() const { return _enableOpened; }
  bool RewardedEnabled() const { return _enableRewarded; }

  // Written by AdsControlSO.
  bool controlBanner = true;
  // These start true, but the switches in AdsControlSO start false, so validating it untouched
  // turns all three off.
  bool controlInterstitial = true;
  bool controlRewarded = true;

 private:
  int _interstitialAdInterval = 0;
  float _minDelayBetweenInterstitial = 20;
  float _rewardedAdFrequency = 0.5f;
  float _minDelayBetweenRewarded = 20;
  bool _GDPR = true;
  AdsType _adsType = AdsType::Admob;
  bool _enableAds = true;
  bool _enableBanner = true;
  bool _enableInterstitial = true;
  bool _enableOpened = true;
  bool _enableRewarded = true;

  std::string AndroidIdBanner = "test-banner";
  std::string AndroidIdInterstitial = "test-interstitial";
  std::string AndroidIdReward = "test-rewarded";
  std::string AndroidIdRewardInterstitial = "test-rewarded-interstitial";
  std::string AndroidIdOpenApp = "test-app-open";
  // Members are initialised in order of declaration, so this must stay below AndroidIdOpenApp. It
  // copies the default, and a later change to one does not reach the other.
  std::string AndroidIdNative = AndroidIdOpenApp;
  std::string IOSIdBanner = "test-ios-banner";
  std::string IOSIdInterstitial = "test-ios-interstitial";
  std::string IOSIdReward = "test-ios-rewarded";
  std::string IOSIdRewardInterstitial = "test-ios-rewarded-interstitial";
  std::string IOSIdOpenApp = "test-ios-app-open";
  std::string IOSIdNative = AndroidIdOpenApp;
};

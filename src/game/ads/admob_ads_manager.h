// Drives the ad service for AdsManager. It holds at most one ad of each format, and loads the next
// full-screen ad when one has closed or failed to open. A load that fails is not tried again before the next
// Init.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/ad_service.h"
#include "game/ads/ads_data_so.h"
#include "game/foundation/prelude.h"

class NativeAdsUI;

class AdmobAdsManager : public Component {
 public:
  AdmobAdsManager() { NotesOwnChanges(); }
  static void Describe(Schema<AdmobAdsManager>& schema);

  // Initialises the service, then loads an ad of every format but the banner.
  void Init();

  void LoadAndShowBanner();
  void DestroyBanner();

  // With no ad to show, these two open the no-connection popup and drop the continuation.
  void ShowInterstitialAd(Callback<> action);
  void ShowRewardedAd(Callback<> done);
  // The player did not ask for this one, so with no ad to show it does nothing.
  void ShowAppOpenAd();
  void LoadAndShowOpenAds();

  // The panels are filled in order, as native ads arrive.
  void LoadAndShowNativeAds(std::vector<Ref<NativeAdsUI>> List);

  std::shared_ptr<const AdsDataSO> adsData;

 private:
  void OnFrame() override;

  void LoadInterstitialAd();
  void LoadRewardedAd();
  void LoadAppOpenAd(Callback<> onLoaded = nullptr);
  void Inter_RegisterEventHandlers(FullScreenAd& interstitialAd, Callback<> action);
  void Reward_RegisterEventHandlers(FullScreenAd& ad);
  void Open_RegisterEventHandlers(FullScreenAd& ad);
  void RegisterCommonHandlers(FullScreenAd& ad, AdFormat format);
  Routine delay(Callback<> done);

  void RequestNativeAd();
  void HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad);
  void HandleOnPaidEvent(const std::optional<AdValue>& value);

  std::shared_ptr<BannerAd> _bannerView;
  std::shared_ptr<FullScreenAd> _interstitialAd, _rewardedAd, appOpenAd;
  std::shared_ptr<NativeAd> nativeAd;
  bool nativeAdLoaded = false;  // and still waiting for a panel
  std::vector<Ref<NativeAdsUI>> nativeList;
  size_t i = 0;  // the next panel to fill
  bool isAdShowing = false;
  Ref<Object> test;
};

// The one place through which the game asks for ads. It paces them, keeps a banner up and watches the
// connection; with ads off it does none of that.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/ads_data_so.h"
#include "game/foundation/singleton.h"

class AdmobAdsManager;
class NativeAdsUI;

class AdsManager : public Singleton<AdsManager> {
 public:
  static void Describe(Schema<AdsManager>& schema);

  // A continuation runs at most once. With ads off or the gate closed it runs inside the call. With no ad
  // loaded it never runs, and the no-connection popup opens. Otherwise `action` runs when the ad has closed
  // or failed, and `done` only if the player has watched the ad to its end.
  void ShowInterstitialAd(Callback<> action);
  void ShowRewardedAd(Callback<> done);

  void LoadAndShowBanner();
  void DestroyBanner();
  void ShowAppOpenAd();
  void LoadAndShowNativeAds(std::vector<Ref<NativeAdsUI>> List);

  std::shared_ptr<const AdsDataSO> adsData;
  Ref<AdmobAdsManager> admobAds;
  std::string connectivityPage;

  // How the last poll went.
  bool isConnected = true;
  // The cooldown gates: a request closes one, and CD_Ads opens it again.
  bool CanShowInter = true;
  bool CanShowReward = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;

  void HandleSceneLoaded(Scene& scene);
  Routine CheckClick();
  Routine CheckInternetConnectionRoutine();
  Routine CD_Ads();
  void OnLostConnection();
  void OnReconnected();
};

/*
 * Keeps ads loaded ahead of need and shows them on request. Init starts the service, whose
 * callback requests the first ads. A full-screen ad goes from load to show to closed or failed,
 * and either end starts the next load. A native ad that arrives sets nativeAdLoaded; OnFrame hands
 * it to the next living panel and then asks for another. Interstitial and rewarded ads get their
 * handlers when shown, app-open ads when loaded.
 */
#include "game/ads/admob_ads_manager.h"

#include "engine/core/changes.h"
#include "engine/platform/platform.h"
#include "engine/scene/schema.h"
#include "game/ads/full_screen_ads.h"
#include "game/ads/native_ads_ui.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"

namespace {

constexpr double kRealSecondsToReward = 0.5;
constexpr float kUnitsPerMicro = 0.000001f;

AdService& Service() { return *Platform::Current().ads; }

// The pointer is null until a load succeeds, since Load empties the field first, and an ad that is
// held may still refuse to show.
bool IsReady(const std::shared_ptr<FullScreenAd>& ad) { return ad && ad->CanShow(); }

}  // namespace

void AdmobAdsManager::Describe(Schema<AdmobAdsManager>& schema) {
  schema.Field("adsData", &AdmobAdsManager::adsData);
  schema.Field("test", &AdmobAdsManager::test);
}

void AdmobAdsManager::Init() {
  Service().Initialise(Bind(this, [this] {
    // Init runs again when the connection returns, so filling restarts at the first panel.
    i = 0;
    RequestNativeAd();
    LoadInterstitialAd();
    LoadRewardedAd();
    LoadAppOpenAd();
  }));
}

void AdmobAdsManager::LoadAndShowBanner() {
  DestroyBanner();
  _bannerView = Service().CreateBanner(adsData->BannerID());
  // The handler holds a raw pointer; a shared_ptr inside the banner's own handler would keep the
  // banner alive.
  _bannerView->OnLoaded += Bind(this, [banner = _bannerView.get()] { banner->Show(); });
  _bannerView->Load();
}

void AdmobAdsManager::DestroyBanner() {
  if (_bannerView) std::exchange(_bannerView, nullptr)->Destroy();
}

void AdmobAdsManager::LoadInterstitialAd() {
  FullScreenAds::Load(*this, _interstitialAd, AdFormat::Interstitial, adsData->InterstitialID());
}

void AdmobAdsManager::ShowInterstitialAd(Callback<> action) {
  if (!IsReady(_interstitialAd)) return Utilities::PopupHelpers::Show(Constants::NotConnectScene);
  Inter_RegisterEventHandlers(*_interstitialAd, std::move(action));
  _interstitialAd->Show();
}

void AdmobAdsManager::Inter_RegisterEventHandlers(FullScreenAd& interstitialAd, Callback<> action) {
  RegisterCommonHandlers(interstitialAd, AdFormat::Interstitial);
  // The next load starts before the continuation runs. Closing and failing both carry `action`, so
  // an ad that fails to open does not stall the caller.
  interstitialAd.OnClosed += Bind(this, [this, action] {
    FullScreenAds::LogClosed(AdFormat::Interstitial);
    LoadInterstitialAd();
    action();
  });
  interstitialAd.OnFailedToOpen += Bind(this, [this, action](const std::string& error) {
    FullScreenAds::LogFailedToOpen(AdFormat::Interstitial, error);
    LoadInterstitialAd();
    action();
  });
}

void AdmobAdsManager::LoadRewardedAd() {
  FullScreenAds::Load(*this, _rewardedAd, AdFormat::Rewarded, adsData->RewardedID());
}

void AdmobAdsManager::ShowRewardedAd(Callback<> done) {
  if (!IsReady(_rewardedAd)) return Utilities::PopupHelpers::Show(Constants::NotConnectScene);
  Reward_RegisterEventHandlers(*_rewardedAd);
  // The reward callback alone leads to `done`; OnClosed just reloads and logs, so closing early
  // grants nothing.
  _rewardedAd->Show(Bind(this, [this, done] { StartRoutine(delay(done)); }));
}

void AdmobAdsManager::Reward_RegisterEventHandlers(FullScreenAd& ad) {
  RegisterCommonHandlers(ad, AdFormat::Rewarded);
  ad.OnClosed += Bind(this, [this] {
    LoadRewardedAd();
    FullScreenAds::LogClosed(AdFormat::Rewarded);
  });
  ad.OnFailedToOpen += Bind(this, [this](const std::string& error) {
    LoadRewardedAd();
    FullScreenAds::LogFailedToOpen(AdFormat::Rewarded, error);
  });
}

// `done` is taken by value so that the coroutine keeps its own copy across the wait.
Routine AdmobAdsManager::delay(Callback<> done) {
  co_await RealSeconds(kRealSecondsToReward);
  done();
}

void AdmobAdsManager::LoadAppOpenAd(Callback<> onLoaded) {
  FullScreenAds::Load(*this, appOpenAd, AdFormat::AppOpen, adsData->OpenAppID(), Bind(this, [this, onLoaded] {
    // The handlers go on before onLoaded, because that continuation may show the ad at once.
    Open_RegisterEventHandlers(*appOpenAd);
    onLoaded();
  }));
}

void AdmobAdsManager::LoadAndShowOpenAds() { LoadAppOpenAd(Bind(this, &AdmobAdsManager::ShowAppOpenAd)); }

void AdmobAdsManager::ShowAppOpenAd() {
  if (IsReady(appOpenAd)) appOpenAd->Show();
}

void AdmobAdsManager::Open_RegisterEventHandlers(FullScreenAd& ad) {
  RegisterCommonHandlers(ad, AdFormat::AppOpen);
  ad.OnClosed += Bind(this, [this] { LoadAppOpenAd(); });
  ad.OnFailedToOpen += Bind(this, [this](const std::string& error) {
    FullScreenAds::LogFailedToOpen(AdFormat::AppOpen, error);
    LoadAppOpenAd();
  });
}

void AdmobAdsManager::RegisterCommonHandlers(FullScreenAd& ad, AdFormat format) {
  FullScreenAds::LogViewing(ad, format);
  FullScreenAds::LogPayment(ad, format);
  ad.OnOpened += Bind(this, [this] { isAdShowing = false; });
}

void AdmobAdsManager::LoadAndShowNativeAds(std::vector<Ref<NativeAdsUI>> List) {
  nativeList = std::move(List);
  // An ad that is already waiting goes to the first living panel of the new list.
  i = 0;
}

void AdmobAdsManager::RequestNativeAd() {
  const std::shared_ptr<NativeAdLoader> loader = Service().CreateNativeLoader(adsData->NativeAdsID());
  loader->OnLoaded += Bind(this, &AdmobAdsManager::HandleNativeAdLoaded);
  loader->Load();
}

void AdmobAdsManager::HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
  nativeAd = std::move(ad);
  // The flag is needed because nativeAd stays set after a panel has taken the ad.
  nativeAdLoaded = true;
  nativeAd->OnPaid += Bind(this, &AdmobAdsManager::HandleOnPaidEvent);
}

void AdmobAdsManager::OnFrame() {
  // Panels go with their scene, which the driver outlives.
  while (i < nativeList.size() && !nativeList[i]) ++i;
  if (!nativeAdLoaded || i >= nativeList.size()) return;
  nativeAdLoaded = false;
  Changes::Note();
  // With three panels of which the first is gone, i skips to 1, the second is filled and i becomes
  // 2. Once i reaches 3, the next ad waits until i is reset.
  NativeAdsUI& panel = *nativeList[i++];
  panel.GetObject().SetActive(true);
  panel.ShowAds(nativeAd);
  RequestNativeAd();
}

void AdmobAdsManager::HandleOnPaidEvent(const std::optional<AdValue>& value) {
  if (!value) return;
  // Micros are millionths: 2,500,000 becomes 2.5.
  const float amount = static_cast<float>(value->micros) * kUnitsPerMicro;
  Platform::Current().analytics->LogEvent("ad_impression", {{"ad_source", "admob"},
                                                            {"ad_format", "Admob_Native Overlay"},
                                                            {"currency", "USD"},
                                                            {"value", static_cast<double>(amount)}});
}

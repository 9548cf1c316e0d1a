/*
 * Passes interstitial and rewarded requests on to AdmobAdsManager only while ads are enabled and
 * the matching gate is open. The first frame starts three routines: CheckClick asks for an
 * interstitial after idle time, CheckInternetConnectionRoutine polls the network, and CD_Ads
 * reopens the gates that requests have closed. Each scene that loads asks for a new banner.
 */
#include "game/ads/ads_manager.h"

#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/schema.h"
#include "game/ads/admob_ads_manager.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"

namespace {

constexpr float kIdleSeconds = 25;
constexpr double kSecondsBetweenPolls = 2;
constexpr double kSecondsToSecondBanner = 1;

// The delay counts from the gate's last opening, so one that closes long after that reopens at the next tick.
void TickGate(bool& isOpen, float& secondsLeft, float delay) {
  // With a delay of 20, a gate that closes 5 ticks after opening has 15 left, reaches 0 after 15
  // more and opens on the 16th. While it is open, the count runs on below zero.
  if (secondsLeft <= 0 && !isOpen) {
    isOpen = true;
    secondsLeft = delay;
  } else {
    secondsLeft -= 1;
  }
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
  schema.Field("adsData", &AdsManager::adsData);
  schema.Field("admobAds", &AdsManager::admobAds);
  schema.Field("connectivityPage", &AdsManager::connectivityPage);
}

void AdsManager::ShowInterstitialAd(Callback<> action) {
  if (!adsData->AdsEnabled() || !CanShowInter) return action();
  // The gate closes before it is known whether an ad is ready, so a request that ends in the popup
  // also uses up the cooldown.
  CanShowInter = false;
  admobAds->ShowInterstitialAd(std::move(action));
}

void AdsManager::ShowRewardedAd(Callback<> done) {
  if (!adsData->AdsEnabled() || !CanShowReward) return done();
  CanShowReward = false;
  admobAds->ShowRewardedAd(std::move(done));
}

void AdsManager::LoadAndShowBanner() {
  if (adsData->AdsEnabled()) admobAds->LoadAndShowBanner();
}

void AdsManager::DestroyBanner() { admobAds->DestroyBanner(); }

void AdsManager::ShowAppOpenAd() { admobAds->ShowAppOpenAd(); }

void AdsManager::LoadAndShowNativeAds(std::vector<Ref<NativeAdsUI>> List) {
  admobAds->LoadAndShowNativeAds(std::move(List));
}

void AdsManager::OnEnable() {
  SceneStack::Current().OnSceneLoaded += Bind(this, &AdsManager::HandleSceneLoaded);
}

void AdsManager::OnDisable() { SceneStack::Current().OnSceneLoaded.RemoveHandlersOf(*this); }

void AdsManager::OnFirstFrame() {
  if (!adsData->AdsEnabled()) return;
  admobAds->Init();
  StartRoutine(CheckClick());
  StartRoutine(CheckInternetConnectionRoutine());
  StartRoutine(CD_Ads());
}

void AdsManager::OnPause(bool paused) {
  if (!paused && adsData->AdsEnabled()) ShowAppOpenAd();
}

void AdsManager::HandleSceneLoaded(Scene&) {
  LoadAndShowBanner();
  // The second call destroys the banner of the first and loads another.
  After(kSecondsToSecondBanner, Bind(this, &AdsManager::LoadAndShowBanner));
}

Routine AdsManager::CheckClick() {
  for (float t = 0;;) {
    t += Time::Delta();
    if (t > kIdleSeconds) {
      ShowInterstitialAd(nullptr);
      t = 0;
    }
    // Tested after the limit, so a press in the very frame that passes it does not hold back the
    // ad.
    if (Pointer().wasPressed) t = 0;
    co_await NextFrame();
  }
}

Routine AdsManager::CheckInternetConnectionRoutine() {
  for (;;) {
    co_await Seconds(kSecondsBetweenPolls);
    const std::shared_ptr<const WebRequest> request = Platform::Current().network->Get(connectivityPage);
    // The lambda holds a raw pointer, which `request` keeps valid across the wait. The next poll
    // starts only after this answer.
    const Wait answer = Until([asked = request.get()] { return asked->done; });
    co_await answer;

    // Only a change counts: isConnected starts true, so a first failure opens the popup and a
    // first success does nothing.
    const bool wasConnected = std::exchange(isConnected, request->response.Succeeded());
    if (wasConnected && !isConnected) OnLostConnection();
    if (!wasConnected && isConnected) OnReconnected();
  }
}

Routine AdsManager::CD_Ads() {
  float inter = adsData->MinDelayBetweenInterstitial();
  float reward = adsData->MinDelayBetweenRewarded();
  for (;;) {
    co_await RealSeconds(1);
    TickGate(CanShowInter, inter, adsData->MinDelayBetweenInterstitial());
    TickGate(CanShowReward, reward, adsData->MinDelayBetweenRewarded());
  }
}

void AdsManager::OnLostConnection() { Utilities::PopupHelpers::Show(Constants::NotConnectScene); }

void AdsManager::OnReconnected() {
  if (adsData->AdsEnabled()) admobAds->Init();
}

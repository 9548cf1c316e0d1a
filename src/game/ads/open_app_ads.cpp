/*
 * Loads an app-open ad, shows it on arrival and ends the wait by whichever comes first: closing,
 * failure to open or the time limit.
 */
#include "game/ads/open_app_ads.h"

#include "engine/scene/schema.h"
#include "game/ads/full_screen_ads.h"

constexpr double kRealSecondsOfWindow = 10;

void OpenAppAds::Describe(Schema<OpenAppAds>& schema) { schema.Field("adsData", &OpenAppAds::adsData); }

Routine OpenAppAds::ShowForAWhile() {
  LoadAndShowOpenAds();
  co_await RealSeconds(kRealSecondsOfWindow);
  FullScreenAds::Release(appOpenAd);
  Time::SetScale(1);
}

void OpenAppAds::LoadAndShowOpenAds() {
  FullScreenAds::Load(*this, appOpenAd, AdFormat::AppOpen, adsData->OpenAppID(), Bind(this, [this] {
    Open_RegisterEventHandlers(*appOpenAd);
    appOpenAd->Show();
  }));
}

void OpenAppAds::ShowAppOpenAd() {
  if (!appOpenAd || !appOpenAd->CanShow()) return Log::Error("App open ad is not ready yet.");
  appOpenAd->Show();
}

void OpenAppAds::Open_RegisterEventHandlers(FullScreenAd& ad) {
  FullScreenAds::LogViewing(ad, AdFormat::AppOpen);
  // The unnamed parameter pack lets one handler serve both events, with or without an error text.
  // Stopping the routines cancels the timed Release.
  const auto finish = Bind(this, [this](const auto&...) {
    StopRoutines();
    Time::SetScale(1);
  });
  ad.OnClosed += finish;
  ad.OnFailedToOpen += finish;
}

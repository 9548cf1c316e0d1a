/*
 * Loads a full-screen ad into a field that its caller owns, and attaches the log lines that the
 * formats share. Load empties the field first and fills it only on success, so a null field means
 * that there is no ad to show. WordingOf supplies the words for each format.
 */
#include "game/ads/full_screen_ads.h"

#include "engine/platform/platform.h"

namespace FullScreenAds {
namespace {

struct Wording {
  const char* name;
  const char* nameInLoadError;
  const char* loading;  // null for no line
};

Wording WordingOf(AdFormat format) {
  if (format == AdFormat::Interstitial) return {"Interstitial", "interstitial", nullptr};
  if (format == AdFormat::Rewarded) return {"Rewarded", "Rewarded", "Loading the rewarded ad."};
  // Whatever is neither interstitial nor rewarded gets the app-open wording.
  return {"App open", "app open", "Loading the app open ad."};
}

}  // namespace

void Release(std::shared_ptr<FullScreenAd>& held) {
  // The field is emptied before Destroy runs, so code that runs during Destroy finds it null.
  if (held) std::exchange(held, nullptr)->Destroy();
}

void Load(Component& owner, std::shared_ptr<FullScreenAd>& held, AdFormat format, const std::string& unit,
          Callback<> onLoaded) {
  Release(held);
  const Wording wording = WordingOf(format);
  if (wording.loading) Log::Write(Severity::Info, wording.loading);
  // `held` is captured by reference and used after Load has returned, so it must live as long as
  // `owner`.
  const auto finish = [&held, wording, onLoaded](const AdLoadResult& result) {
    // A result with neither error nor ad counts as a failure and logs an empty reason.
    if (result.error || !result.ad) {
      return Log::Error("{} ad failed to load an ad with error : {}", wording.nameInLoadError,
                        result.error.value_or(""));
    }
    Log::Info("{} ad loaded with response : {}", wording.name, result.ad->ResponseInfo());
    // Assigned before the continuation, which may dereference the field.
    held = result.ad;
    onLoaded();
  };
  Platform::Current().ads->LoadFullScreen(format, unit, Bind(&owner, finish));
}

void LogViewing(FullScreenAd& ad, AdFormat format) {
  const char* name = WordingOf(format).name;
  ad.OnImpression += Unowned([name] { Log::Info("{} ad recorded an impression.", name); });
  ad.OnClicked += Unowned([name] { Log::Info("{} ad was clicked.", name); });
  ad.OnOpened += Unowned([name] { Log::Info("{} ad full screen content opened.", name); });
}

void LogPayment(FullScreenAd& ad, AdFormat format) {
  ad.OnPaid += Unowned([format](const AdValue& value) {
    Log::Info("{} ad paid {} {}.", WordingOf(format).name, value.micros, value.currency);
  });
}

void LogClosed(AdFormat format) { Log::Info("{} ad full screen content closed.", WordingOf(format).name); }

void LogFailedToOpen(AdFormat format, const std::string& error) {
  Log::Error("{} ad failed to open full screen content with error : {}", WordingOf(format).name, error);
}

}  // namespace FullScreenAds

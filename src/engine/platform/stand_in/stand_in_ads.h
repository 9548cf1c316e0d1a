// Takes the place of an ad network, on this machine alone. It does nothing until it is asked for an ad, and
// like a real one it loads none while the device is offline.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/ad_service.h"

namespace Engine {

class AdOverlay;

class StandInAds : public AdService {
 public:
  struct Request {
    AdFormat format;
    std::string unit;
    friend bool operator==(const Request&, const Request&) = default;
  };

  void Initialise(Callback<> onComplete) override;
  std::shared_ptr<BannerAd> CreateBanner(std::string unit) override;
  void LoadFullScreen(AdFormat format, std::string unit, Callback<const AdLoadResult&> onComplete) override;
  std::shared_ptr<NativeAdLoader> CreateNativeLoader(std::string unit) override;
  void BeginFrame() override;

  // For tests to steer and to watch.
  std::set<AdFormat> failingLoads, failingShows;
  double loadSeconds = 0;  // of real time
  AdValue earnings{2500, "EUR"};
  std::vector<Request> requested;

 private:
  class Banner;
  class FullScreen;
  class Native;
  class NativeLoader;

  struct Notification {
    Ticks due;
    std::function<void()> raise;
  };

  void Later(std::function<void()> raise, double seconds = 0);
  // `finish` is given the error, if there is one.
  void Fetch(Request request, std::function<void(std::optional<std::string>)> finish);
  // Made on first use, and gone with the run.
  AdOverlay& Overlay();

  std::vector<Notification> pending_;
  Ref<AdOverlay> overlay_;
};

}  // namespace Engine

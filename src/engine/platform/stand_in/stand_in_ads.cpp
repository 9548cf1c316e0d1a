/*
 * Answers ad requests locally by queueing callbacks. Loads pass through Fetch, which settles the
 * outcome and hands it to Later; BeginFrame raises what is due, so callers hear back from there
 * and not inside their own call. The ads share one AdOverlay, whose clicks, rewards and closings
 * come back through the same queue. The ads hold a plain reference to the service, so it has to
 * outlive them.
 */
#include "engine/platform/stand_in/stand_in_ads.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/stand_in/ad_overlay.h"
#include "engine/scene/template.h"

namespace Engine {

constexpr const char* kOverlayTemplate = "ads/stand-in";

class StandInAds::Banner : public BannerAd, public std::enable_shared_from_this<Banner> {
 public:
  Banner(StandInAds& service, std::string unit) : service_(service), unit_(std::move(unit)) {
    service_.Overlay().AddBanner();
  }

  void Load() override {
    service_.Fetch({AdFormat::Banner, unit_}, [self = shared_from_this()](const auto& error) {
      // A failed load reports nothing and leaves the strip in place; one that ends after Destroy
      // is dropped.
      if (!error && !self->isDestroyed_) self->OnLoaded();
    });
  }
  void Show() override {
    if (!isDestroyed_ && !service_.failingShows.contains(AdFormat::Banner)) service_.Overlay().ShowBanner();
  }
  void Destroy() override {
    // Only the first call counts, so a repeated one cannot take down the strip of a banner made
    // since.
    if (!std::exchange(isDestroyed_, true)) service_.Overlay().RemoveBanner();
  }

 private:
  StandInAds& service_;
  std::string unit_;
  bool isDestroyed_ = false;
};

class StandInAds::FullScreen : public FullScreenAd, public std::enable_shared_from_this<FullScreen> {
 public:
  FullScreen(StandInAds& service, Request request) : service_(service), request_(std::move(request)) {}

  bool CanShow() const override { return !isSpent_; }
  std::string ResponseInfo() const override { return "stand-in for " + request_.unit; }

  void Show(Callback<> onRewardEarned) override {
    // Asked before isSpent_ is set, or every ad would count as used up. A show that fails spends
    // the ad as well.
    const std::optional<std::string> obstacle = Obstacle();
    isSpent_ = true;
    if (obstacle)
      return service_.Later([self = shared_from_this(), obstacle] { self->OnFailedToOpen(*obstacle); });

    onRewardEarned_ = std::move(onRewardEarned);
    isOnScreen_ = true;
    // The overlay's listener holds this pointer, so the ad lives while it is on the screen even if
    // its owner lets go.
    const auto self = shared_from_this();
    service_.Overlay().Open(request_.format,
                            {.clicked = [self] { self->Raise(&FullScreen::OnClicked); },
                             .watched = [self] { self->Raise(&FullScreen::onRewardEarned_); },
                             .closed =
                                 [self] {
                                   self->isOnScreen_ = false;
                                   self->Raise(&FullScreen::OnClosed);
                                 }});
    Raise(&FullScreen::OnOpened);
    Raise(&FullScreen::OnImpression);
    service_.Later([self] { self->OnPaid(self->service_.earnings); });
  }

  void Destroy() override {
    isSpent_ = true;
    // Close acts on whichever ad is open, so only the one on the screen may call it. Its closed
    // callback clears isOnScreen_, and OnClosed still follows.
    if (isOnScreen_) service_.Overlay().Close();
  }

 private:
  std::optional<std::string> Obstacle() const {
    if (isSpent_) return "the ad is used up";
    if (service_.failingShows.contains(request_.format)) return "the ad is broken";
    if (service_.Overlay().IsOpen()) return "another ad is on the screen";
    return std::nullopt;
  }

  // The member is read on delivery, so a handler assigned after the event but before it is raised
  // is the one called.
  void Raise(Callback<> FullScreen::*notification) {
    service_.Later([self = shared_from_this(), notification] { ((*self).*notification)(); });
  }

  StandInAds& service_;
  Request request_;
  Callback<> onRewardEarned_;
  bool isSpent_ = false;
  bool isOnScreen_ = false;
};

class StandInAds::Native : public NativeAd, public std::enable_shared_from_this<Native> {
 public:
  explicit Native(StandInAds& service) : service_(service) { service_.Overlay().FillIn(*this); }

  // It pays once every part has its place.
  void Register(Part part, Object&) override {
    // A repeated part erases nothing and returns, so the last of the five parts to arrive triggers
    // the payment, and only once.
    if (missing_.erase(part) == 0 || !missing_.empty()) return;
    service_.Later([self = shared_from_this()] { self->OnPaid(self->service_.earnings); });
  }

 private:
  StandInAds& service_;
  std::set<Part> missing_{Part::Icon, Part::ChoicesLogo, Part::Headline, Part::CallToAction,
                          Part::Advertiser};
};

class StandInAds::NativeLoader : public NativeAdLoader {
 public:
  NativeLoader(StandInAds& service, std::string unit) : service_(service), unit_(std::move(unit)) {}

  void Load() override {
    // Copies the handler now and does not hold the loader: OnLoaded must be set before Load, and
    // the loader may go before the load ends.
    service_.Fetch({AdFormat::Native, unit_}, [&service = service_, onLoaded = OnLoaded](const auto& error) {
      if (!error && onLoaded) onLoaded(std::make_shared<Native>(service));
    });
  }

 private:
  StandInAds& service_;
  std::string unit_;
};

void StandInAds::Initialise(Callback<> onComplete) { Later(onComplete); }

std::shared_ptr<BannerAd> StandInAds::CreateBanner(std::string unit) {
  return std::make_shared<Banner>(*this, std::move(unit));
}

void StandInAds::LoadFullScreen(AdFormat format, std::string unit, Callback<const AdLoadResult&> onComplete) {
  const Request request{format, std::move(unit)};
  Fetch(request, [this, request, onComplete](const auto& error) {
    onComplete({error ? nullptr : std::make_shared<FullScreen>(*this, request), error});
  });
}

std::shared_ptr<NativeAdLoader> StandInAds::CreateNativeLoader(std::string unit) {
  return std::make_shared<NativeLoader>(*this, std::move(unit));
}

void StandInAds::BeginFrame() {
  // The queue is emptied first, so what a callback adds waits for the next frame and does not
  // disturb the loop. With entries due at 10 and 50 and the time at 20, the first is raised and
  // the second queued again.
  for (Notification& notification : std::exchange(pending_, {})) {
    if (notification.due <= Time::RealNow()) {
      Guarded(notification.raise);
    } else {
      pending_.push_back(std::move(notification));
    }
  }
  if (overlay_) Guarded([&] { overlay_->BeginFrame(); });
}

void StandInAds::Later(std::function<void()> raise, double seconds) {
  pending_.push_back({Time::RealNow() + ToTicks(seconds), std::move(raise)});
}

void StandInAds::Fetch(Request request, std::function<void(std::optional<std::string>)> finish) {
  // Settled at the time of asking: a change to failingLoads or to the connection during
  // loadSeconds alters nothing. Being offline overrides the other reason.
  std::optional<std::string> error;
  if (failingLoads.contains(request.format)) error = "no ad to be had";
  if (Platform::Current().network->Reach() == Reachability::None) error = "no connection";
  requested.push_back(std::move(request));
  Later([finish, error] { finish(error); }, loadSeconds);
}

AdOverlay& StandInAds::Overlay() {
  if (!overlay_) {
    Object& object = Template(kOverlayTemplate).Build();
    object.KeepAcrossScenes();
    object.Wake();
    overlay_ = object.Get<AdOverlay>();
  }
  return *overlay_;
}

}  // namespace Engine

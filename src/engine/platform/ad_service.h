// What the game needs of an ad network. Every notification comes at the start of a later frame, on the main
// thread, and never from inside the call that caused it. Ads must not outlive their service.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace Engine {

class Object;
struct Bitmap;

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };

struct AdValue {
  int64_t micros = 0;  // millionths of the currency
  std::string currency;
};

// Of the standard size, at the bottom of the screen. A load that fails says nothing.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  Callback<> OnLoaded;
};

// Can be shown once, and a show ends in either OnClosed or OnFailedToOpen. While it is on the screen, game
// time stands still and the game sees nothing of the pointer.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  // Only a rewarded ad ever earns a reward.
  virtual void Show(Callback<> onRewardEarned = nullptr) = 0;
  // Closes it if it is on the screen.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  Callback<const AdValue&> OnPaid;
  Callback<> OnImpression;
  Callback<> OnClicked;
  Callback<> OnOpened;
  Callback<> OnClosed;
  Callback<const std::string&> OnFailedToOpen;
};

struct AdLoadResult {
  std::shared_ptr<FullScreenAd> ad;
  std::optional<std::string> error;
};

// The makings of an ad that the game lays out itself.
class NativeAd {
 public:
  enum class Part { Icon, ChoicesLogo, Headline, CallToAction, Advertiser };

  virtual ~NativeAd() = default;

  // Tells the network which object shows a part.
  virtual void Register(Part part, Object& shownBy) = 0;

  std::shared_ptr<const Bitmap> icon, choicesLogo;
  std::string headline, callToAction, advertiser;
  Callback<const std::optional<AdValue>&> OnPaid;
};

// A load that fails says nothing. The loader need not be kept while it loads.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  virtual void Load() = 0;

  Callback<std::shared_ptr<NativeAd>> OnLoaded;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialise(Callback<> onComplete) = 0;
  virtual std::shared_ptr<BannerAd> CreateBanner(std::string unit) = 0;
  virtual void LoadFullScreen(AdFormat format, std::string unit,
                              Callback<const AdLoadResult&> onComplete) = 0;
  virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(std::string unit) = 0;

  // Raises the notifications that are due. The runtime calls this before the game sees the frame's input.
  virtual void BeginFrame() = 0;
};

}  // namespace Engine

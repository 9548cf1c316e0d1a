// What the player sees of the stand-in's ads. It lies over the game as another program's window would: it
// gets the pointer before the game does, so it needs no event system, and nothing beneath it can be touched.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/picture.h"
#include "engine/platform/ad_service.h"

namespace Engine {

class Text;

class AdOverlay : public Component {
 public:
  struct Listener {
    std::function<void()> clicked;
    std::function<void()> watched;  // a rewarded ad's countdown has run out
    std::function<void()> closed;
  };

  static void Describe(Schema<AdOverlay>& schema);

  // One banner at a time. Its strip shows even before it has loaded, so that replacing it makes no gap.
  void AddBanner();
  void ShowBanner();
  void RemoveBanner();

  // One full-screen ad at a time.
  void Open(AdFormat format, Listener listener);
  void Close();
  bool IsOpen() const { return listener_.has_value(); }

  void FillIn(NativeAd& ad) const;

  void BeginFrame();

 private:
  void CountDown();
  void TakeTaps();
  Object* TargetAt(Vec2 screenPoint) const;

  Ref<Object> strip_, banner_;
  Ref<Object> fullScreen_, interstitial_, rewarded_, appOpen_, close_, earned_;
  Ref<Text> countdown_;
  float rewardSeconds_ = 5;
  Picture nativeIcon_, nativeChoicesLogo_;
  std::string nativeHeadline_, nativeCallToAction_, nativeAdvertiser_;

  std::optional<Listener> listener_;
  std::optional<Ticks> rewardDue_;
  Ref<Object> pressed_;
};

}  // namespace Engine

/*
 * Shows the banner and the full-screen ad on top of the game. Open stores a listener and holds
 * game time, BeginFrame then drives the countdown and the taps, and Close releases time and
 * reports back. A stored listener_ is what makes an ad count as open, so Open sets it before
 * CountDown may call it, and Close must only be called on an open ad.
 */
#include "engine/platform/stand_in/ad_overlay.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float kNativePictureSize = 192;

std::shared_ptr<const Bitmap> OnWhite(const Picture& picture) {
  const Box bounds = picture.Bounds();
  return std::make_shared<Bitmap>(PaintOffscreen(bounds, Vec2(kNativePictureSize), [&](Painter& painter) {
    painter.Fill(bounds, {}, Color());
    painter.Draw(picture, {});
  }));
}

}  // namespace

void AdOverlay::Describe(Schema<AdOverlay>& schema) {
  schema.Field("strip", &AdOverlay::strip_);
  schema.Field("banner", &AdOverlay::banner_);
  schema.Field("fullScreen", &AdOverlay::fullScreen_);
  schema.Field("interstitial", &AdOverlay::interstitial_);
  schema.Field("rewarded", &AdOverlay::rewarded_);
  schema.Field("appOpen", &AdOverlay::appOpen_);
  schema.Field("close", &AdOverlay::close_);
  schema.Field("earned", &AdOverlay::earned_);
  schema.Field("countdown", &AdOverlay::countdown_);
  schema.Field("rewardSeconds", &AdOverlay::rewardSeconds_);
  schema.Field("nativeIcon", &AdOverlay::nativeIcon_);
  schema.Field("nativeChoicesLogo", &AdOverlay::nativeChoicesLogo_);
  schema.Field("nativeHeadline", &AdOverlay::nativeHeadline_);
  schema.Field("nativeCallToAction", &AdOverlay::nativeCallToAction_);
  schema.Field("nativeAdvertiser", &AdOverlay::nativeAdvertiser_);
}

void AdOverlay::AddBanner() { strip_->SetActive(true); }

void AdOverlay::ShowBanner() { banner_->SetActive(true); }

void AdOverlay::RemoveBanner() {
  strip_->SetActive(false);
  banner_->SetActive(false);
}

void AdOverlay::Open(AdFormat format, Listener listener) {
  listener_ = std::move(listener);
  interstitial_->SetActive(format == AdFormat::Interstitial);
  rewarded_->SetActive(format == AdFormat::Rewarded);
  appOpen_->SetActive(format == AdFormat::AppOpen);
  fullScreen_->SetActive(true);
  // Counted in real time, as game time is about to be held. CountDown runs once right here so that
  // the number is correct from the start.
  if (format == AdFormat::Rewarded) rewardDue_ = Time::RealNow() + ToTicks(rewardSeconds_);
  CountDown();
  Time::SetHeld(true);
}

void AdOverlay::Close() {
  fullScreen_->SetActive(false);
  rewardDue_.reset();
  pressed_ = nullptr;
  Time::SetHeld(false);
  // The listener is taken out first, so IsOpen is already false when closed runs. With rewardDue_
  // reset above, an ad closed early does not report watched.
  std::exchange(listener_, std::nullopt)->closed();
}

void AdOverlay::FillIn(NativeAd& ad) const {
  ad.icon = OnWhite(nativeIcon_);
  ad.choicesLogo = OnWhite(nativeChoicesLogo_);
  ad.headline = nativeHeadline_;
  ad.callToAction = nativeCallToAction_;
  ad.advertiser = nativeAdvertiser_;
}

void AdOverlay::BeginFrame() {
  // Comes before the taps, so a reward that falls due in the frame of the closing tap is still
  // reported.
  CountDown();
  TakeTaps();
}

void AdOverlay::CountDown() {
  if (!rewardDue_) return;
  const Ticks left = *rewardDue_ - Time::RealNow();
  // Rounds up to whole seconds: 4.2 seconds left show 5, and 1 stays until the time is up.
  countdown_->text = std::to_string((left + kTicksPerSecond - 1) / kTicksPerSecond);
  countdown_->GetObject().SetActive(left > 0);
  earned_->SetActive(left <= 0);
  if (left > 0) return;
  rewardDue_.reset();
  listener_->watched();
}

void AdOverlay::TakeTaps() {
  Input& input = Input::Current();
  const PointerState pointer = input.ActualPointer();
  Object* target = TargetAt(pointer.position);
  // Asked before a tap can close the ad, so the pointer is withheld in the closing frame too.
  if (IsOpen() || (pointer.wasPressed && target)) input.WithholdPointer();
  if (pointer.wasPressed) pressed_ = target;
  if (!pointer.wasReleased) return;

  // A tap must begin and end on the same target, so a press made before the ad opened does not
  // click it.
  const bool isTap = std::exchange(pressed_, nullptr).Get() == target && !pointer.wasCancelled;
  if (!isTap || !IsOpen()) return;
  if (target == close_.Get()) {
    Close();
  } else {
    listener_->clicked();
  }
}

Object* AdOverlay::TargetAt(Vec2 screenPoint) const {
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  if (IsOpen()) return AreaContains(*close_, point) ? close_.Get() : fullScreen_.Get();
  return strip_->IsShown() && AreaContains(*strip_, point) ? strip_.Get() : nullptr;
}

}  // namespace Engine

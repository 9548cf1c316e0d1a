/*
 * Moves the content by a single offset, whether it is dragged, flung, turned by the wheel or
 * sprung back from an end. During a drag OnDrag sets the offset and OnFrame only measures the
 * speed; afterwards Coast spends that speed, the wheel's remaining distance and any pull past an
 * end.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/schema.h"

namespace Engine {
namespace {

// Lengths are pixels of the layout; a rate is how fast something dies away, a second.
constexpr float kWheelNotch = 220;
constexpr float kFarthestPull = 260;
constexpr float kRestingSpeed = 12;
constexpr float kSpeedThatStopsTaps = 250;
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakeRate = 40;
constexpr float kSpringRate = 14;
constexpr float kSmoothingRate = 24;

// Exponential, so the motion does not depend on the frame rate: two frames of half the length
// leave as much as one whole frame.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// Dies away, and reaches zero in the end.
float Settle(float distance, float seconds) {
  return std::abs(distance) < 0.5f ? 0 : distance * Remaining(kSpringRate, seconds);
}

}  // namespace

void ScrollList::Describe(Schema<ScrollList>& schema) {
  schema.Field("content", &ScrollList::content);
  schema.Field("horizontal", &ScrollList::horizontal);
}

void ScrollList::OnValidate(Validation& validation) const {
  validation.Require(content && GetObject().Find<Rect>(), "a scroll list needs a rect and a content");
}

float ScrollList::Offset() const { return Along(content->AnchoredPosition()); }

void ScrollList::SetOffset(float offset) {
  const Vec2 position = content->AnchoredPosition();
  // A growing offset moves the content left in a horizontal list and up in a vertical one; the
  // other coordinate is kept.
  content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

float ScrollList::Range() const {
  const Vec2 excess = content->Size() - Rect::AreaOf(GetObject()).Size();
  // Content shorter than the window gives zero, which also keeps the limits in Clamped in order.
  return std::max(0.f, horizontal ? excess.x : excess.y);
}

float ScrollList::Clamped(float offset) const { return std::clamp(offset, 0.f, Range()); }

float ScrollList::Along(const InterfaceDrag& drag) const {
  return Along(GetObject().Get<Rect>().ScreenToLocal(drag.position));
}

void ScrollList::Reveal(const Object& item) {
  const Affine toList = GetObject().WorldTransform().Inverse() * item.WorldTransform();
  const Vec2 toMiddle = Rect::AreaOf(GetObject()).Centre() - toList * Rect::AreaOf(item).Centre();
  SetOffset(Clamped(Offset() + Along(toMiddle)));
  velocity_ = wheelDistance_ = 0;
}

void ScrollList::TurnWheel(float notches) {
  if (isDragged_) return;
  // A new notch adds to the distance still to go. From offset 100, a turn of -1 aims at 320 and
  // leaves 220 to go; another before anything moves leaves 440. The aim is held within the range,
  // so the wheel does not pull past an end.
  wheelDistance_ = Clamped(Offset() + wheelDistance_ - notches * kWheelNotch) - Offset();
  velocity_ = 0;
}

bool ScrollList::GrabsAtPress() const { return std::abs(velocity_) > kSpeedThatStopsTaps; }

void ScrollList::OnDragStart(const InterfaceDrag& drag) {
  isDragged_ = true;
  velocity_ = wheelDistance_ = 0;
  lastOffset_ = Offset();
  // Taken from where the press began, so the movement made before the drag was recognised is not
  // lost.
  grip_ = lastOffset_ - Along(InterfaceDrag{drag.pressPosition});
}

void ScrollList::OnDrag(const InterfaceDrag& drag) {
  const float wanted = grip_ + Along(drag);
  const float pull = wanted - Clamped(wanted);
  // Resistance grows with the pull: 260 past an end shows as 130, and no pull ever shows as the
  // full 260.
  SetOffset(Clamped(wanted) + pull * kFarthestPull / (std::abs(pull) + kFarthestPull));
}

void ScrollList::OnFrame() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (!isDragged_) return Coast(seconds);
  // Smooths the measured speed; at 60 frames a second about two thirds of the old value stays each
  // frame. Holding still before letting go lets the speed die away, so the list is not flung.
  velocity_ = Lerp((Offset() - lastOffset_) / seconds, velocity_, Remaining(kSmoothingRate, seconds));
  lastOffset_ = Offset();
}

void ScrollList::Coast(float seconds) {
  const float wheelLeft = Settle(wheelDistance_, seconds);
  const float offset = Offset() + velocity_ * seconds + wheelDistance_ - wheelLeft;
  // What lies past an end is split off, so that it springs back while the rest of the offset
  // stays. There the speed also dies at the much higher brake rate.
  const float pull = std::clamp(offset - Clamped(offset), -kFarthestPull, kFarthestPull);
  wheelDistance_ = wheelLeft;
  velocity_ *= Remaining(pull == 0 ? kFrictionRate : kBrakeRate, seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  const float settled = Clamped(offset) + Settle(pull, seconds);
  if (settled != Offset()) SetOffset(settled);
}

}  // namespace Engine

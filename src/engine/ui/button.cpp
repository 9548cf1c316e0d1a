/*
 * Keeps a press depth between 0 and 1 that follows the held flag frame by frame. Squeeze and Tint
 * derive the look from that depth on request, and a tap reaches the handlers whatever the depth
 * is.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/changes.h"
#include "engine/core/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.92f, 0.91f, 0.94f};
constexpr Color kSwitchedOffTint{1, 1, 1, 0.6f};

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Field("interactable", &Button::interactable);
  schema.Field("onClick", &Button::onClick);
  schema.Action(
      "SetInteractable", +[](Button& button, bool on) { button.interactable = on; });
}

Affine Button::Squeeze() const {
  if (depth_ == 0) return {};
  const float scale = Lerp(1.f, kPressedScale, depth_);
  const Vec2 centre = GetObject().WorldTransform() * Rect::AreaOf(GetObject()).Centre();
  // The shift keeps the centre in place: at scale 0.94 a centre at x = 100 lands on 94, and 100 *
  // 0.06 brings back the 6.
  return Affine::From(centre * (1 - scale), 0, Vec2(scale));
}

Color Button::Tint() const { return interactable ? Lerp(Color(), kPressedTint, depth_) : kSwitchedOffTint; }

void Button::OnTap() {
  if (!interactable) return;
  onClick();
  OnClick();
}

void Button::OnFrame() {
  const float speed = isHeld_ ? 1 / kPressSeconds : -1 / kRiseSeconds;
  const float depth = std::clamp(depth_ + speed * Time::RealDelta(), 0.f, 1.f);
  // Noted only while the depth moves, so a button at rest causes no change.
  if (depth != depth_) Changes::Note();
  depth_ = depth;
}

// Resets without easing, so that the button is at rest when it is shown again.
void Button::OnDisable() {
  isHeld_ = false;
  depth_ = 0;
}

}  // namespace Engine

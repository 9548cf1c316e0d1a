/*
 * Plays the refusal motions as tweens carried by the owner component. Each motion begins with
 * Stop, so two never add up, and all turning goes through Tilt, which keeps account of the angle
 * it has added.
 */
#include "game/gameplay/goals/recoil.h"

#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"

namespace Game::Scripts::GameCore {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTilt = 12;  // degrees, at the start of the wobble
constexpr float kSwings = 3;
// A thing that has moved farther than this from where the glide put it has been placed by someone else.
constexpr float kMovedByOthers = 0.001f;

float Swing(float seconds) {
  const float share = std::min(seconds / Recoil::kWobble, 1.0f);
  // The swing fades linearly to zero. At a twelfth of the time the sine is 1 and the tilt is 12 *
  // 11/12 = 11 degrees.
  return kTilt * std::sin(share * kSwings * 2 * kPi) * (1 - share);
}

}  // namespace

void Recoil::Tilt(Object& thing, float degrees) {
  // Only the difference is applied, so the thing's own angle survives: at 30 degrees plus a tilt
  // of 5, a new tilt of 10 gives 40.
  thing.localAngle += degrees - angle_;
  angle_ = degrees;
}

void Recoil::Stop(Component& owner, Object& thing) {
  Tween::Kill(owner);
  Tilt(thing, 0);
}

void Recoil::Wobble(Component& owner, Object& thing) {
  Stop(owner, thing);
  Tween::Value(owner, kWobble, [this, &thing](float share) {
    Tilt(thing, Swing(share * kWobble));
  }).With(Ease::Linear);
}

void Recoil::GlideBack(Component& owner, Object& thing, Vec2 to, Place place) {
  Stop(owner, thing);
  const Vec2 from = place.get();
  Tween::Value(
      owner, kWobble,
      [this, &thing, from, to, place = std::move(place), last = from, isGliding = true](float share) mutable {
        const float seconds = share * kWobble;
        if (isGliding && Distance(place.get(), last) > kMovedByOthers) isGliding = false;
        if (isGliding) {
          const float t = std::min(seconds / kGlide, 1.0f);
          // Fast at first, then slowing: half the glide time covers three quarters of the way. At
          // the end `to` is used itself, free of rounding.
          last = t == 1 ? to : Lerp(from, to, 1 - (1 - t) * (1 - t));
          place.set(last);
        }
        Tilt(thing, Swing(seconds));
      })
      .With(Ease::Linear);
}

}  // namespace Game::Scripts::GameCore

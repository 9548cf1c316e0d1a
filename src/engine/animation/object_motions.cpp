#include "engine/animation/object_motions.h"

#include <cmath>
#include <numbers>

#include "engine/animation/opacity.h"
#include "engine/animation/tween.h"

namespace Engine {
namespace {

// Registers with the object schema the motions that event lists can call, and builds them on
// tweens. Swells and shakes apply the change since their last step, while fades drive the object's
// one Opacity, a new fade ending the one before. Swelling holds the product of the swells, for
// SettleSwells to divide out.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFadeSeconds = 0.35f;

// These two go by steps, not from a remembered value, so that overlapping calls leave no trace.
void Shake(Object& object) {
  Tween::Value(object, 0.5f, [&object, last = 0.0f](float t) mutable {
    // Three full swings of less than 9 degrees that die away. At t = 1 the angle is 0, so the
    // steps add up to nothing.
    const float angle = 9 * std::sin(t * 6 * kPi) * (1 - t);
    object.localAngle += angle - std::exchange(last, angle);
  }).With(Ease::Linear);
}

// The share of an object's scale that its swells have applied and not yet taken back.
struct Swelling : Component {
  float factor = 1;
};

void Swell(Object& object, float from, float peak) {
  Swelling* swelling = object.Find<Swelling>();
  if (!swelling) swelling = &object.Add<Swelling>();
  const auto apply = [&object, swelling, from, peak, last = 1.0f](float t) mutable {
    // Begins at `from` and ends at 1. For Pop, with 0.6 and 0.25, t = 0.5 gives 0.8 + 0.25 = 1.05.
    // The comparison drops the sine's rounding error at the end.
    const float factor = Lerp(from, 1.0f, t) + peak * std::sin(t * kPi) * (t < 1);
    object.localScale *= factor / last;
    swelling->factor *= factor / std::exchange(last, factor);
  };
  // Belongs to the Swelling and not to the object, so that SettleSwells can end the swells and
  // leave the object's other tweens alone.
  Tween::Value(*swelling, 0.35f, apply);
}

Tween FadeTo(Object& object, float alpha, float seconds) {
  Opacity& opacity = Opacity::Of(object);
  Tween::Kill(opacity);
  return Tween::Field(opacity, opacity.alpha, alpha, seconds);
}

void FadeIn(Object& object, float seconds) {
  // A hidden object fades in from nothing; one in view goes on from the alpha it has.
  if (!object.IsActive()) Opacity::Of(object).alpha = 0;
  object.SetActive(true);
  FadeTo(object, 1, seconds);
}

void FadeOut(Object& object, float seconds) {
  FadeTo(object, 0, seconds).OnComplete(Bind(&object, [&object] {
    object.SetActive(false);
    // Put back once hidden, so that showing the object by SetActive alone does not bring it up
    // transparent.
    Opacity::Of(object).alpha = 1;
  }));
}

void Pop(Object& object) {
  FadeIn(object, 0.1f);
  Swell(object, 0.6f, 0.25f);
}

void HopTo(Object& object, Object& place, float seconds) {
  const float height = 0.6f + 0.25f * Distance(object.Position(), place.Position());
  Tween::Jump(object, place.Position(), height, seconds).With(Ease::Linear);
}

}  // namespace

void SettleSwells(Object& object) {
  Swelling* swelling = object.Find<Swelling>();
  if (!swelling) return;
  Tween::Kill(*swelling);
  // Takes unfinished swells back: at scale 2.1 with a factor of 1.05 the object returns to 2.
  object.localScale /= std::exchange(swelling->factor, 1.0f);
}

void Bounce(Object& object) { Swell(object, 1, 0.15f); }

void AddObjectMotions(Schema<Object> schema) {
  schema.Action("Pop", Pop);
  schema.Action("Bounce", Bounce);
  schema.Action("Shake", Shake);
  schema.Action("FadeIn", FadeIn);
  schema.Action("FadeOut", FadeOut);
  schema.Action(
      "FadeIn", +[](Object& object) { FadeIn(object, kFadeSeconds); });
  schema.Action(
      "FadeOut", +[](Object& object) { FadeOut(object, kFadeSeconds); });
  schema.Action("HopTo", HopTo);
  schema.Action(
      "GlideTo", +[](Object& object, Object& place, float seconds) {
        Tween::Move(object, place.Position(), seconds).With(Ease::InOutSine);
      });
  schema.Action(
      "MoveBy", +[](Object& object, float x, float y, float seconds) {
        Tween::MoveLocal(object, object.localPosition + Vec2(x, y), seconds).With(Ease::InOutSine);
      });
  schema.Action(
      "TurnTo", +[](Object& object, float degrees, float seconds) {
        Tween::Field(object, object.localAngle, degrees, seconds);
      });
  schema.Action(
      "ScaleTo", +[](Object& object, float scale, float seconds) {
        Tween::Field(object, object.localScale, Vec2(scale), seconds);
      });
}

}  // namespace Engine

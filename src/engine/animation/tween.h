// Changes over game time. A tween starts from the value at the call, goes on while its target is hidden, and
// ends silently with its target. Of two on one value the later wins. One of no length sets the value at once.
//
//   Tween::Move(*bike, goal, 1).With(Ease::Linear).OnComplete(Bind(this, &Race::Arrive));
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace Engine {

class Tween {
 public:
  // `apply` gets the eased share of the way, from 0 to 1, and is called only while `target` exists.
  static Tween Value(Entity& target, float seconds, std::function<void(float)> apply);
  // Changes a member of `target`.
  template <class T>
  static Tween Field(Entity& target, T& member, T to, float seconds) {
    return Value(target, seconds,
                 [&member, from = member, to](float t) { member = t == 1 ? to : Lerp(from, to, t); });
  }
  // The alpha of a component's `color`.
  template <class Coloured>
  static Tween Fade(Coloured& target, float alpha, float seconds) {
    return Field(target, target.color.a, alpha, seconds);
  }

  static Tween Move(Object& object, Vec2 world, float seconds);
  static Tween MoveX(Object& object, float worldX, float seconds);
  static Tween MoveY(Object& object, float worldY, float seconds);
  static Tween MoveLocal(Object& object, Vec2 local, float seconds);
  static Tween MoveLocalY(Object& object, float localY, float seconds);
  // One arc that rises `height` above the straight way.
  static Tween Jump(Object& object, Vec2 world, float height, float seconds);
  // To that angle in the world, the shorter way round.
  static Tween Rotate(Object& object, float degrees, float seconds);

  // Stops the tweens of that very object or component where they are, without their completions.
  static void Kill(const Entity& target);

  // Out-quad unless set.
  Tween With(Ease ease) const;
  // Runs in the frame in which a wait of the same length would end, before that wait.
  Tween OnComplete(Callback<> action) const;

  // Called by the runtime alone.
  static void StepAll();

 private:
  struct State;

  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace Engine

// The small motions with which a thing says no: it wobbles where it stands, or glides back to its place
// wobbling. A press on the thing, or anyone else placing it, ends them at once.
#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

class Recoil {
 public:
  // Reads and sets the thing's place in the space in which it keeps its resting place.
  struct Place {
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
  };

  // `owner` carries the tweens, so that Stop ends these and no other.
  void Wobble(Component& owner, Object& thing);
  // From where the thing is to `to`. A glide of no length places it at once.
  void GlideBack(Component& owner, Object& thing, Vec2 to, Place place);
  // Leaves the thing where it is now, upright.
  void Stop(Component& owner, Object& thing);

  // In seconds: the glide, and the wobble that outlasts it.
  static constexpr float kGlide = 0.4f, kWobble = 0.7f;

 private:
  void Tilt(Object& thing, float degrees);

  // What the wobble has added to the thing's own angle.
  float angle_ = 0;
};

}  // namespace Game::Scripts::GameCore

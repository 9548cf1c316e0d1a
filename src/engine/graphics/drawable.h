// The bases of components that are seen. Objects are drawn in the draw order, and the enabled Drawables of
// one object in the order in which they were added.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class Painter;
struct DrawState;

class Drawable : public Component {
 public:
  Drawable() { SetRole(Role::Drawable); }

  // Called every frame, after the late steps. It must not change the scene.
  virtual void Draw(Painter& painter) = 0;
  // Called when scenes have changed, on hidden objects too, for Painter::Preload: an object's Drawables
  // before those of the objects below it.
  virtual void Preload(Painter&) {}
};

// While enabled, fades or clips everything that its object and the objects below it draw.
class DrawGroup : public Component {
 public:
  DrawGroup() { SetRole(Role::DrawGroup); }

  // `state` holds what the groups farther up have done: multiply its alpha, or call its ClipTo.
  virtual void Restrict(DrawState& state) const = 0;
};

}  // namespace Engine

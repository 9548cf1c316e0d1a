// Fades an object together with everything below it. Animation adds one where it needs it.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"

namespace Engine {

class Opacity : public DrawGroup {
 public:
  static Opacity& Of(Object& object) {
    Opacity* own = object.Find<Opacity>();
    return own ? *own : object.Add<Opacity>();
  }

  void Restrict(DrawState& state) const override { state.alpha *= alpha * animatedAlpha; }

  float alpha = 1;
  float animatedAlpha = 1;  // an animator's share
};

}  // namespace Engine

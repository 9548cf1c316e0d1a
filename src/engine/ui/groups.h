// Components that act on everything at and below their object.
#pragma once

#include "engine/graphics/drawable.h"

namespace Engine {

// Fades its branch, sprites and skeletons of the world included.
class CanvasGroup : public DrawGroup {
 public:
  static void Describe(Schema<CanvasGroup>& schema);
  void Restrict(DrawState& state) const override;

  float alpha = 1;
  // When false the pointer passes through the whole branch. The alpha has no say in that.
  bool catchesPointer = true;
};

// Hides what its branch draws outside its rectangle, from the eye and from the pointer.
class Mask : public DrawGroup {
 public:
  void Restrict(DrawState& state) const override;
};

}  // namespace Engine

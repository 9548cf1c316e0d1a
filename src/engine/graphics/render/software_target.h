// Turns draw lists into pixels on the processor, redrawing only where a list differs from the one before.
#pragma once

#include <vector>

#include "engine/graphics/render/quad.h"

namespace Engine {

class SoftwareTarget {
 public:
  // Returns the areas that were drawn anew: none if nothing has changed.
  std::vector<Box> Draw(const DrawList& list, Vec2 size);
  const Bitmap& Pixels() const { return pixels_; }

 private:
  void DrawArea(const DrawList& list, const Box& area);

  Bitmap pixels_;
  DrawList shown_;
};

}  // namespace Engine

// Chooses the resolution at which something is rasterised. At rest that is exactly the one at which it is
// drawn; while it grows or shrinks, the last raster is stretched for as long as that cannot be seen.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

class RasterScale {
 public:
  // Call once for each frame drawn. Returns pixels per local unit.
  float Follow(const Affine& toWorld, float pixelsPerWorldUnit) {
    const float drawn = std::max(toWorld.Scale().x, toWorld.Scale().y) * pixelsPerWorldUnit;
    const bool changing = !Within(drawn, lastDrawn_, 1.0001f);
    if (!Within(drawn, chosen_, changing ? 1.2f : 1.0001f)) chosen_ = drawn;
    lastDrawn_ = drawn;
    return chosen_;
  }

 private:
  static bool Within(float a, float b, float ratio) { return a <= b * ratio && b <= a * ratio; }

  float lastDrawn_ = 0, chosen_ = 0;
};

}  // namespace Engine

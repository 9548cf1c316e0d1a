// One entry of the draw list: a piece of a bitmap, or a plain colour, laid on a parallelogram of the target.
// Targets and bitmaps count pixels from their top left.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace Engine {

struct Quad {
  bool Upright() const { return place.x.y == 0 && place.y.x == 0; }
  // Whether nothing behind it shows through within `area`.
  bool Covers(const Box& area) const {
    return opaque && tint >> 24 == 0xFF && Upright() && pixels.Intersection(area) == area;
  }
  friend bool operator==(const Quad&, const Quad&) = default;

  // Null for a plain colour, which is always upright.
  std::shared_ptr<const Bitmap> bitmap;
  Box source;
  // Takes the unit square, which stands for `source`, to the target. It owns the pixels whose centres it
  // holds.
  Affine place;
  // The whole pixels that it may touch, after clipping.
  Box pixels;
  Pixel tint = 0;
  bool opaque = false;
};

using DrawList = std::vector<Quad>;

// Shows where nothing is drawn, and in the side bars.
inline constexpr Pixel kBackground = 0xFF3B2B4A;

// The frontmost quad that covers `area`, or the end of the list.
inline DrawList::const_iterator FindCover(const DrawList& list, const Box& area) {
  for (auto quad = list.end(); quad != list.begin();) {
    if ((--quad)->Covers(area)) return quad;
  }
  return list.end();
}

}  // namespace Engine

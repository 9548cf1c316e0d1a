// The shape of panels and buttons: a box with round corners, standing on a darker lip. Lengths are pixels.
#pragma once

#include <compare>
#include <memory>

#include "engine/graphics/bitmap.h"

namespace Engine {

struct RoundedBox {
  int width = 0, height = 0;
  float radius = 0, lip = 0;
  Pixel faceColor = 0, lipColor = 0;

  // With a clear rim of one pixel, which keeps its edges smooth when it is turned. Equal boxes share one
  // bitmap for as long as someone holds it.
  std::shared_ptr<const Bitmap> Rasterise() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the comparison that it generates.
  friend auto operator<=>(const RoundedBox&, const RoundedBox&) = default;
};

}  // namespace Engine

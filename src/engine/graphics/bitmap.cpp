/*
 * Clamps a colour to 0..1 and packs it premultiplied: white at alpha 0.5 becomes 0x80808080, since
 * 127.5 rounds to 128.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto channel = [&](float c) {
    return static_cast<Pixel>(std::lround(std::clamp(c, 0.f, 1.f) * alpha * 255));
  };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

}  // namespace Engine

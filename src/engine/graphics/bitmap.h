// Pixels in memory, top row first, each 0xAARRGGBB with the colour already multiplied by the alpha, which is
// what keeps filtered edges free of dark fringes. Once given to a Painter a bitmap must not change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

using Pixel = std::uint32_t;

// Premultiplies.
Pixel ToPixel(Color color);

// Multiplies all four channels by `amount` / 256.
inline Pixel Faded(Pixel pixel, std::uint32_t amount) {
  return ((pixel & 0xFF00FF) * amount >> 8 & 0xFF00FF) | ((pixel >> 8 & 0xFF00FF) * amount & 0xFF00FF00);
}

inline Pixel Over(Pixel front, Pixel back) { return front + Faded(back, 256 - (front >> 24)); }

// From 0xAARRGGBB with a straight alpha, as libraries deliver it.
inline Pixel Premultiplied(std::uint32_t straight) {
  const std::uint32_t alpha = straight >> 24;
  return alpha << 24 | Faded(straight & 0xFFFFFF, alpha + 1);
}

// And back.
inline std::uint32_t Straight(Pixel pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * 255 / alpha << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  Vec2 Size() const { return Vec2(width, height); }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Engine

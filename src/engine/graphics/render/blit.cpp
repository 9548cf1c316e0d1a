/*
 * Blends one quad into a bitmap on the CPU, row by row. Blit cuts the quad to the drawn area, then
 * fills a plain colour, reads the bitmap directly where source and target pixels line up, and
 * leaves the rest to BlitFiltered. That maps target pixels back into the bitmap, samples each row
 * into a buffer and hands it to BlendRow, which applies the tint.
 */
#include "engine/graphics/render/blit.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF;
// Positions in a bitmap are stepped in 16.16 fixed point.
constexpr double kOne = 65536;

// Works on two channels at once, each with eight spare bits above it. The weights add up to 256,
// so a sum is at most 255 * 256 and cannot spill into its neighbour. With a share of 64, channels
// 200 and 100 give (200 * 192 + 100 * 64) >> 8 = 175.
Pixel Mix(Pixel a, Pixel b, std::uint32_t share) {
  const std::uint32_t rest = 256 - share;
  return (((a & 0xFF00FF) * rest + (b & 0xFF00FF) * share) >> 8 & 0xFF00FF) |
         (((a >> 8 & 0xFF00FF) * rest + (b >> 8 & 0xFF00FF) * share) & 0xFF00FF00);
}

void BlendRow(const Pixel* from, int count, Pixel tint, Pixel* to) {
  if (tint == kWhite) {
    for (int x = 0; x < count; x++) to[x] = Over(from[x], to[x]);
  } else if (tint == (tint >> 24) * 0x01010101) {
    for (int x = 0; x < count; x++) to[x] = Over(Faded(from[x], (tint >> 24) + 1), to[x]);
  } else {
    for (int x = 0; x < count; x++) {
      const auto channel = [&](int shift) {
        return (from[x] >> shift & 0xFF) * ((tint >> shift & 0xFF) + 1) >> 8 << shift;
      };
      to[x] = Over(channel(24) | channel(16) | channel(8) | channel(0), to[x]);
    }
  }
}

void FillRow(Pixel color, int count, Pixel* to) {
  if (color >> 24 == 0xFF) {
    std::fill_n(to, count, color);
  } else {
    for (int x = 0; x < count; x++) to[x] = Over(color, to[x]);
  }
}

// Filters `count` pixels along a line through the bitmap. Flat art mostly has four equal neighbours.
template <bool kNearEdge>
void SampleRow(const Bitmap& bitmap, glm::ivec2 at, glm::ivec2 step, int count, Pixel* to) {
  const Pixel* pixels = bitmap.pixels.data();
  const int width = bitmap.width, height = bitmap.height;
  for (int x = 0; x < count; x++, at += step) {
    // The shift rounds down, also below zero: -0.5 gives left -1 and right 0, which clamping makes
    // column 0 twice. Without kNearEdge, the caller must see to it that all four neighbours exist.
    int left = at.x >> 16, right = left + 1, top = at.y >> 16, bottom = top + 1;
    if constexpr (kNearEdge) {
      left = std::clamp(left, 0, width - 1), right = std::clamp(right, 0, width - 1);
      top = std::clamp(top, 0, height - 1), bottom = std::clamp(bottom, 0, height - 1);
    }
    const Pixel a = pixels[top * width + left], b = pixels[top * width + right];
    const Pixel c = pixels[bottom * width + left], d = pixels[bottom * width + right];
    const std::uint32_t across = at.x >> 8 & 0xFF, down = at.y >> 8 & 0xFF;
    to[x] = ((a ^ b) | (a ^ c) | (a ^ d)) == 0 ? a : Mix(Mix(a, b, across), Mix(c, d, across), down);
  }
}

// Narrows [first, end) to the x at which start + x * step lies between 0 and 1.
void Narrow(double start, double step, int& first, int& end) {
  if (step == 0) {
    if (start < 0 || start >= 1) end = first;
    return;
  }
  const double a = -start / step, b = (1 - start) / step;
  // Rounding both ends up keeps the range half open: from -0.5 in steps of 0.25 it is [2, 6), as x
  // = 2 lands on 0 and x = 6 on 1. The clamp makes a miss an empty range, not a reversed one.
  const auto bound = [&](double x) { return static_cast<int>(std::ceil(std::clamp<double>(x, first, end))); };
  first = bound(std::min(a, b));
  end = bound(std::max(a, b));
}

void BlitFiltered(const Quad& quad, glm::ivec2 min, glm::ivec2 max, Bitmap& target) {
  const Bitmap& bitmap = *quad.bitmap;
  const glm::dvec2 xAxis = quad.place.x, yAxis = quad.place.y, extent = quad.source.Size();
  const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // How a pixel to the right and a pixel down move through the unit square.
  const glm::dvec2 right = glm::dvec2(yAxis.y, -xAxis.y) / determinant;
  const glm::dvec2 down = glm::dvec2(-yAxis.x, xAxis.x) / determinant;
  const glm::dvec2 corner = 0.5 - glm::dvec2(quad.place.origin);
  using Wide = glm::vec<2, std::int64_t>;
  // A step of 8192 pixels is 2^29 in fixed point, which fits the 32 bits that SampleRow counts in.
  const Wide step(glm::clamp(right * extent, -8192.0, 8192.0) * kOne);
  const auto inside = [&](glm::ivec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x >> 16 < bitmap.width - 1 && at.y >> 16 < bitmap.height - 1;
  };

  // Each thread that draws keeps its own row.
  thread_local std::vector<Pixel> samples;
  samples.resize(max.x - min.x);
  for (int y = min.y; y < max.y; y++) {
    const glm::dvec2 start = right * corner.x + down * (corner.y + y);
    int first = min.x, end = max.x;
    if (!quad.Upright()) {
      Narrow(start.x, right.x, first, end);
      Narrow(start.y, right.y, first, end);
    }
    // Measured at x = 0 and not at the first pixel drawn, so that clipping does not change the
    // rounding. Samples sit at pixel centres, hence the half: 3.5 becomes 3, column 3 unmixed.
    const Wide origin((glm::dvec2(quad.source.min) + start * extent - 0.5) * kOne);
    const auto at = [&](int x) { return glm::ivec2(origin + step * std::int64_t{x}); };
    // Positions move in a straight line, so those with all neighbours in the bitmap form one run.
    // Trimming both ends finds it, and only the rest is clamped.
    int innerFirst = first, innerEnd = end;
    while (innerFirst < end && !inside(at(innerFirst))) innerFirst++;
    while (innerEnd > innerFirst && !inside(at(innerEnd - 1))) innerEnd--;
    Pixel* row = samples.data();
    SampleRow<true>(bitmap, at(first), step, innerFirst - first, row);
    SampleRow<false>(bitmap, at(innerFirst), step, innerEnd - innerFirst, row + (innerFirst - first));
    SampleRow<true>(bitmap, at(innerEnd), step, end - innerEnd, row + (innerEnd - first));
    BlendRow(row, end - first, quad.tint, target.Row(y) + first);
  }
}

}  // namespace

void Blit(const Quad& quad, const Box& area, Bitmap& target) {
  const Box box = quad.pixels.Intersection(area);
  if (box.Empty()) return;
  const glm::ivec2 min(box.min), max(box.max);
  const int count = max.x - min.x;
  if (!quad.bitmap) {
    for (int y = min.y; y < max.y; y++) FillRow(quad.tint, count, target.Row(y) + min.x);
    return;
  }
  const Vec2 shift = quad.source.min - quad.place.origin;
  // With source.min.x at 1 and the origin at 10 the shift is -9, and target column 12 reads column
  // 3. An origin at 10.5 needs the filter.
  const bool pixelForPixel = quad.Upright() && Vec2(quad.place.x.x, quad.place.y.y) == quad.source.Size() &&
                             shift == glm::floor(shift);
  if (!pixelForPixel) return BlitFiltered(quad, min, max, target);
  for (int y = min.y; y < max.y; y++) {
    const Pixel* from = quad.bitmap->Row(y + static_cast<int>(shift.y)) + (min.x + static_cast<int>(shift.x));
    if (quad.opaque && quad.tint == kWhite) {
      std::copy_n(from, count, target.Row(y) + min.x);
    } else {
      BlendRow(from, count, quad.tint, target.Row(y) + min.x);
    }
  }
}

}  // namespace Engine

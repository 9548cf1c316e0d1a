/*
 * Paints a box and its lip pixel by pixel with smoothed edges, and shares the bitmap between equal
 * boxes. Paint mixes the two colours by the coverage that Covered gives, and Rasterise calls it
 * only when no live bitmap exists for the same box.
 */
#include "engine/ui/rounded_box.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>

namespace Engine {
namespace {

// How much of the pixel at `point` lies in a rounded box that reaches from the origin to `size`, of 256.
std::uint32_t Covered(Vec2 point, Vec2 size, float radius) {
  // Measures from an inner box inset by the radius: in a corner by straight distance, elsewhere to
  // the nearer side. Coverage falls from full to none across one pixel, so a point exactly on the
  // edge gets 128.
  const Vec2 beyond = glm::abs(point - size * 0.5f) - size * 0.5f + radius;
  const float distance = beyond.x > 0 && beyond.y > 0 ? Length(beyond) : std::max(beyond.x, beyond.y);
  return static_cast<std::uint32_t>(std::clamp(radius + 0.5f - distance, 0.f, 1.f) * 256);
}

Bitmap Paint(const RoundedBox& box) {
  Bitmap bitmap(box.width + 2, box.height + 2);
  const Vec2 whole(box.width, box.height);
  // The face takes the first rows and the lip is what remains of the whole below it. The radius is
  // limited by the face, the smaller of the two, so that both have the same corners.
  const Vec2 face(whole.x, std::max(whole.y - box.lip, 0.f));
  const float radius = std::min({box.radius, face.x / 2, face.y / 2});
  for (int y = 0; y < box.height; ++y) {
    const float centreY = static_cast<float>(y) + 0.5f;
    Pixel* row = bitmap.Row(y + 1) + 1;
    // Rows clear of the corners and of the lip are face colour from side to side, so they need no
    // coverage.
    if (centreY > radius && centreY < face.y - radius - 1) {
      std::fill_n(row, box.width, box.faceColor);
      continue;
    }
    for (int x = 0; x < box.width; ++x) {
      const Vec2 point(static_cast<float>(x) + 0.5f, centreY);
      const std::uint32_t all = Covered(point, whole, radius);
      // Never more than `all`, or the unsigned subtraction for the lip would wrap round.
      const std::uint32_t onFace = std::min(all, Covered(point, face, radius));
      row[x] = Faded(box.faceColor, onFace) + Faded(box.lipColor, all - onFace);
    }
  }
  return bitmap;
}

}  // namespace

std::shared_ptr<const Bitmap> RoundedBox::Rasterise() const {
  static std::map<RoundedBox, std::weak_ptr<const Bitmap>> shared;
  if (const auto found = shared.find(*this); found != shared.end()) {
    if (auto bitmap = found->second.lock()) return bitmap;
  }
  // Entries hold weak pointers and do not keep bitmaps alive; the dead ones are swept whenever a
  // new bitmap is made.
  std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
  auto bitmap = std::make_shared<const Bitmap>(Paint(*this));
  shared[*this] = bitmap;
  return bitmap;
}

}  // namespace Engine

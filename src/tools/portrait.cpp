/*
 * Paints one picture at the largest scale that fits the wanted size.
 */
#include "tools/portrait.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"

namespace Tools {

using namespace Engine;

Bitmap Portrait(const Picture& picture, Vec2 size) {
  constexpr Color kGround{0.85f, 0.87f, 0.91f}, kPivot{1, 0, 0.4f, 0.6f};
  const Box bounds = picture.Bounds();
  const Vec2 ratio = size / bounds.Size();
  // The smaller ratio fits both ways: 200x100 into 540x960 gives 2.7, so 540x270.
  const float scale = std::min(ratio.x, ratio.y);
  return PaintOffscreen(bounds, glm::max(glm::round(bounds.Size() * scale), 1.f), [&](Painter& painter) {
    painter.Fill(Box::Around(bounds.Centre(), bounds.Size() * 2.f), {}, kGround);
    painter.Draw(picture, {});
    // Divided by the scale, the arms stay 7 pixels long and 1 thick.
    for (const Vec2 arm : {Vec2(7, 1), Vec2(1, 7)})
      painter.Fill(Box::Around(Vec2(0), arm / scale), {}, kPivot);
  });
}

}  // namespace Tools

/*
 * Holds the screen's size and cutouts, which Resize sets together; SafeArea works out its band
 * from both at each call.
 */
#include "engine/graphics/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"

namespace Engine::Screen {
namespace {

Vec2 size = kDefaultSize;
std::vector<Box> notches;

}  // namespace

Vec2 Size() { return size; }

Box SafeArea() {
  Box area{Vec2(0), size};
  for (const Box& notch : notches) {
    // The notch's centre picks the edge: at height 960, one from 900 to 960 lowers the top to 900.
    if (notch.Centre().y > size.y / 2) {
      area.max.y = std::min(area.max.y, notch.min.y);
    } else {
      area.min.y = std::max(area.min.y, notch.max.y);
    }
  }
  return area;
}

const std::vector<Box>& Cutouts() { return notches; }

void Resize(Vec2 windowSize, std::vector<Box> cutouts) {
  const float height = std::max(windowSize.y, 1.f);
  // At height 960 and 9:16 this is 540.
  const float widest = std::round(height * Camera::kFullView.x / Camera::kFullView.y);
  size = {std::clamp(windowSize.x, 1.f, widest), height};
  notches = std::move(cutouts);
}

}  // namespace Engine::Screen

// How carefully the GPU resamples pictures that are turned or off their own size. A picture keeps the level
// at which it was first drawn.
#pragma once

#include "engine/core/run_local.h"

namespace Engine {

struct GraphicsQuality {
  static GraphicsQuality& Current() { return RunLocal<GraphicsQuality>(); }

  // 0 takes the nearest pixel, 1 blends the neighbours, 2 is the best that the renderer has.
  int level = 2;
  int levelCount = 3;
};

}  // namespace Engine

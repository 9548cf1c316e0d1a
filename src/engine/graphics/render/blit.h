// Draws a quad without a GPU. SDL's software renderer puts turned pictures on whole pixels and samples them
// without a filter, which makes a breathing figure shiver; this filters, and keeps positions between pixels.
#pragma once

#include "engine/graphics/render/quad.h"

namespace Engine {

// Touches only the whole pixels of `area`, and gives each the same value whatever the area.
void Blit(const Quad& quad, const Box& area, Bitmap& target);

}  // namespace Engine

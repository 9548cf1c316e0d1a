// The outlines along which a shape's stroke runs, for laying out its dashes.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/art/markup.h"

namespace Engine {

// A run of points; curves come as chords about two units long.
struct Outline {
  std::vector<Vec2> points;
  bool closed = false;
};

// Of a <path>, <rect>, <circle>, <ellipse>, <line>, <polyline> or <polygon>, in its own coordinates, each
// starting where its stroke starts. Fails through `source` for malformed path data.
std::vector<Outline> OutlinesOf(const Markup& source, const Tag& tag);

}  // namespace Engine

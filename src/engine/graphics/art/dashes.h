// Dashed strokes laid out as plain runs of line. The rasteriser strokes the last dash of an outline from
// points that it never measured, which now and then throws a stray line across the whole picture; so a
// dashed shape reaches it as its fill and, apart, a path of the dashes, stroked solid.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/art/outline.h"

namespace Engine {

// Path data of the dashes that `stroke-dasharray` and `stroke-dashoffset` lay along the outlines, the pattern
// starting afresh on each. Dashes of no length are left out. Empty if the pattern draws the stroke solid.
std::optional<std::string> Dashes(const std::vector<Outline>& outlines, std::vector<float> pattern,
                                  float offset);

}  // namespace Engine

// Turns a symbol into the plain SVG that the rasteriser understands: every <use> copied in, every paint a
// colour, and opacities multiplied down to the shapes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/art/palette.h"

namespace Engine {

struct FlatArt {
  // Elements in the symbol's own coordinates.
  std::string body;
  // The paints that have a say in it.
  PaintNames paints;
  // A symbol of each other sheet that it copies art from, which keeps that sheet.
  std::vector<std::shared_ptr<const Symbol>> borrowed;
};

// Throws, with file and line, for what cannot be drawn.
FlatArt Flatten(const Symbol& symbol, const Paints& paints);

}  // namespace Engine

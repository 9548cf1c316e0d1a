// Breaks a text into lines and shrinks it until it fits its box. The result does not depend on the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/text_fonts.h"

namespace Engine {

struct TextStyle {
  float size = 52;
  float smallest = 0.5f;  // how far the text may shrink, as a share of `size`
  FontWeight weight = FontWeight::Bold;
  Vec2 align{0.5f};  // (0, 0) is the bottom left of the box, (1, 1) its top right
  bool wrap = true;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// How well a text suits its box and the fonts.
struct TextFit {
  float scale = 1;          // the share of the wanted size that was left after shrinking
  bool overflowed = false;  // it sticks out even at its smallest
  bool missingGlyph = false;
};

struct TextLayout {
  struct Line {
    std::string text;
    Vec2 start;  // on the baseline
    float length;
  };

  std::vector<Line> lines;
  float size = 0;
  FontWeight weight = FontWeight::Bold;
  Box bounds;  // around the lines; accents may reach a little beyond
  TextFit fit;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& box);

struct TextRaster {
  // White, to be tinted.
  std::shared_ptr<const Bitmap> ToBitmap() const;

  Coverage coverage;
  Box bounds;  // what the pixels cover, in the units of the layout
};

TextRaster RasteriseText(const TextLayout& layout, float pixelsPerUnit);

}  // namespace Engine

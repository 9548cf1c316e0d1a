#include "engine/graphics/paints.h"

#include <algorithm>

#include "engine/scene/codec.h"

namespace Engine {

void ReadPlain(const Value& value, Paints& out) {
  out.clear();
  for (const Value& entry : value.Entries()) ReadPlain(entry, out[entry.key]);
}

Color Darker(Color color) {
  // Bright channels lose least, so a shade is richer than its colour and not just greyer.
  const auto shade = [](float c) { return c - 0.4f * c * (1.15f - c); };
  // Whites and pale greys have no hue to enrich: they lean towards the violet of the ink.
  const auto [low, high] = std::minmax({color.r, color.g, color.b});
  const float pale = std::max(0.f, 1 - (high - low) * 8) * low * low;
  return {shade(color.r) - 0.04f * pale, shade(color.g) - 0.055f * pale, shade(color.b), color.a};
}

Color Lighter(Color color) {
  const auto light = [](float c) { return std::min(1.f, c + 0.055f + 0.08f * (1 - c)); };
  return {light(color.r), light(color.g), light(color.b), color.a};
}

}  // namespace Engine

// The game's fonts: Nunito, and Noto for the scripts that it lacks. Each is opened when first needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontWeight { Bold, ExtraBold };

// A code such as "ja"; every run starts with "en". It chooses the forms of Han characters and the rules for
// breaking lines.
void SetTextLanguage(std::string_view code);
const std::string& TextLanguage();

// How much ink each pixel holds, rows from the top.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> ink;
};

namespace Fonts {

// The length of one line, in multiples of the font size.
float Measure(std::string_view line, FontWeight weight);
bool HaveGlyphsFor(std::string_view text);
// Adds one line, starting at `x` on the row `baseline`. `size` is in pixels.
void Draw(std::string_view line, FontWeight weight, float size, float x, int baseline, Coverage& target);

}  // namespace Fonts
}  // namespace Engine

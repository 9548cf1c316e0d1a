// Colours as "#RRGGBB" and as 0xRRGGBB. A text that is not hexadecimal throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/prelude.h"

namespace Corvel::Utils::Utils {

struct ByteColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The "#" is optional. A short text is padded on the left: "F80" is "000F80".
Color HexToColor(std::string hex, std::uint8_t alpha);
std::string ColorToHex(ByteColor color);
int HexToInt(std::string hex);
Color IntToColor(int rgb);
int ColorToInt(Color color);

}  // namespace Corvel::Utils::Utils

/*
 * Converts between colours, hexadecimal text and packed integers, with the text form as the common
 * step: both integer conversions go through it.
 */
#include "game/foundation/utils/color.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/parse_int.h"

namespace Corvel::Utils::Utils {
namespace {

// Goes by length alone, so "#FF8000" becomes "FF8000" while the two-digit pieces from HexToColor
// pass unchanged.
void DropHash(std::string& hex) {
  if (hex.size() == 7) hex.erase(0, 1);
}

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the cast in range. With the default rounding mode 0.5 becomes 127.5 and
  // then 128.
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

Color HexToColor(std::string hex, std::uint8_t alpha) {
  DropHash(hex);
  if (hex.size() < 6) hex.insert(0, 6 - hex.size(), '0');
  const auto channel = [&](size_t at) { return static_cast<float>(HexToInt(hex.substr(at, 2))) / 255; };
  return {channel(0), channel(2), channel(4), static_cast<float>(alpha) / 255};
}

std::string ColorToHex(ByteColor color) {
  return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

int HexToInt(std::string hex) {
  DropHash(hex);
  return ParseInt(hex, 16);
}

// Padding to six digits makes 0xFF "#0000FF", whose seven characters are what DropHash expects.
Color IntToColor(int rgb) { return HexToColor(fmt::format("#{:06X}", static_cast<unsigned>(rgb)), 255); }

// Alpha is dropped, since ColorToHex writes three channels.
int ColorToInt(Color color) {
  return HexToInt(ColorToHex({ToByte(color.r), ToByte(color.g), ToByte(color.b)}));
}

}  // namespace Corvel::Utils::Utils

// Wrapping, clamping and packing of numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace MathExtentions {

// Wraps into [min, max]; a reversed range gives `min`.
int Repeat(int value, int min, int max);
// Wraps into [min, max); an empty or reversed range gives `min`.
float Repeat(float value, float min, float max);

inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
inline float Clamp(float value, float min = 0, float max = 1) {
  return value < min ? min : std::min(value, max);
}
inline float AbsClamp(float value, float min = 0, float max = 1) { return Clamp(Abs(value), min, max); }
// A half goes to the even neighbour.
inline int ToInt(float value) { return static_cast<int>(std::lrint(value)); }

// Packs [-1, 1] into a byte, and back. Values outside stop at 0 and 255.
inline std::uint8_t ToByte01(float value) {
  return static_cast<std::uint8_t>(Clamp(128 * (value + 1), 0, 255));
}
inline float ToFloat01(std::uint8_t byte) { return static_cast<float>(byte - 128) / 128; }

}  // namespace MathExtentions

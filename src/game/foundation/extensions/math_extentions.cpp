/*
 * Wraps a value by the remainder of its distance from `min`, moving a negative remainder up by one
 * period.
 */
#include "game/foundation/extensions/math_extentions.h"

namespace MathExtentions {

int Repeat(int value, int min, int max) {
  if (max < min) return min;
  // Both ends belong to the range: in [1, 3] the period is 3, so 4 gives 1 and 0 gives 3. The
  // 64-bit type keeps a wide range from overflowing.
  const std::int64_t period = std::int64_t{max} - min + 1;
  const std::int64_t offset = (std::int64_t{value} - min) % period;
  return static_cast<int>(min + (offset < 0 ? offset + period : offset));
}

float Repeat(float value, float min, float max) {
  if (max <= min) return min;
  const double period = double{max} - min;
  const double offset = std::fmod(double{value} - min, period);
  const auto wrapped = static_cast<float>(min + (offset < 0 ? offset + period : offset));
  return wrapped < max ? wrapped : min;  // a value a hair below `min` rounds to `max`
}

}  // namespace MathExtentions

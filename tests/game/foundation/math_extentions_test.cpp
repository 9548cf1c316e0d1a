/*
 * Checks the edges of wrapping and rounding numbers: empty or reversed ranges, ranges wider than
 * an int can count, and values halfway between two results.
 */
#include "game/foundation/extensions/math_extentions.h"

#include <gtest/gtest.h>

#include <climits>

namespace MathExtentions {

// Whole ranges include their maximum, so 5 stays 5 in 1 to 5 and 6 becomes 1. Real ones leave it
// out, so 360 becomes 0. An empty or reversed range gives its minimum.
TEST(MathExtentions, RepeatWrapsAndSurvivesEmptyRanges) {
  const struct {
    int value, min, max, wrapped;
  } whole[] = {{5, 1, 5, 5},
               {6, 1, 5, 1},
               {-5, 1, 5, 5},
               {9, 3, 3, 3},
               {9, 3, 2, 3},
               {0, 7, 2, 7},
               {-4, INT_MIN, INT_MAX, -4}};
  for (const auto& c : whole) EXPECT_EQ(Repeat(c.value, c.min, c.max), c.wrapped) << c.value;

  const struct {
    float value, min, max, wrapped;
  } real[] = {{360, 0, 360, 0}, {-90, 0, 360, 270}, {-1e-9f, 0, 360, 0},
              {1e30f, 0, 1, 0}, {5, 2, 2, 2},       {5, 3, 1, 3}};
  // Adding 360 to -1e-9 rounds to 360 itself in a float, and that still has to come out as 0.
  for (const auto& c : real) EXPECT_EQ(Repeat(c.value, c.min, c.max), c.wrapped) << c.value;
}

TEST(MathExtentions, BytesSaturateAndHalvesGoToEven) {
  // The values fit 128 times the number plus 128: 0.5 gives 192, while 1 would give 256 and is
  // held at 255.
  const std::pair<float, int> bytes[] = {{-3, 0}, {-1, 0}, {0, 128}, {0.5f, 192}, {1, 255}, {7, 255}};
  for (const auto& [value, byte] : bytes) EXPECT_EQ(ToByte01(value), byte) << value;
  EXPECT_EQ(ToFloat01(64), -0.5f);
  EXPECT_EQ(ToInt(2.5f), 2);
  EXPECT_EQ(ToInt(-3.5f), -4);
}

}  // namespace MathExtentions

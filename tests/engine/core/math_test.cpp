/*
 * Checks that an affine transform reports its mirroring and that its inverse leads back.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Affine, InverseUndoesAMirroredTurnedTransform) {
  const Affine transform = Affine::From({3, -1}, 90, {-2, 0.5f});
  EXPECT_TRUE(transform.Mirrors());
  // Scaled it is (-2, 1), turned (-1, -2), moved (2, -3).
  EXPECT_LT(Distance(transform * Vec2(1, 2), {2, -3}), 1e-5f);
  EXPECT_LT(Distance(transform.Inverse() * Vec2(2, -3), {1, 2}), 1e-5f);
}

}  // namespace Engine

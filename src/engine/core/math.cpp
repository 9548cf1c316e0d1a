/*
 * Holds the vector, box and transform arithmetic that is not inline in the header.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/common.hpp>

namespace Engine {

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
  const float distance = Distance(from, target);
  // The zero test matters for a negative step, where the division would otherwise be by zero.
  return distance <= step || distance == 0 ? target : Lerp(from, target, step / distance);
}

Box Box::Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

Box Box::Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Box Affine::operator*(const Box& box) const {
  const Vec2 size = box.Size();
  // A 4 by 2 box turned by 90 degrees becomes 2 by 4.
  return Box::Around(*this * box.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  // Needs the inverse's origin still zero, so that the product applies only the inverse axes.
  inverse.origin = -(inverse * origin);
  return inverse;
}

}  // namespace Engine

// Vectors, rectangles, colours and 2D transforms. In the world y points up and angles are degrees,
// counter-clockwise.
#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kDegreesPerRadian = 57.29578f;

float Length(Vec2 vector);
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
// Lands exactly on `target` when it is no farther than `step`.
Vec2 MoveTowards(Vec2 from, Vec2 target, float step);

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// An upright rectangle.
struct Box {
  Vec2 min{0}, max{0};

  static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Box Union(const Box& other) const;
  Box Intersection(const Box& other) const;
  friend bool operator==(const Box&, const Box&) = default;
};

// Takes local points to a parent's space: `x` and `y` are the images of the unit axes.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  // Scales, then turns, then moves. Here, so that a pose of many bones keeps it in registers.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees / kDegreesPerRadian);
    const float sin = std::sin(degrees / kDegreesPerRadian);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  // The smallest upright box around the transformed one.
  Box operator*(const Box& box) const;
  // A transform that has collapsed to a line or a point maps everything back to the origin.
  Affine Inverse() const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  bool Mirrors() const { return Determinant() < 0; }
  Vec2 Scale() const { return {Length(x), Length(y)}; }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace Engine

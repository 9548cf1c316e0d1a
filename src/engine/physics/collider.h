// The shapes by which objects are pressed, found and found to overlap. Nothing here moves anything. Shapes
// are given in the object's own space, and count only while the collider is on and shown.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Engine {

class TypeTable;

class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  // Overlaps are reported for pairs of which at least one is a trigger.
  bool isTrigger = false;
  // Takes presses, so that they do not reach what is behind, even though its object does not handle them.
  bool isBlocker = false;
  Vec2 offset{0};

  // These two tell of the shape in the world, whether or not it counts just now.
  Box Bounds() const;
  bool Contains(Vec2 worldPoint) const;
  bool Touches(const Collider& other) const;

 protected:
  // Every point within `radius` of the convex hull of `corners`.
  struct Piece {
    std::vector<Vec2> corners;
    float radius = 0;
  };

  // Before the offset.
  virtual std::vector<Piece> Pieces() const = 0;

 private:
  void OnFirstFrame() override;
  std::vector<Piece> WorldPieces() const;
  bool Meets(const Piece& worldPiece) const;
};

class BoxCollider final : public Collider {
 public:
  // The least that a finger can be asked to hit.
  static constexpr float kFingerSize = 1.3f;

  static void Describe(Schema<BoxCollider>& schema);

  Vec2 size{1};

 private:
  std::vector<Piece> Pieces() const override;
  void FitToPicture();
};

// Stays round under an uneven scale, taking the larger one.
class CircleCollider final : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  float radius = 0.5f;

 private:
  std::vector<Piece> Pieces() const override { return {{{Vec2(0)}, radius}}; }
};

// Any outline that does not cross itself.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Schema<PolygonCollider>& schema);

  // Throws when the outline encloses nothing.
  void SetOutline(std::vector<Vec2> outline);

 private:
  std::vector<Piece> Pieces() const override { return triangles_; }

  std::vector<Piece> triangles_;
};

// Every collider at the point, front to back.
std::vector<Collider*> CollidersAt(Vec2 worldPoint);

// The three shapes and the shorthand `collider`.
void AddColliderTypes(TypeTable& types);

}  // namespace Engine

/*
 * Reduces every shape to convex pieces with a radius, brings them into the world and compares them
 * by the distance between their hulls. Points, boxes, circles and polygons thus share one test,
 * Meets, which serves presses through CollidersAt and overlaps through Touches. Polygons are cut
 * into triangles once, in SetOutline, since a piece has to be convex.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/draw_order.h"
#include "engine/core/run_local.h"
#include "engine/physics/overlaps.h"

namespace Engine {
namespace {

// Pieces this far apart still meet, so that rounding does not part shapes that share an edge.
constexpr float kTouchingDistance = 1e-5f;

std::vector<b2Vec2> ToLibrary(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> converted;
  converted.reserve(points.size());
  for (const Vec2 point : points) converted.emplace_back(point.x, point.y);
  return converted;
}

// The proxies point into a and b, which must therefore outlive the call to b2Distance. Hulls that
// overlap give 0. The radii are left out here, as Meets adds them.
float DistanceBetweenHulls(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
  const std::vector<b2Vec2> a = ToLibrary(first), b = ToLibrary(second);
  b2DistanceInput input;
  input.proxyA.Set(a.data(), static_cast<int32>(a.size()), 0);
  input.proxyB.Set(b.data(), static_cast<int32>(b.size()), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

void Collider::OnFirstFrame() {
  if (GetObject().Find<OverlapHandler>()) RunLocal<Overlaps>().Watch(*this);
}

std::vector<Collider::Piece> Collider::WorldPieces() const {
  const Affine toWorld = GetObject().WorldTransform();
  std::vector<Piece> pieces = Pieces();
  for (Piece& piece : pieces) {
    // The offset is added before the transform, so it turns and scales with the object.
    for (Vec2& corner : piece.corners) corner = toWorld * (corner + offset);
    piece.radius *= std::max(toWorld.Scale().x, toWorld.Scale().y);
  }
  return pieces;
}

Box Collider::Bounds() const {
  std::optional<Box> bounds;
  for (const Piece& piece : WorldPieces()) {
    for (const Vec2 corner : piece.corners) {
      const Box around = Box::Around(corner, Vec2(2 * piece.radius));
      bounds = bounds ? bounds->Union(around) : around;
    }
  }
  // Without any piece, as for a polygon that was given no outline, the box is empty and lies at
  // the object.
  return bounds.value_or(Box::Around(GetObject().Position(), Vec2(0)));
}

bool Collider::Meets(const Piece& other) const {
  return std::ranges::any_of(WorldPieces(), [&](const Piece& own) {
    return DistanceBetweenHulls(own.corners, other.corners) <= own.radius + other.radius + kTouchingDistance;
  });
}

// A point is a piece with one corner and radius 0.
bool Collider::Contains(Vec2 worldPoint) const { return Meets({{worldPoint}}); }

bool Collider::Touches(const Collider& other) const {
  return IsLive() && other.IsLive() &&
         std::ranges::any_of(other.WorldPieces(), [this](const Piece& piece) { return Meets(piece); });
}

std::vector<Collider::Piece> BoxCollider::Pieces() const {
  const Vec2 half = size * 0.5f;
  return {{{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

// Cuts off one corner after another, each time one that holds no other corner.
void PolygonCollider::SetOutline(std::vector<Vec2> outline) {
  // Twice the signed area, summed over a fan of triangles from the first corner; for a unit square
  // 1 + 1 = 2. Dents cancel out, as their triangles turn the other way. Fewer than three corners
  // leave 0 and throw. A negative sum means clockwise, and the outline is reversed because the
  // tests below expect left turns.
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area == 0) throw std::invalid_argument("the outline encloses nothing");
  if (area < 0) std::ranges::reverse(outline);

  triangles_.clear();
  // Each cut adds one triangle and removes one corner, so four corners give two triangles.
  for (size_t i = 0; outline.size() > 2;) {
    // Every corner left was tried since the last cut and none could go.
    if (i == outline.size()) throw std::invalid_argument("the outline crosses itself");
    const Vec2 a = outline[(i + outline.size() - 1) % outline.size()], b = outline[i],
               c = outline[(i + 1) % outline.size()];
    const auto isInside = [&](Vec2 p) {
      // Corners at the same place as a, b or c do not count, so an outline may touch itself at a
      // corner. One on an edge of the triangle counts as inside.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // A right turn is a dent and has to wait. A corner on a straight line is cut without the
    // inside test, as its triangle has no area.
    if (Turn(a, b, c) < 0 || (Turn(a, b, c) > 0 && std::ranges::any_of(outline, isInside))) {
      ++i;
      continue;
    }
    triangles_.push_back({{a, b, c}});
    // Starts again from the first corner, since a cut may free corners that were passed over.
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(std::exchange(i, 0)));
  }
}

namespace {

// Takes in objects whose colliders are switched off too; FindLive in CollidersAt leaves those out.
struct ShownColliders : ShownSelection {
  ShownColliders()
      : ShownSelection([](const Object& object) { return object.Find<Collider>() != nullptr; }) {}
};

}  // namespace

std::vector<Collider*> CollidersAt(Vec2 worldPoint) {
  const Object::StillScope still;  // nothing moves during the test
  std::vector<Collider*> hits;
  const auto hit = [worldPoint](const Object& object) {
    return std::ranges::any_of(object.FindLive<Collider>(), [worldPoint](const Collider* collider) {
      return collider->Contains(worldPoint);
    });
  };
  // The hit test only says whether an object is touched at all, so its colliders are tested again
  // below to list each that contains the point. One object can therefore appear several times.
  for (const Object* object : FrontToBack(RunLocal<ShownColliders>().Objects(), hit)) {
    std::vector<Collider*> colliders = object->FindLive<Collider>();
    // Of one object's colliders, the later is taken to be in front.
    for (auto next = colliders.rbegin(); next != colliders.rend(); ++next) {
      if ((*next)->Contains(worldPoint)) hits.push_back(*next);
    }
  }
  return hits;
}

}  // namespace Engine

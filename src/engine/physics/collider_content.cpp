// How content writes colliders.
#include <glm/common.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/type_table.h"

namespace Engine {
namespace {

// What the object shows itself or, failing that, what its children show that are not switched off.
std::optional<Box> PictureExtent(const Object& object) {
  std::optional<Box> extent;
  const auto add = [&](const Box& box) { extent = extent ? extent->Union(box) : box; };
  for (const auto& component : object.Components()) {
    if (const std::optional<Box> own = component->Extent()) add(*own);
  }
  // Its own picture settles the matter: children that reach beyond it are not counted.
  if (extent) return extent;
  for (const auto& child : object.Children()) {
    const std::optional<Box> below = child->IsActive() ? PictureExtent(*child) : std::nullopt;
    // A child's box is in the child's own space, so it is brought into this object's space before
    // the union; over nested children this happens level by level.
    if (below) add(child->LocalTransform() * *below);
  }
  return extent;
}

Value ExpandCollider(const Value& written) {
  // Anything but a map is the size of a box: fit becomes BoxCollider with size fit.
  if (!written.IsMap()) return written.Under("size").Under("BoxCollider");
  // Decided by the field that names the shape; with both present, circle wins.
  if (written.Find("circle")) return written.Under("CircleCollider");
  if (written.Find("polygon")) return written.Under("PolygonCollider");
  // The default goes in first, so that a written size replaces it: a map with only trigger true
  // becomes a BoxCollider with size fit and trigger true.
  Value fields = written.Scalar("fit").Under("size");
  fields.Merge(written);
  return fields.Under("BoxCollider");
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("offset", &Collider::offset);
  schema.Field("trigger", &Collider::isTrigger);
  schema.Field("blocker", &Collider::isBlocker);
  schema.Custom("enabled", [](Collider& self, const Value& value, Reader& reader) {
    self.SetEnabled(ReadAs<bool>(value, reader));
  });
  schema.Action("SetEnabled", &Collider::SetEnabled);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Base<Collider>();
  schema.Custom("size", [](BoxCollider& self, const Value& value, Reader& reader) {
    // Put off through the reader, because the picture may come from components and children that
    // are not read yet.
    if (value.text == "fit") return reader.Later(value, [&self] { self.FitToPicture(); });
    Read(value, self.size, reader);
  });
}

void BoxCollider::FitToPicture() {
  const std::optional<Box> extent = PictureExtent(GetObject());
  if (!extent) throw std::invalid_argument("there is no picture for the collider to fit; give its size");
  // Added rather than assigned, so that an offset set before shifts the box from the centre of the
  // picture.
  offset += extent->Centre();
  size = extent->Size();
  const Vec2 scale = glm::abs(GetObject().localScale);
  // The size is in the object's own space, so the finger's size is divided by the scale: at scale
  // 0.5 the least is 1.3 / 0.5 = 2.6, which the object shrinks back to 1.3. Scales of its parents
  // are not counted. The absolute value serves mirrored objects, and a scale of 0 skips the step,
  // as it would divide by zero.
  if (scale.x > 0 && scale.y > 0) size = glm::max(size, kFingerSize / scale);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("circle", &CircleCollider::radius);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  schema.Base<Collider>();
  schema.Custom("polygon", [](PolygonCollider& self, const Value& value, Reader& reader) {
    // The outline itself is not kept; SetOutline turns it into triangles at once, so the whole
    // list is read first.
    self.SetOutline(ReadAs<std::vector<Vec2>>(value, reader));
  });
}

void AddColliderTypes(TypeTable& types) {
  types.Add<BoxCollider>("BoxCollider");
  types.Add<CircleCollider>("CircleCollider");
  types.Add<PolygonCollider>("PolygonCollider");
  types.AddShorthand("collider", ExpandCollider);
}

}  // namespace Engine

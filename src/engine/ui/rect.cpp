/*
 * Works out sizes from the top of the tree down and moves objects along when their anchors move.
 * Size, Area and AnchorBox call each other up the chain of rectangles and depend on anchors,
 * pivots and size deltas, never on positions. FollowAnchors then adds the shift of the anchor
 * point to the object's position. Cached results are checked against era counters, so code that
 * changes anchors, pivot or size must call RectsChanged.
 */
#include "engine/ui/rect.h"

#include "engine/core/changes.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Each box holds the lower left and upper right anchors as shares of the rectangle above. Equal
// corners pin to a point; "top-edge" runs from (0, 1) to (1, 1), so it stretches in width only.
constexpr std::pair<std::string_view, Box> kAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"top-edge", {{0, 1}, {1, 1}}},
    {"bottom-edge", {{0, 0}, {1, 0}}},        {"left-edge", {{0, 0}, {0, 1}}},
    {"right-edge", {{1, 0}, {1, 1}}},         {"fill", {{0, 0}, {1, 1}}},
};

// Counts the changes to any rectangle's anchors, pivot or size. It only grows, across runs too.
uint64_t rectsEra = 1;

}  // namespace

Rect::LayoutEra Rect::CurrentEra() { return {Object::ShapeEra(), rectsEra}; }

void Rect::RectsChanged() {
  ++rectsEra;
  Changes::Note();
}

Box ReadAnchors(const Value& value) {
  for (const auto& [name, anchors] : kAnchors) {
    if (name == value.Text()) return anchors;
  }
  value.Fail("unknown anchor '" + value.text + "'");
}

void Rect::Describe(Schema<Rect>& schema) {
  schema.Custom("anchor",
                [](Rect& rect, const Value& value, Reader&) { rect.anchors_ = ReadAnchors(value); });
  schema.Field("pivot", &Rect::givenPivot_);
  schema.Field("size", &Rect::sizeDelta_);
  schema.Custom("margin", [](Rect& rect, const Value& value, Reader& reader) {
    // Four numbers are left, top, right, bottom: 10, 20, 30, 40 gives (10, 40) at the lower left
    // and (30, 20) at the upper right. Any other form is read as one vector for both corners.
    if (const auto sides = value.List(); sides.size() == 4) {
      rect.marginMin_ = {sides[0].Number(), sides[3].Number()};
      rect.marginMax_ = {sides[2].Number(), sides[1].Number()};
    } else {
      rect.marginMin_ = rect.marginMax_ = ReadAs<Vec2>(value, reader);
    }
  });
}

void Rect::OnLoaded() {
  // The pivot must be settled first, as the margins are shared out by it. With "fill" in a parent
  // 200 wide, margins of 10 left and 30 right and a pivot of 0.5, the size delta falls by 40 and
  // the position by 10, so the rectangle spans 10 to 170.
  pivot_ = givenPivot_.value_or(anchors_.Centre());
  sizeDelta_ -= marginMin_ + marginMax_;
  GetObject().localPosition += marginMin_ - (marginMin_ + marginMax_) * pivot_;
  RectsChanged();
}

Box Rect::AreaOf(const Object& object) {
  const Rect* rect = object.FindAbove<Rect>();
  return rect ? rect->Area() : Box{};
}

const Rect* Rect::Above() const {
  if (aboveEra_ != Object::ShapeEra()) {
    const Object* parent = GetObject().Parent();
    // A rectangle on a canvas object starts afresh, with nothing above it. The search begins at
    // the parent so that it cannot find this rectangle itself.
    above_ = parent && !GetObject().Find<Canvas>() ? parent->FindAbove<Rect>() : nullptr;
    aboveEra_ = Object::ShapeEra();
  }
  return above_;
}

Box Rect::AnchorBox() const {
  const Rect* above = Above();
  const Box area = above ? above->Area() : Box{};
  return {area.min + area.Size() * anchors_.min, area.min + area.Size() * anchors_.max};
}

Vec2 Rect::Size() const {
  // Pinned to a point, the size does not depend on the rectangle above, so the walk up the tree
  // ends here. A stretched one adds: 400 between the anchors and a delta of -40 make 360.
  if (anchors_.min == anchors_.max) return sizeDelta_;
  if (const LayoutEra now = CurrentEra(); sizeEra_ != now) {
    size_ = AnchorBox().Size() + sizeDelta_;
    sizeEra_ = now;
  }
  return size_;
}

Box Rect::Area() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.f - pivot_)};
}

// When the anchors have moved, the object moves with them; when it was given to another parent, it stays.
void Rect::FollowAnchors() {
  // Nothing that places the anchors has changed since, so they are where they were.
  const LayoutEra now = CurrentEra();
  if (isPlaced_ && placedEra_ == now) return;
  const Box anchors = AnchorBox();
  const Vec2 point = anchors.min + anchors.Size() * pivot_;
  const Ref<const Rect> above = Above();
  // Only the shift is added, so a position set by hand is kept: if the anchor point goes from 100
  // to 150, an object at 110 goes to 160. At first placing the old point is zero, which turns an
  // offset from the anchors into a position. Under a new parent the point is merely recorded.
  if ((!isPlaced_ || above == placedIn_) && point != anchorPoint_) {
    GetObject().localPosition += point - anchorPoint_;
    Changes::Note();
  }
  isPlaced_ = true;
  placedIn_ = above;
  anchorPoint_ = point;
  placedEra_ = now;
}

void Rect::ArrangeBranch() {
  // The order does not matter, because anchor points derive from sizes and pivots and not from
  // where other objects were placed.
  for (Rect* rect : GetObject().FindAllBelow<Rect>()) rect->FollowAnchors();
}

void Rect::SetAnchors(const Box& anchors, Vec2 pivot) {
  // Settles a pending change of parent under the old anchors. Otherwise the later call would take
  // the new anchors for part of that change and leave the object unmoved.
  FollowAnchors();
  anchors_ = anchors;
  pivot_ = pivot;
  RectsChanged();
  ArrangeBranch();
}

Vec2 Rect::AnchoredPosition() {
  FollowAnchors();
  return GetObject().localPosition - anchorPoint_;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  FollowAnchors();
  const Vec2 placed = anchorPoint_ + position;
  if (GetObject().localPosition == placed) return;
  GetObject().localPosition = placed;
  Changes::Note();
}

void Rect::SetSizeDelta(Vec2 delta) {
  if (delta == sizeDelta_) return;
  sizeDelta_ = delta;
  RectsChanged();
  ArrangeBranch();
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  // The size comes first because the next line reads the new `sizeDelta_`. Offsets of 10 and 50
  // with a pivot of 0.5 give a delta of 40 and a position of 30.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Rect::Cover(const Box& box) {
  const Box anchors = AnchorBox();
  SetOffsets(box.min - anchors.min, box.max - anchors.max);
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
  return GetObject().WorldTransform().Inverse() * Camera::ScreenToWorld(screenPoint);
}

bool AreaContains(const Object& object, Vec2 worldPoint) {
  const Affine toWorld = object.WorldTransform();
  // An object scaled to nothing has no inverse transform, so it contains no point.
  return toWorld.Determinant() != 0 && Rect::AreaOf(object).Contains(toWorld.Inverse() * worldPoint);
}

}  // namespace Engine

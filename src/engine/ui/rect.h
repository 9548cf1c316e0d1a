// The rectangle of an interface object, tied by anchors to the nearest rectangle above it. The object's own
// position is the pivot and stays the one truth: move it in any way and the anchored position follows.
#pragma once

#include "engine/core/component.h"

namespace Engine {

struct Value;

class Rect : public Component {
 public:
  Rect() { NotesOwnChanges(); }
  static void Describe(Schema<Rect>& schema);

  // The object's rectangle in its own space; without one, it fills the nearest rectangle above it.
  static Box AreaOf(const Object& object);

  // About the pivot.
  Box Area() const;
  Vec2 Size() const;
  std::optional<Box> Extent() const override { return Area(); }

  // Shares of the rectangle above, from its bottom left. Where `min` and `max` differ, this one stretches.
  // The anchored position and the size delta are kept.
  void SetAnchors(const Box& anchors, Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  // How much larger it is than the space between its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);

  // From the lower left anchor to the lower left corner, and from the upper right one to that corner.
  Vec2 OffsetMin() { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() { return OffsetMin() + sizeDelta_; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

  // Makes it cover a box given in the parent's space.
  void Cover(const Box& box);

  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  // Puts this rectangle and all below it in step with their anchors. The setters do so themselves.
  void ArrangeBranch();

  void OnLoaded() override;

 private:
  void OnCreate() override { FollowAnchors(); }
  void OnLateFrame() override { FollowAnchors(); }

  // When the layout last changed anywhere: the tree, or the anchors, pivot or size of any rectangle.
  struct LayoutEra {
    uint64_t shape = 0, rects = 0;
    friend bool operator==(const LayoutEra&, const LayoutEra&) = default;
  };
  static LayoutEra CurrentEra();
  static void RectsChanged();

  const Rect* Above() const;
  Box AnchorBox() const;
  void SetOffsets(Vec2 min, Vec2 max);
  void FollowAnchors();

  Box anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};

  // As written in content, until it is loaded.
  std::optional<Vec2> givenPivot_;
  Vec2 marginMin_{0}, marginMax_{0};

  // Where the anchors were when the object was last put in step with them, and in which era.
  bool isPlaced_ = false;
  Ref<const Rect> placedIn_;
  Vec2 anchorPoint_{0};
  LayoutEra placedEra_;

  // Worked out again only when the layout has changed.
  mutable const Rect* above_ = nullptr;
  mutable uint64_t aboveEra_ = 0;
  mutable Vec2 size_{0};
  mutable LayoutEra sizeEra_;
};

// Whether the point lies in Rect::AreaOf(object).
bool AreaContains(const Object& object, Vec2 worldPoint);

// The anchors that content calls "top", "bottom-left", "top-edge", "fill" and so on.
Box ReadAnchors(const Value& value);

}  // namespace Engine

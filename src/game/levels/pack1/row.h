// A carousel that shows one of `children` at its own position; the others start hidden. Any sideways drag on
// its collider slides that one 12 units out and the next in: rightwards goes on, leftwards back. It heeds
// neither the hint nor the level's end.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"

class Row final : public Component, public PointerHandler {
 public:
  static void Describe(Schema<Row>& schema);

  int IndexCurrent() const { return indexCurrent; }
  int Count() const { return static_cast<int>(children.size()); }

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void OnPointerPress() override;
  void OnPointerRelease() override;
  void ShowCurrentChild(float x);
  void DetectSwipe(Vec2 start, Vec2 end);
  void MoveToNextChild(bool swipeRight);

  GameCore::List<Object> children;
  int indexCurrent = 0;
  Ref<Object> currentChild;
  Vec2 startTouchPosition{0};
  bool isTweening = false;
};

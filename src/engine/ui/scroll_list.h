// A window onto a longer rectangle, its content, which is dragged, flung or moved by the wheel. The content
// is anchored to the top edge, or for a horizontal list to the left one.
#pragma once

#include "engine/ui/groups.h"
#include "engine/ui/handlers.h"
#include "engine/ui/rect.h"

namespace Engine {

class ScrollList : public Mask, public InterfaceDragHandler {
 public:
  ScrollList() { NotesOwnChanges(); }
  static void Describe(Schema<ScrollList>& schema);
  void OnValidate(Validation& validation) const override;

  // How far the content has moved from its start, from 0 to Range() unless it is pulled past an end.
  float Offset() const;
  float Range() const;
  // Jumps so that an object of the content is as near to the middle as it can be.
  void Reveal(const Object& item);
  void TurnWheel(float notches);

  Ref<Rect> content;
  bool horizontal = false;

 private:
  bool GrabsAtPress() const override;
  void OnDragStart(const InterfaceDrag& drag) override;
  void OnDrag(const InterfaceDrag& drag) override;
  void OnDragEnd(const InterfaceDrag&) override { isDragged_ = false; }
  void OnFrame() override;
  void OnDisable() override { velocity_ = wheelDistance_ = 0; }

  void Coast(float seconds);
  void SetOffset(float offset);
  float Clamped(float offset) const;
  // The part of a local vector that adds to the offset.
  float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
  float Along(const InterfaceDrag& drag) const;

  bool isDragged_ = false;
  float grip_ = 0;  // the offset less the pointer's place, fixed during a drag
  float lastOffset_ = 0;
  float velocity_ = 0;
  float wheelDistance_ = 0;  // still to go
};

}  // namespace Engine

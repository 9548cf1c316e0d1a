// What a component implements to hear from the interface's event system. An event goes to the object under
// the pointer or the nearest one above it that has an enabled handler, and a handler catches the pointer over
// its whole rectangle, image or not.
#pragma once

#include "engine/core/math.h"

namespace Engine {

class InterfaceTapHandler {
 public:
  virtual ~InterfaceTapHandler() = default;
  // Held down, with the pointer still over it.
  virtual void OnHeld(bool /*held*/) {}
  // Pressed and released over it, with no drag between.
  virtual void OnTap() = 0;
};

// In screen pixels.
struct InterfaceDrag {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

class InterfaceDragHandler {
 public:
  virtual ~InterfaceDragHandler() = default;
  // At the press. True starts the drag at once, so that the press cannot become a tap.
  virtual bool GrabsAtPress() const { return false; }
  // When the pointer has moved some way from the press; a drag step follows at once.
  virtual void OnDragStart(const InterfaceDrag& drag) = 0;
  virtual void OnDrag(const InterfaceDrag& drag) = 0;
  virtual void OnDragEnd(const InterfaceDrag& drag) = 0;
};

}  // namespace Engine

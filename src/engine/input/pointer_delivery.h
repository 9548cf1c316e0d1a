// Brings the pointer to the objects of the scene. A press goes to the frontmost collider whose object handles
// presses or that is a blocker; the drag steps and the release go to that same object, wherever the pointer
// is by then. The interface does not shield colliders: a handler that should yield to it asks.
#pragma once

#include "engine/core/object.h"

namespace Engine {

// For a component on an object with a collider. It hears nothing while it is off or hidden.
class PointerHandler {
 public:
  virtual void OnPointerPress() {}
  // In every later frame while the pointer is held, and before the release if it has moved since.
  virtual void OnPointerDrag() {}
  virtual void OnPointerRelease() {}

 protected:
  ~PointerHandler() = default;
};

// The object that a press at this point would go to, or null.
Object* PressTargetAt(Vec2 worldPoint);

class PointerDelivery {
 public:
  // Called by the runtime, once a frame.
  void Run();

 private:
  void Send(void (PointerHandler::*event)()) const;

  Ref<Object> pressed_;
  Vec2 lastPosition_{0};
};

}  // namespace Engine

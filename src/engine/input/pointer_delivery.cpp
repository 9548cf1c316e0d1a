/*
 * Turns the pointer state of a frame into calls on the handlers of one object. The press picks
 * pressed_, which stays until the release; while it is null, Send does nothing, so moves without a
 * press reach no handler.
 */
#include "engine/input/pointer_delivery.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace Engine {

Object* PressTargetAt(Vec2 worldPoint) {
  for (const Collider* collider : CollidersAt(worldPoint)) {
    Object& object = collider->GetObject();
    if (collider->isBlocker || !object.FindLive<PointerHandler>().empty()) return &object;
  }
  return nullptr;
}

void PointerDelivery::Run() {
  const PointerState& pointer = Pointer();
  const bool hasMoved = std::exchange(lastPosition_, pointer.position) != pointer.position;
  if (pointer.wasPressed) {
    pressed_ = PressTargetAt(PointerInWorld());
    Send(&PointerHandler::OnPointerPress);
  } else if (pointer.isHeld || hasMoved) {
    // In the frame of the release isHeld is already false, so hasMoved is what brings the handlers
    // to the final position first.
    Send(&PointerHandler::OnPointerDrag);
  }
  if (pointer.wasReleased) {
    Send(&PointerHandler::OnPointerRelease);
    pressed_ = nullptr;
  }
}

void PointerDelivery::Send(void (PointerHandler::*event)()) const {
  if (!pressed_) return;
  for (PointerHandler* handler : pressed_->FindLive<PointerHandler>()) Guarded([&] { (handler->*event)(); });
}

}  // namespace Engine

// Turns pointer and keys into taps, drags, scrolling and typing. The interface takes input only while some
// shown object carries an EventSystem: hiding that object switches it off.
#pragma once

#include "engine/core/component.h"

namespace Engine {

class EventSystem : public Component {
 public:
  // The one that has been shown longest, or null.
  static EventSystem* Current();

  // Whether a press where the pointer is now would end in the interface. False without an event system.
  static bool IsPointerOverInterface();
  // The frontmost interface object that catches the pointer at a screen point, or null.
  static Object* ObjectAt(Vec2 screenPoint);

  // Called by the runtime alone.
  static void DeliverInput();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine

// Turns pointer and keys into taps, drags, scrolling and typing. The interface takes input only while some
// shown object carries an EventSystem: hiding that object switches it off.
#pragma once

#include <string_view>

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

  // For the input layer: the pointer's state, in order, after each change. `wheel` is in notches, away from
  // the player.
  static void DeliverPointer(Vec2 screenPoint, bool isDown, float wheel = 0);
  // Lets go without a tap, as when the window loses focus.
  static void CancelPointer();
  // Typed text, with "\b" for the backspace key and "\n" for the enter key.
  static void DeliverTyping(std::string_view typed);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine

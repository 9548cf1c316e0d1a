// The pointer and the keys. The window, a test or a walkthrough feeds them between frames; the game reads a
// state that holds for a whole frame. Touch and mouse are the same pointer, placed in screen points.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/codec.h"

namespace Engine {

enum class Key { None, Space, Enter, Escape, Backspace, Left, Right, Up, Down };
EnumNames<Key> NamesOf(Key);

struct PointerState {
  Vec2 position{0};
  // From the frame of the press up to, but without, that of the release.
  bool isHeld = false;
  // In this frame; never both.
  bool wasPressed = false;
  bool wasReleased = false;
  // The release was not the player's: the window lost the focus.
  bool wasCancelled = false;
  // Notches turned in this frame, away from the player.
  float wheel = 0;
};

class Input {
 public:
  static Input& Current();

  const PointerState& Pointer() const { return seen_; }
  // For what lies over the game, such as an ad. Once the pointer is withheld, the game sees nothing of it for
  // the rest of this frame and of this press, and a press that it had seen begin is cancelled.
  const PointerState& ActualPointer() const { return pointer_; }
  void WithholdPointer();
  bool IsKeyHeld(Key key) const;
  // The keys that went down in this frame, repeats included, and what was typed, in UTF-8.
  const std::vector<Key>& PressedKeys() const { return now_.keys; }
  const std::string& TypedText() const { return now_.text; }

  // A frame takes one press or release, at the place where it happened; what follows waits for the next
  // frame, so that the quickest tap still arrives whole.
  void MovePointer(Vec2 screenPoint);
  void PressPointer(Vec2 screenPoint);
  void ReleasePointer(Vec2 screenPoint);
  void TurnWheel(float notches) { next_.wheel += notches; }
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TypeText(std::string_view text) { next_.text += text; }
  // Lets go of the pointer and of every key.
  void LoseFocus();

  // Called by the runtime alone.
  void BeginFrame();

 private:
  struct PointerEvent {
    Vec2 position;
    bool isHeld;
    bool cancels = false;
  };
  struct Strokes {
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
  };

  void Queue(PointerEvent event);

  std::deque<PointerEvent> queue_;
  PointerEvent newest_{Vec2(0), false};
  PointerState pointer_;
  PointerState seen_, seenBefore_;  // by the game, in this frame and in the last
  bool isWithheld_ = false;
  Strokes now_, next_;
  std::vector<Key> heldKeys_;
};

inline const PointerState& Pointer() { return Input::Current().Pointer(); }
// The point of the world under the pointer.
Vec2 PointerInWorld();

}  // namespace Engine

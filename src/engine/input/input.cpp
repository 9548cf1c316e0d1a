/*
 * Gathers events between frames and turns them into a state for one frame in BeginFrame. Pointer
 * events go through a queue that may take several frames to empty, while keys, text and wheel
 * gather in next_ and all arrive with the next frame. The game reads seen_, a copy of pointer_
 * that WithholdPointer can blank.
 */
#include "engine/input/input.h"

#include "engine/core/run_local.h"
#include "engine/graphics/camera.h"

namespace Engine {

EnumNames<Key> NamesOf(Key) {
  return {{"None", Key::None},
          {"Space", Key::Space},
          {"Enter", Key::Enter},
          {"Escape", Key::Escape},
          {"Backspace", Key::Backspace},
          {"Left", Key::Left},
          {"Right", Key::Right},
          {"Up", Key::Up},
          {"Down", Key::Down}};
}

Input& Input::Current() { return RunLocal<Input>(); }

bool Input::IsKeyHeld(Key key) const { return std::ranges::count(heldKeys_, key) > 0; }

// Whether it is held comes from the newest queued event, as pointer_ may lag behind a press that
// still waits.
void Input::MovePointer(Vec2 screenPoint) { Queue({screenPoint, newest_.isHeld}); }

void Input::PressPointer(Vec2 screenPoint) { Queue({screenPoint, true}); }

void Input::ReleasePointer(Vec2 screenPoint) { Queue({screenPoint, false}); }

void Input::Queue(PointerEvent event) { queue_.push_back(newest_ = event); }

void Input::PressKey(Key key) {
  if (key == Key::None) return;
  next_.keys.push_back(key);
  if (!IsKeyHeld(key)) heldKeys_.push_back(key);
}

void Input::ReleaseKey(Key key) { std::erase(heldKeys_, key); }

void Input::LoseFocus() {
  Queue({newest_.position, false, true});
  heldKeys_.clear();
}

void Input::BeginFrame() {
  now_ = std::exchange(next_, {});
  pointer_.wheel = now_.wheel;

  const bool wasHeld = pointer_.isHeld;
  // Stops after the event that changes isHeld. Move, press, release in one go give a press in this
  // frame and the release in the next.
  for (; !queue_.empty() && pointer_.isHeld == wasHeld; queue_.pop_front()) {
    pointer_.position = queue_.front().position;
    pointer_.isHeld = queue_.front().isHeld;
    pointer_.wasCancelled = queue_.front().cancels;
  }
  pointer_.wasPressed = pointer_.isHeld && !wasHeld;
  pointer_.wasReleased = wasHeld && !pointer_.isHeld;
  // Clears what an earlier frame left, and a loss of focus while nothing was held.
  pointer_.wasCancelled &= pointer_.wasReleased;

  seenBefore_ = std::exchange(seen_, pointer_);
  // Withholding renews itself up to the frame of the release; in the one after, wasHeld is false
  // and it ends.
  if (std::exchange(isWithheld_, false) && wasHeld) WithholdPointer();
}

void Input::WithholdPointer() {
  isWithheld_ = true;
  // Built from the last frame's view, so a second call in the same frame changes nothing, and the
  // cancelled release is told once, only if the game had seen the pointer held.
  seen_ = {.position = seenBefore_.position,
           .wasReleased = seenBefore_.isHeld,
           .wasCancelled = seenBefore_.isHeld};
}

Vec2 PointerInWorld() { return Camera::ScreenToWorld(Pointer().position); }

}  // namespace Engine

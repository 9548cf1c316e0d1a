/*
 * Feeds pointer events to the current Input and lets a frame run after each, so that the game
 * takes in one before the next comes. position_ is the shared state: MoveTo, Scrub and Release go
 * on from where the last call left the finger.
 */
#include "engine/input/finger.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

constexpr int kQuickFrames = 5;

}  // namespace

void Finger::Press(Vec2 point) {
  Input::Current().PressPointer(position_ = point);
  runFrame_();
}

void Finger::MoveTo(Vec2 point, int frames) {
  const Vec2 start = position_;
  // Counts down so that the last step lands exactly on the point: over 5 frames the share of the
  // start is 4/5, 3/5, 2/5, 1/5, 0.
  for (int left = frames - 1; left >= 0; --left) {
    position_ = Lerp(point, start, static_cast<float>(left) / static_cast<float>(frames));
    Input::Current().MovePointer(position_);
    runFrame_();
  }
}

void Finger::Scrub(Vec2 reach, double seconds) {
  const Vec2 middle = position_;
  const Ticks end = Time::RealNow() + ToTicks(seconds);
  for (; Time::RealNow() < end; reach = -reach) {
    MoveTo(middle + reach, kQuickFrames);
    MoveTo(middle, kQuickFrames);
  }
}

void Finger::Release() {
  Input::Current().ReleasePointer(position_);
  runFrame_();
}

void Finger::Tap(Vec2 point) {
  Press(point);
  runFrame_();
  Release();
}

void Finger::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Release();
}

void Finger::Swipe(Vec2 from, Vec2 offset) {
  Press(from);
  MoveTo(from + offset, kQuickFrames);
  Release();
}

}  // namespace Engine

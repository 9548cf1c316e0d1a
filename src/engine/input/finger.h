// Plays gestures as a person would: over several frames, through the same input that the window feeds. Tests
// and walkthroughs share it. All points are screen points.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace Engine {

class Finger {
 public:
  // `runFrame` lets one frame pass.
  explicit Finger(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

  void Press(Vec2 point);
  void MoveTo(Vec2 point, int frames = 12);
  // Goes to and fro around where it is, `reach` to each side, for that long, and ends there again.
  void Scrub(Vec2 reach, double seconds);
  void Release();

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // A drag in a few frames.
  void Swipe(Vec2 from, Vec2 offset);

 private:
  std::function<void()> runFrame_;
  Vec2 position_{0};
};

}  // namespace Engine

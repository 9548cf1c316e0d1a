#include "app/loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace App {

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr Ticks kLongestFrame = kTicksPerSecond / 10;
// A still picture is left to rest after half a second, and then looked at ten times a second.
constexpr int kStillFramesToRest = 30;
constexpr double kRestingBeat = 0.1;

}  // namespace

void Play(Runtime& runtime, Window& window, const std::function<bool()>& isStill) {
  auto last = std::chrono::time_point_cast<Duration>(Clock::now());
  auto due = last;
  bool paused = false;
  int stillFrames = 0;
  for (window.TakeEvents(); !window.IsClosed(); window.TakeEvents()) {
    if (paused != window.IsMinimised()) {
      paused = !paused;
      runtime.SetPaused(paused);
    }
    if (paused) continue;

    const auto now = std::chrono::time_point_cast<Duration>(Clock::now());
    runtime.Step(std::min((now - last).count(), kLongestFrame));
    last = now;
    stillFrames = isStill && isStill() ? stillFrames + 1 : 0;
    if (stillFrames >= kStillFramesToRest) {
      window.AwaitEvent(kRestingBeat);
      due = std::chrono::time_point_cast<Duration>(Clock::now());
      continue;
    }

    // Frames are due on a steady beat; one that is missed is not made up for.
    const Duration frame(kTicksPerSecond / std::max(Time::TargetFrameRate(), 1));
    due = (now - due > frame ? now : due) + frame;
    std::this_thread::sleep_until(due);
  }
}

}  // namespace App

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

}  // namespace

void Play(Runtime& runtime, Window& window) {
  auto last = std::chrono::time_point_cast<Duration>(Clock::now());
  auto due = last;
  bool paused = false;
  for (window.TakeEvents(); !window.IsClosed(); window.TakeEvents()) {
    if (paused != window.IsMinimised()) {
      paused = !paused;
      runtime.SetPaused(paused);
    }
    if (paused) continue;

    const auto now = std::chrono::time_point_cast<Duration>(Clock::now());
    runtime.Step(std::min((now - last).count(), kLongestFrame));
    last = now;

    // Frames are due on a steady beat; one that is missed is not made up for.
    const Duration frame(kTicksPerSecond / std::max(Time::TargetFrameRate(), 1));
    due = (now - due > frame ? now : due) + frame;
    std::this_thread::sleep_until(due);
  }
}

}  // namespace App

// The engine's one clock. It counts whole microseconds and moves only between frames, so two things of equal
// length that start in one frame end in one frame, at any frame rate.
#pragma once

#include <cstdint>

namespace Engine {

using Ticks = int64_t;

constexpr Ticks kTicksPerSecond = 1'000'000;

Ticks ToTicks(double seconds);
inline float ToSeconds(Ticks ticks) {
  return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

namespace Time {

// Game time follows the time scale; real time does not. Both start at 0 with the run.
Ticks Now();
Ticks RealNow();
// The length of this frame in seconds.
float Delta();
float RealDelta();
int64_t Frame();

float Scale();
void SetScale(float scale);
// While it is held, game time stands still whatever the scale.
void SetHeld(bool held);

// What the window's loop aims for; 60 unless set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Called by the runtime alone.
void BeginFrame(Ticks elapsed);

}  // namespace Time
}  // namespace Engine

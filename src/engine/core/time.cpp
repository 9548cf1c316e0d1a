/*
 * Holds the game and real clocks in one run-local state, so a new run begins with the values set
 * here. BeginFrame moves both clocks together, and whatever reads them until the next call sees
 * the same instant.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_local.h"

namespace Engine {
namespace {

struct ClockState {
  Ticks now = 0, delta = 0;
  Ticks realNow = 0, realDelta = 0;
  int64_t frame = 0;
  float scale = 1;
  bool isHeld = false;
  int targetFrameRate = 60;
};

ClockState& State() { return RunLocal<ClockState>(); }

}  // namespace

Ticks ToTicks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

Ticks Time::Now() { return State().now; }
Ticks Time::RealNow() { return State().realNow; }
float Time::Delta() { return ToSeconds(State().delta); }
float Time::RealDelta() { return ToSeconds(State().realDelta); }
int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, which keeps it from turning game time back.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
void Time::SetHeld(bool held) { State().isHeld = held; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(framesPerSecond, 1); }

void Time::BeginFrame(Ticks elapsed) {
  ClockState& clock = State();
  clock.realDelta = elapsed;
  // Multiplied as double, since a float cannot hold every whole tick above 16,777,216. With 16,667
  // elapsed and a scale of 0.5, the product 8,333.5 rounds to 8,334.
  clock.delta = clock.isHeld ? 0 : std::llround(static_cast<double>(elapsed) * clock.scale);
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace Engine

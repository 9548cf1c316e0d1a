// One run of the engine. Everything that differs between a window and a test is handed in from outside, so
// the same input gives the same play in both. One runtime exists at a time.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace Engine {

class TypeTable;

struct RuntimeSettings {
  // Adds the game's components to the engine's.
  std::function<void(TypeTable&)> addTypes;
  uint64_t seed = 1;
  // Draws the frame; a run without a picture leaves it empty.
  std::function<void()> draw;
  Platform platform;
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings);
  // Sends the quit notification and destroys every object.
  ~Runtime();

  // One frame, `elapsed` of real time after the last.
  void Step(Ticks elapsed);
  // The application went to the background, or came back.
  void SetPaused(bool paused);

 private:
  RuntimeSettings settings_;
  RunScope scope_;
};

}  // namespace Engine

// The game's window. It keeps Screen at its size, feeds Input, and shows draw lists: with the GPU where the
// machine has one, else with the processor.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/render/quad.h"

namespace Engine {

class Window {
 public:
  // Smaller than `size` if the desktop is. Throws if there is no display.
  Window(const std::string& title, Vec2 size);
  ~Window();

  // Handles what has happened since the last call; while minimised it first waits for something to happen.
  // The engine must be running.
  void TakeEvents();
  // Returns when there is an event to take, or after that many seconds.
  void AwaitEvent(double seconds);
  bool IsClosed() const;
  bool IsMinimised() const;

  // Does nothing if the window already shows just that.
  void Show(const DrawList& list);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Engine

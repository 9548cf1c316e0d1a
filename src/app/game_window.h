// The game in its window, as the program starts it: the real machine, the options, and the entry scene
// loaded. The benchmark starts it the same way, so that what it times is what a player waits for.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"
#include "engine/runtime.h"
#include "game/launch_options.h"

namespace App {

class GameWindow {
 public:
  struct Settings {
    Engine::Vec2 size;
    std::string dataFolder;
    uint64_t seed = 1;
    Game::LaunchOptions launch;
    // Runs after each frame has been shown.
    std::function<void()> afterShow;
  };

  // Throws if there is no display or the entry scene cannot be loaded.
  explicit GameWindow(const Settings& settings);

  Engine::Window window;
  Engine::Renderer renderer{Engine::Pace::Live};
  Engine::Runtime runtime;
};

}  // namespace App

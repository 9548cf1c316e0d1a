// A running engine without a window, with content written in the test.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime.h"
#include "engine/scene/content.h"

namespace Testing {

class Stage {
 public:
  // The game's components are there too; `settings.addTypes` adds a test's own.
  explicit Stage(Engine::RuntimeSettings settings = {});
  // Fails the test if errors were logged that it has not taken.
  ~Stage();

  // Loads YAML, a list of objects, as a new scene. No frame runs.
  Engine::Scene& Load(const std::string& yaml);
  void Step(int frames = 1);
  void Run(double seconds);

  // The first object of that name, hidden or not; throws when there is none.
  Engine::Object& operator[](std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    return (*this)[name].Get<T>();
  }
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  Engine::LogCapture log;
  Engine::ContentOverlay content;
  int frameRate = 60;
  std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Testing

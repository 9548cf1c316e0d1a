// A run of the game without a window, in which one content file is put before the camera.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace Tools {

class Studio {
 public:
  struct Settings {
    std::string language = "English";
  };

  explicit Studio(const Settings& settings);

  // A scene or a template. Throws if it is faulty.
  void Show(const std::string& name);
  // Plays at least one frame, and on to that many seconds after the start.
  void RunUntil(double seconds);

 private:
  Engine::Runtime runtime_;
};

}  // namespace Tools

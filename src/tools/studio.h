// A run of the game without a window, in which one content file is put before the camera. The entry scene's
// services are there, but nothing leads on to the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace Tools {

// For a run of the game. Throws unless `language` is the English name of one of the game's.
Engine::RuntimeSettings SettingsInLanguage(const std::string& language);

class Studio {
 public:
  // For a skeleton.
  struct Pose {
    std::vector<std::string> skins;
    std::string animation;
  };

  explicit Studio(const std::string& language);

  // A scene, a template or a skeleton. Throws if it is faulty.
  void Show(const std::string& name, const Pose& pose);
  // Plays at least one frame, and on to that many seconds after the start.
  void RunUntil(double seconds);

 private:
  Engine::Runtime runtime_;
};

}  // namespace Tools

/*
 * Puts the simulated platform into the runtime's settings, then starts the services in a scene
 * that it closes again, so that they outlast the scene they came from.
 */
#include "support/services_stage.h"

namespace Testing {

using namespace Engine;

RuntimeSettings Surroundings::Around(RuntimeSettings settings) const {
  settings.platform.preferences = preferences;
  settings.platform.network = network;
  settings.platform.calendar = calendar;
  settings.platform.browser = browser;
  settings.platform.sound = sound;
  return settings;
}

// Surroundings is the first base, so its pointers are set before Around reads them for Stage.
ServicesStage::ServicesStage(RuntimeSettings settings, Surroundings surroundings,
                             const std::string& catalogue)
    : Surroundings(std::move(surroundings)), Stage(Around(std::move(settings))) {
  content.files["config/levels.yaml"] = catalogue;
  Scene& scene = Load("[{use: common/services}, {name: Language, LanguageManager: {}}]");
  (*this)["Services"].KeepAcrossScenes();
  World::Current().CloseScene(scene);
  Step();
}

}  // namespace Testing

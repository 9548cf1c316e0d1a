// A stage on which the services and the language manager already run, in a world that the test can watch and
// steer.
#pragma once

#include <memory>
#include <string>

#include "support/stage.h"

namespace Testing {

// The simulated outside world. Copies share it, so a second stage on the same one is a restart of the game.
struct Surroundings {
  std::shared_ptr<Engine::Preferences> preferences = std::make_shared<Engine::Preferences>();
  std::shared_ptr<Engine::SimulatedNetwork> network = std::make_shared<Engine::SimulatedNetwork>();
  std::shared_ptr<Engine::SimulatedCalendar> calendar = std::make_shared<Engine::SimulatedCalendar>();
  std::shared_ptr<Engine::SimulatedBrowser> browser = std::make_shared<Engine::SimulatedBrowser>();
  std::shared_ptr<Engine::SilentOutput> sound = std::make_shared<Engine::SilentOutput>();

  // `settings`, with these as its platform.
  Engine::RuntimeSettings Around(Engine::RuntimeSettings settings = {}) const;
};

class ServicesStage : public Surroundings, public Stage {
 public:
  // One frame has run. `catalogue` stands in for the list of levels.
  explicit ServicesStage(Engine::RuntimeSettings settings = {}, Surroundings surroundings = {},
                         const std::string& catalogue = "[]");

  // The clips started since the last call, such as "audio/correct".
  std::vector<std::string> TakeSounds() { return std::exchange(sound->started, {}); }
};

}  // namespace Testing

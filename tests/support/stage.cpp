/*
 * Runs the engine frame by frame on content held in memory. The constructor starts a runtime, Load
 * adds a scene file to the overlay and opens it, Step and Run let time pass, and the destructor
 * turns errors left in the log into test failures.
 */
#include "support/stage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/scene/scene_stack.h"
#include "game/game_types.h"

namespace Testing {

using namespace Engine;

Stage::Stage(RuntimeSettings settings) {
  // The test's own function is copied first, because this assignment replaces it; it may be empty.
  settings.addTypes = [own = settings.addTypes](TypeTable& types) {
    Game::AddGameTypes(types);
    if (own) own(types);
  };
  runtime = std::make_unique<Runtime>(std::move(settings));
}

Stage::~Stage() {
  // The runtime goes first, so that errors logged while it shuts down are still counted below.
  runtime.reset();
  Screen::Resize(Screen::kDefaultSize);
  for (const std::string& error : log.errors) ADD_FAILURE() << "Logged: " << error;
}

Scene& Stage::Load(const std::string& yaml) {
  // The count grows with each load, which keeps the names apart: Test0 on an empty overlay, then
  // Test1.
  const std::string name = "Test" + std::to_string(content.files.size());
  content.files["scenes/" + name + ".yaml"] = yaml;
  return SceneStack::Current().LoadNow(name);
}

void Stage::Step(int frames) {
  // The division rounds up, so a frame is a whole number of ticks and not zero.
  for (int i = 0; i < frames; ++i) runtime->Step((kTicksPerSecond + frameRate - 1) / frameRate);
}

// At 60 frames a second, 0.3 seconds are 18 frames.
void Stage::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * frameRate))); }

Object& Stage::operator[](std::string_view name) const {
  Object* found = nullptr;
  const auto match = [&](Object& object) {
    if (!found && object.name == name) found = &object;
  };
  for (const auto& scene : World::Current().Scenes()) scene->Root().Visit(match);
  World::Current().LastingScene().Root().Visit(match);
  if (!found) throw std::invalid_argument("No object is named " + std::string(name));
  return *found;
}

}  // namespace Testing

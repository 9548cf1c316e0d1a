#include "tools/studio.h"

#include "engine/core/world.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/template.h"
#include "game/game_types.h"
#include "tools/content_kind.h"

namespace Tools {

using namespace Engine;

namespace {

constexpr Ticks kFrame = kTicksPerSecond / 60 + 1;
// As the game screen shows a level.
constexpr float kLevelScale = 0.9f;

}  // namespace

Studio::Studio(const Settings&) : runtime_({.addTypes = Game::AddGameTypes}) {}

void Studio::Show(const std::string& name) {
  const ContentKind kind = KindOf(name);
  if (kind == ContentKind::Scene) {
    SceneStack::Current().LoadNow(name);
    return;
  }
  if (kind == ContentKind::Data) throw std::runtime_error(name + " holds nothing to look at");
  World::Current().OpenScene("Studio").isLoaded = true;
  Object& object = Pool::Spawn(Template(name));
  if (name.starts_with("levels/")) object.localScale = Vec2(kLevelScale);
}

void Studio::RunUntil(double seconds) {
  do {
    runtime_.Step(kFrame);
  } while (Time::RealNow() < ToTicks(seconds));
}

}  // namespace Tools

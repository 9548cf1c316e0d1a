/*
 * Runs the game's runtime with one piece of content in a scene of its own, called Studio. Show
 * chooses the way by the kind of content: a skeleton is wrapped in a small template written on the
 * spot, while scenes and other templates are loaded by name, after the entry scene's objects have
 * been built under the Studio root. RunUntil then steps the runtime, so it comes after Show.
 */
#include "tools/studio.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text_fonts.h"
#include "engine/scene/builder.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"
#include "game/game_types.h"
#include "game/localization/language_manager.h"
#include "tools/content_kind.h"

namespace Tools {

using namespace Engine;

namespace {

// The extra tick keeps a frame from being shorter than a sixtieth of a second, whatever the
// division drops.
constexpr Ticks kFrame = kTicksPerSecond / 60 + 1;
constexpr char kEntry[] = "scenes/Entry";
// As the game screen shows a level.
constexpr float kLevelScale = 0.9f;
// Of the screen, which leaves a skeleton room to move.
constexpr float kFigureShare = 0.7f;

// Lets ink and white both be seen behind what has no backdrop.
class Ground : public Drawable {
  void Draw(Painter& painter) override { painter.Fill(Camera::View(), {}, {0.85f, 0.87f, 0.91f}); }
};

// Components are switched off before Wake, so that neither a picture of the entry scene nor its
// controller is enabled when the objects wake. Without an entry file this does nothing.
void StartServices(Object& root) {
  if (!Content::Exists(std::string(kEntry) + ".yaml")) return;
  const TypeTable& types = TypeTable::Current();
  for (Object* top : BuildObjects(LoadDocument(kEntry)->List(), root)) {
    for (Component* component : top->FindAllBelow<Component>()) {
      const bool leadsOn = types.Find(*component) == types.Find("EntryController");
      if (leadsOn || dynamic_cast<Drawable*>(component)) component->SetEnabled(false);
    }
    top->Wake();
  }
}

void ShowFigure(const std::string& rig, const Studio::Pose& pose) {
  ContentOverlay content;
  // Doubled braces are literal ones to fmt. With skins a and b and the animation idle, the text
  // ends in wear: [a, b], play: 'idle'}.
  content.files["shot.yaml"] = fmt::format("{{skeleton: '{}', wear: [{}], play: '{}'}}", rig,
                                           fmt::join(pose.skins, ", "), pose.animation);
  Object& figure = Pool::Spawn(Template("shot"));
  const Box extent = figure.Get<Drawable>().Extent().value_or(Box::Around(Vec2(0), Vec2(1)));
  // The smaller ratio wins, so the whole figure fits. In a view of 9 x 20, a figure of 3 x 4 has
  // room for 2.1 and 3.5, and is scaled by 2.1.
  const Vec2 room = Camera::View().Size() * kFigureShare / extent.Size();
  figure.localScale = Vec2(std::min(room.x, room.y));
  // Puts the middle of the scaled picture on the parent's origin: a centre of (1, 2) at scale 2
  // gives a position of (-2, -4).
  figure.localPosition = -extent.Centre() * figure.localScale;
}

}  // namespace

RuntimeSettings SettingsInLanguage(const std::string& language) {
  RuntimeSettings settings{.addTypes = Game::AddGameTypes};
  // The language must be in the preferences before the runtime is built from these settings.
  settings.platform.preferences->SetInt(Localization::LanguageManager::kLanguageKey,
                                        static_cast<int>(LanguageNamed(language)));
  return settings;
}

Studio::Studio(const std::string& language) : runtime_(SettingsInLanguage(language)) {
  SetTextLanguage(LanguageTag(LanguageNamed(language)));
}

void Studio::Show(const std::string& name, const Pose& pose) {
  const ContentKind kind = KindOf(name);
  if (kind == ContentKind::Data) throw std::runtime_error(name + " holds nothing to look at");
  Scene& studio = World::Current().OpenScene("Studio");
  studio.isLoaded = true;
  Object& ground = studio.Root().CreateChild("Ground");
  ground.order = std::numeric_limits<int>::min();
  ground.Add<Ground>();
  if (kind == ContentKind::Rig) return ShowFigure(name, pose);

  // The entry scene brings its own services; building them here as well would give it two sets.
  // The step of no length lets them run once before the content is loaded.
  if (name != kEntry) {
    StartServices(studio.Root());
    runtime_.Step(0);
  }
  if (kind == ContentKind::Scene) {
    SceneStack::Current().LoadNow(name);
  } else {
    Object& object = Pool::Spawn(Template(name));
    if (name.starts_with("levels/")) object.localScale = Vec2(kLevelScale);
  }
}

void Studio::RunUntil(double seconds) {
  // The limit counts from the start of the clock, not from this call: RunUntil(1) and then
  // RunUntil(3) play about two seconds more.
  do {
    runtime_.Step(kFrame);
  } while (Time::RealNow() < ToTicks(seconds));
}

}  // namespace Tools

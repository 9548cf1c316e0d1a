/*
 * Runs the whole game on a stage with a catalogue of five small levels and gives tests a player's
 * means to act on it. The constructor puts the level files, the network state and the ad option in
 * place before it loads the entry scene. After that Tap sends pointer input by screen position,
 * AwaitScreen steps frames until the loading screen is gone, and the remaining methods read back
 * what the scenes show.
 */
#include "game/flow/played_game.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_stack.h"
#include "engine/scene/type_table.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/flow/constants.h"
#include "game/gameplay/base_level.h"
#include "game/launch_options.h"

namespace Testing {
namespace {

// A level with no play of its own: its objects call OnWin and OnLose directly, and the hint text
// comes from its YAML.
class SmallLevel : public GameCore::BaseLevel {
 public:
  // The base's fields are included, so that a level file can set HasProgress or Weight beside the
  // hint.
  static void Describe(Schema<SmallLevel>& schema) {
    schema.Base<BaseLevel>();
    schema.Field("hint", &SmallLevel::hint);
  }
  void Hint() override { OnShowHint(hint); }

 private:
  // This is what the progress box shows as 0/4 in a level that has one.
  void OnFirstFrame() override { OnProgressChanged(0, 4); }

  std::string hint;
};

// Room has no Click, so a tap on it counts as a move without ending the level.
constexpr const char* kLevel = R"(
name: Level
SmallLevel: {hint: Try again}
children:
- {name: Room, sprite: places/indoors/living-room, order: -100}
- {name: Key, at: [-2, -6], sprite: effects/coin, collider: fit, Click: {onComplete: [Level.OnWin()]}}
- {name: Trap, at: [2, -6], sprite: effects/flame, collider: fit, Click: {onComplete: [Level.OnLose()]}}
)";

// The entry with isActive false gets no tile, so from there on tile positions and indices differ:
// the tile at position 3 is index 4.
constexpr const char* kCatalogue = R"(
- {index: 0, prefabData: small/plain, icon: effects/icon-card, gameDetails: Daily gift}
- {index: 1, prefabData: small/counted, icon: ui/coming-soon, gameDetails: Daily gift}
- {index: 2, prefabData: small/plain, icon: effects/icon-card, gameDetails: Daily gift, isActive: false}
- {index: 3, prefabData: small/plain, icon: effects/icon-card, gameDetails: Daily gift}
- {index: 4, prefabData: small/plain, icon: effects/icon-card, gameDetails: Daily gift}
)";

}  // namespace

// Bases are built in their declared order, so the surroundings exist before the stage. SmallLevel
// is registered with the stage, ahead of any level file that names it.
PlayedGame::PlayedGame(Conditions given, Surroundings surroundings)
    : Surroundings(std::move(surroundings)),
      Stage(Around({.addTypes = [](TypeTable& types) { types.Add<SmallLevel>("SmallLevel"); }})),
      conditions(given) {
  content.files["config/levels.yaml"] = kCatalogue;
  content.files["small/plain.yaml"] = kLevel;
  // Takes over the plain level with its objects and changes the fields of SmallLevel alone.
  content.files["small/counted.yaml"] =
      "{use: small/plain, SmallLevel: {hint: '', HasProgress: true, HasWeight: true, Weight: 80}}";
  frameRate = conditions.frameRate;
  network->reachability = conditions.online ? Reachability::LocalNetwork : Reachability::None;
  // The options are shared by all games in the process, so each game sets them, also when ads are
  // off.
  Game::LaunchOptions::Current().ads = conditions.ads;
  SceneStack::Current().LoadNow(Constants::EntryScene);
  Step();
}

void PlayedGame::Tap(const std::string& name) { Tap((*this)[name]); }

void PlayedGame::Tap(Object& object) {
  // A failed ASSERT returns from here, and no tap is sent.
  ASSERT_TRUE(object.IsShown()) << object.Path();
  // An object without a Rect is tapped at its own origin.
  const Vec2 middle = object.Find<Rect>() ? Rect::AreaOf(object).Centre() : Vec2(0);
  // The tap goes to a place on the screen, not to the object, so whatever lies on top there
  // receives it.
  hand.finger.Tap(Camera::WorldToScreen(object.WorldTransform() * middle));
  Step(2);
}

void PlayedGame::SitThroughAd() {
  if (!FindObject("FullScreenAd")) return;
  // A rewarded video closed early gives nothing, so it runs to its end first.
  if (Shows("RewardedAd")) Run(6);
  Tap("CloseAd");
  ++adsSeen;
}

void PlayedGame::AwaitScreen() {
  SitThroughAd();
  // Call this while the old screen is still below the loading screen. After the swap the order is
  // Loading MainScene, and this check fails.
  ASSERT_TRUE(Scenes().ends_with("Loading")) << Scenes();
  // Waits at most 20 simulated seconds, which is 1200 frames at 60 a second.
  for (int frame = 0; frame < 20 * frameRate && Scenes().find("Loading") != std::string::npos; ++frame) {
    Step();
    SitThroughAd();
  }
  if (!conditions.online) Tap("CloseOffline");
}

// Needs a game that has just started, on a device without progress: there the first tile is open,
// and the others must be unlocked before they start.
void PlayedGame::StartLevel(size_t tile) {
  AwaitScreen();
  Tap(Tile(tile));
  if (tile > 0) Tap("Unlock");
  AwaitScreen();
}

std::string PlayedGame::Scenes() const {
  std::string names;
  for (const auto& scene : World::Current().Scenes()) names += (names.empty() ? "" : " ") + scene->Name();
  return names;
}

std::string PlayedGame::TextOf(std::string_view name) const { return Get<Text>(name).text; }

Object& PlayedGame::Tile(size_t position) const { return *(*this)["Tiles"].Children().at(position); }

std::string PlayedGame::Tiles() const {
  std::string labels;
  for (const auto& tile : (*this)["Tiles"].Children()) {
    // The first text below a tile is its label.
    labels += (labels.empty() ? "" : ", ") + tile->FindAllBelow<Text>().at(0)->text;
    tile->Visit([&](const Object& part) { labels += part.name == "Lock" && part.IsActive() ? "#" : ""; });
  }
  return labels;
}

}  // namespace Testing

#include "tools/walk/attempt.h"

#include "engine/scene/scene_stack.h"
#include "engine/ui/event_system.h"
#include "game/flow/constants.h"
#include "game/flow/game/game_controller.h"
#include "game/flow/popup_helpers.h"
#include "game/flow/popup_parameter.h"
#include "game/services/player_service.h"
#include "tools/studio.h"

namespace Tools {
namespace {

using Game::Scripts::SceneController::Game::GameController;
using Game::Scripts::SceneController::Game::GameView;
using Game::Scripts::Services::PlayerService;
using Utilities::PopupHelpers;

// Nobody looks at the way to the level.
constexpr Ticks kLongFrame = kTicksPerSecond / 4;
constexpr double kLongestTransition = 10;
constexpr int kPlentyOfHints = 1000;

RuntimeSettings RuntimeSettingsFor(const Attempt::Settings& settings) {
  RuntimeSettings runtime = SettingsInLanguage(settings.language);
  runtime.addTypes = settings.addTypes;
  runtime.seed = settings.seed;
  return runtime;
}

Scene* SceneAlone(std::string_view path) {
  const auto& scenes = World::Current().Scenes();
  return scenes.size() == 1 && scenes[0]->Path() == path && EventSystem::Current() ? scenes[0].get()
                                                                                   : nullptr;
}

}  // namespace

Attempt::Attempt(const Settings& settings) : runtime_(RuntimeSettingsFor(settings)) {
  const auto arriveAt = [this](std::string_view path) -> Scene& {
    const Ticks limit = Time::Now() + ToTicks(kLongestTransition);
    while (!SceneAlone(path)) {
      if (Time::Now() > limit) throw std::runtime_error(fmt::format("the game does not get to {}", path));
      level_ ? RunFrame() : RunFrame(kLongFrame);
    }
    return *SceneAlone(path);
  };

  SceneStack::Current().LoadNow(Constants::EntryScene);
  PlayerService::Instance()->SaveDay();  // or the daily gift would open
  PlayerService::Instance()->UpdateHint(kPlentyOfHints);
  Scene& menu = arriveAt(Constants::MainScene);

  SceneStack::Current().OnSceneLoaded +=
      Unowned([this, countdown = settings.countdown](Scene& scene) { Watch(scene, countdown); });
  PopupHelpers::PassParamPopup().SaveObject(Constants::LevelKey, settings.levelIndex);
  PopupHelpers::LoadSceneWithLoaidng(Constants::GameScene, menu);
  arriveAt(Constants::GameScene);
  start_ = Time::Now();
}

// Before the level's first-frame step, so that its goals get these handlers with the game screen's.
void Attempt::Watch(Scene& scene, std::optional<int> countdown) {
  const auto levels = scene.Root().FindAllBelow<GameCore::BaseLevel>();
  if (levels.empty()) return;
  GameController& controller = *scene.Root().FindAllBelow<GameController>().at(0);
  countdown_ = controller.timePlay = countdown.value_or(controller.timePlay);
  screen_ = scene.Root().FindAllBelow<GameView>().at(0)->GetObject();

  GameCore::BaseLevel& level = *levels.front();
  level_ = level.GetObject();
  const auto endsIn = [this](Outcome outcome) {
    return Unowned([this, outcome] {
      ending_ = outcome;
      end_ = Time::Now();
    });
  };
  const auto noteIn = [](std::vector<std::string>& texts) {
    return Unowned([&texts](const std::string& text) {
      if (!text.empty()) texts.push_back(text);
    });
  };
  level.OnComplete += endsIn(Outcome::Win);
  level.OnFailed += endsIn(Outcome::Lose);
  level.OnNotiShow += noteIn(lines_);
  level.OnShowHint += noteIn(hints_);
}

void Attempt::RunFrame(Ticks length) {
  runtime_.Step(length);
  if (!log_.errors.empty()) throw std::runtime_error("error logged: " + log_.errors.front());
}

void Attempt::Wait(double seconds) {
  for (const Ticks end = Time::Now() + ToTicks(seconds); Time::Now() < end && !ending_;) RunFrame();
}

bool Attempt::WaitUntil(double seconds, const std::function<bool()>& condition) {
  constexpr double kGlance = 0.1;
  for (const Ticks end = Time::Now() + ToTicks(seconds); !ending_; Wait(kGlance)) {
    if (condition()) return true;
    if (Time::Now() >= end) break;
  }
  return false;
}

void Attempt::WatchEnding(double seconds) {
  while (Time::Now() < end_ + ToTicks(seconds)) RunFrame();
}

double Attempt::Elapsed() const { return ToSeconds((ending_ ? end_ : Time::Now()) - start_); }

}  // namespace Tools

/*
 * Takes a game to a level, records what the level reports and lets time pass for whoever plays it.
 * Both constructors go through Arrive, which has Watch called for each scene that is loaded; Watch
 * finds the level and hooks its events to the fields here. The waiting methods run the game frame
 * by frame and stop once an event has set the ending.
 */
#include "tools/walk/attempt.h"

#include "engine/scene/scene_stack.h"
#include "game/flow/constants.h"
#include "game/flow/game/game_controller.h"
#include "game/services/player_service.h"

namespace Tools {
namespace {

using Game::Scripts::SceneController::Game::GameController;
using Game::Scripts::SceneController::Game::GameView;
using Game::Scripts::Services::PlayerService;

constexpr int kPlentyOfHints = 1000;

}  // namespace

Attempt::Attempt(const Settings& settings)
    : ownGame_(std::make_unique<HeadlessGame>(settings.game)), game(*ownGame_) {
  PlayerService::Instance()->UpdateHint(kPlentyOfHints);
  game.ArriveAt(Constants::MainScene);
  // The jump leaves from the screen that is open, so the menu must have been reached first.
  game.JumpToLevel(settings.levelIndex);
  Arrive(settings.countdown);
}

Attempt::Attempt(HeadlessGame& onItsWay) : game(onItsWay) { Arrive(std::nullopt); }

void Attempt::Arrive(std::optional<int> countdown) {
  // Subscribed before the game moves on, because the level is loaded during ArriveAt.
  SceneStack::Current().OnSceneLoaded +=
      Bind(&watcher_, [this, countdown](Scene& scene) { Watch(scene, countdown); });
  game.ArriveAt(Constants::GameScene);
  if (!level_) throw std::runtime_error("no level was loaded");
  start_ = Time::Now();
}

// Before the level's first-frame step, so that its goals get these handlers with the game screen's.
void Attempt::Watch(Scene& scene, std::optional<int> countdown) {
  // Other scenes may be loaded on the way; those without a level are passed over.
  const auto levels = scene.Root().FindAllBelow<GameCore::BaseLevel>();
  if (levels.empty()) return;
  GameController& controller = *scene.Root().FindAllBelow<GameController>().at(0);
  // Sets the controller and keeps a copy in one go. Without a countdown of its own, the attempt
  // leaves the controller's time as it is and only reads it.
  countdown_ = controller.timePlay = countdown.value_or(controller.timePlay);
  screen_ = scene.Root().FindAllBelow<GameView>().at(0)->GetObject();

  GameCore::BaseLevel& level = *levels.front();
  level_ = level.GetObject();
  const auto endsIn = [this](Outcome outcome) {
    return Bind(&watcher_, [this, outcome] {
      ending_ = outcome;
      end_ = Time::Now();
    });
  };
  const auto noteIn = [this](std::vector<std::string>& texts) {
    return Bind(&watcher_, [&texts](const std::string& text) {
      if (!text.empty()) texts.push_back(text);
    });
  };
  level.OnComplete += endsIn(Outcome::Win);
  level.OnFailed += endsIn(Outcome::Lose);
  level.OnNotiShow += noteIn(lines_);
  level.OnShowHint += noteIn(hints_);
}

void Attempt::RunFrame() {
  game.SitThroughAd();
  game.RunFrame();
}

void Attempt::Wait(double seconds) {
  // An attempt that has already ended runs no frame here.
  for (const Ticks end = Time::Now() + ToTicks(seconds); Time::Now() < end && !ending_;) RunFrame();
}

bool Attempt::WaitUntil(double seconds, const std::function<bool()>& condition) {
  constexpr double kGlance = 0.1;
  // The condition is tested before the time limit, so it is asked once even with 0 seconds. After
  // the level's end it is not asked at all, and the answer is false.
  for (const Ticks end = Time::Now() + ToTicks(seconds); !ending_; Wait(kGlance)) {
    if (condition()) return true;
    if (Time::Now() >= end) break;
  }
  return false;
}

// Unlike Wait, this runs on after the ending. It counts from end_, which is set only when the
// level ends, so call it after that.
void Attempt::WatchEnding(double seconds) {
  while (Time::Now() < end_ + ToTicks(seconds)) RunFrame();
}

// Stands still once the level has ended: from a start at 10 s and an end at 25 s it stays 15.
double Attempt::Elapsed() const { return ToSeconds((ending_ ? end_ : Time::Now()) - start_); }

}  // namespace Tools

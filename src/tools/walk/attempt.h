// One attempt at a level. It only watches the level; the pointer plays it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/walk/headless_game.h"
#include "tools/walk/walkthrough.h"

namespace Tools {

class Attempt {
  std::unique_ptr<HeadlessGame> ownGame_;

 public:
  struct Settings {
    int levelIndex = 0;
    HeadlessGame::Settings game;
    // In place of the game screen's own, in seconds.
    std::optional<int> countdown;
  };

  // Both return when the countdown has started, and throw as the game's frames do. The first starts a game of
  // its own and goes through the menu and the transition; the second joins one that is on its way to a level.
  explicit Attempt(const Settings& settings);
  explicit Attempt(HeadlessGame& onItsWay);

  // Both stop early when the level ends. The second tells whether `condition` came true.
  void Wait(double seconds);
  bool WaitUntil(double seconds, const std::function<bool()>& condition);
  // Lets the time pass until that long after the level's end.
  void WatchEnding(double seconds);

  Engine::Object& Level() const { return *level_; }
  Engine::Object& GameScreen() const { return *screen_; }
  int Countdown() const { return countdown_; }
  // Seconds from the start of the countdown to now, or to the level's end.
  double Elapsed() const;
  std::optional<Outcome> Ending() const { return ending_; }

  // The notifications and the hint texts since the last call, in English.
  std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }
  std::vector<std::string> TakeHints() { return std::exchange(hints_, {}); }

  HeadlessGame& game;
  Engine::Finger& finger = game.finger;

 private:
  void Arrive(std::optional<int> countdown);
  void Watch(Engine::Scene& scene, std::optional<int> countdown);
  void RunFrame();

  Engine::Ref<Engine::Object> level_, screen_;
  int countdown_ = 0;
  Engine::Ticks start_ = 0, end_ = 0;
  std::optional<Outcome> ending_;
  std::vector<std::string> lines_, hints_;
  // Owns the handlers, which a game that goes on must not call afterwards.
  Engine::Entity watcher_;
};

}  // namespace Tools

// One attempt at a level, in a run of its own without a window: the game starts at its entry scene and goes
// through the menu and the transition to the game screen. It only watches the level; the pointer plays it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/finger.h"
#include "engine/runtime.h"
#include "tools/walk/walkthrough.h"

namespace Tools {

class Attempt {
 public:
  struct Settings {
    int levelIndex = 0;
    std::string language = "English";
    std::function<void(Engine::TypeTable&)> addTypes;
    uint64_t seed = 1;
    // In place of the game screen's own, in seconds.
    std::optional<int> countdown;
  };

  // Returns when the countdown has started. It, and whatever lets a frame pass, throws when an error is
  // logged.
  explicit Attempt(const Settings& settings);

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

  Engine::Finger finger{[this] { RunFrame(); }};

 private:
  void RunFrame(Engine::Ticks length = Engine::kTicksPerSecond / 60 + 1);
  void Watch(Engine::Scene& scene, std::optional<int> countdown);

  Engine::Ref<Engine::Object> level_, screen_;
  int countdown_ = 0;
  Engine::Ticks start_ = 0, end_ = 0;
  std::optional<Outcome> ending_;
  std::vector<std::string> lines_, hints_;
  Engine::LogCapture log_;
  Engine::Runtime runtime_;
};

}  // namespace Tools

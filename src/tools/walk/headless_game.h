// The real game from its entry scene on, without a window, on a simulated machine, played with one finger.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/finger.h"
#include "engine/runtime.h"
#include "game/game_types.h"

namespace Tools {

class HeadlessGame {
 public:
  struct Settings {
    std::string language = "English";
    std::function<void(Engine::TypeTable&)> addTypes = Game::AddGameTypes;
    uint64_t seed = 1;
    bool ads = false;
    std::function<void()> draw;
  };

  static constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60 + 1;

  explicit HeadlessGame(const Settings& settings);

  // It, and whatever else lets a frame pass, throws when an error is logged or two screens are loaded at
  // once.
  void RunFrame(Engine::Ticks length = kFrame);
  // Watches a full-screen ad to its end and closes it. False when none is open.
  bool SitThroughAd();

  // That scene when it is open alone and takes input, else null.
  static Engine::Scene* Screen(std::string_view path);
  // Lets a transition run its course. Throws if it leads elsewhere.
  Engine::Scene& ArriveAt(std::string_view path);
  // Starts the transition from the screen that is open to a level, as the menu would, locked or not.
  void JumpToLevel(int index);
  // Taps the button of that name if one is within reach now, or comes within reach in so many seconds.
  bool Tap(std::string_view name, double patience = 0);

  // Hears, after each frame, how long it took in real time.
  std::function<void(std::chrono::nanoseconds)> afterFrame;
  Engine::LogCapture log;
  // Errors that hold this text are part of the play.
  std::string expectedError;
  int adsSeen = 0;
  // Of the frames that nobody looks at, on the way to a screen.
  Engine::Ticks transitFrame = Engine::kTicksPerSecond / 4;
  Engine::Runtime runtime;
  Engine::Finger finger{[this] { RunFrame(); }};
};

}  // namespace Tools

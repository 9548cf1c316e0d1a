// `muddles-tools monkey`: random input at the real game, in the menu and in every level, with ads off and on.
// It fails on a crash, a logged error, two screens at once, or a state from which there is no way home.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/command_line.h"

namespace Tools {

struct MonkeyRun {
  // The catalogue index that it keeps returning to; without one, the menu.
  std::optional<int> level;
  bool ads = false;
  uint64_t seed = 1;
  double seconds = 60;  // of game time
};

// Throws, with the reason and the time, when the game fails it.
void LetLoose(const MonkeyRun& run);

int Monkey(Engine::CommandLine& line);

}  // namespace Tools

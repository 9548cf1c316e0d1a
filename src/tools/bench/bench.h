// `muddles-tools bench`: how long the game takes to show itself, to load each level and to play a frame of
// it, how much memory a lap of all the levels needs, and what the resting menu costs. A benchmark to read,
// not a timed test: it fails only where the game itself does.
#pragma once

#include "engine/platform/command_line.h"

namespace Tools {

int Bench(Engine::CommandLine& line);

}  // namespace Tools

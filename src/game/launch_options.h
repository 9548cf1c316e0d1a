// What the command line asks of the game. Set before the entry scene is loaded.
#pragma once

#include "engine/core/run_local.h"

namespace Game {

struct LaunchOptions {
  static LaunchOptions& Current() { return Engine::RunLocal<LaunchOptions>(); }

  // The ads-on configuration, with the stand-in for an ad network and the start-up ad.
  bool ads = false;
};

}  // namespace Game

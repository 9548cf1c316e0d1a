// The game: reads the options, hands the engine the real machine and plays.
#include <fmt/core.h>

#include <random>

#include "app/game_window.h"
#include "app/loop.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/platform/command_line.h"
#include "engine/platform/files.h"
#include "engine/platform/heap.h"
#include "game/launch_options.h"

namespace {

using namespace Engine;

// Reads the options, builds the game from them and plays until the window is closed. A parse that
// returns false, or --version, ends the run before a window is opened.
int Run(std::vector<std::string> arguments) {
  Vec2 size = Screen::kDefaultSize;
  std::string dataFolder = UserDataFolder("muddles");
  Game::LaunchOptions launch;
  bool verbose = false, version = false;
  CommandLine line("muddles", "Muddles: 62 small predicaments to sort out", std::move(arguments));
  line.Option("--size", size, "Of the window; 540x960 if the desktop has room");
  line.FolderOption("--data-dir", dataFolder, "Where progress is kept");
  line.Flag("--ads", launch.ads, "Play with ads, shown by a stand-in for an ad network");
  line.Flag("--verbose", verbose, "Print information as well as warnings and errors");
  line.Flag("--version", version, "Print the version and exit");
  if (!line.Parse()) return 0;
  if (version) {
    fmt::print("Muddles {}\n", MUDDLES_VERSION);
    return 0;
  }
  // Set before the game is built, so that its start is logged as asked.
  Log::SetVerbose(verbose);

  // Each start draws a fresh seed, in place of the fixed default in Settings.
  App::GameWindow game(
      {.size = size, .dataFolder = dataFolder, .seed = std::random_device()(), .launch = launch});
  // Lets Play slow its beat while the picture stays the same.
  App::Play(game.runtime, game.window, [&game] { return game.renderer.WasStill(); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first, before the strings of the arguments are allocated.
  SetUpHeap();
  return ExitStatusOf("muddles", [&] { return Run({argv + 1, argv + argc}); });
}

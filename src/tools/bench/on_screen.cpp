#include "tools/bench/on_screen.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "app/game_window.h"
#include "engine/core/world.h"
#include "game/flow/constants.h"

namespace Tools {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

// The menu is at rest once the entry scene, the loading screen and its transition are over.
constexpr double kTimeToRest = 10;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A folder for the game's progress that is gone again when the measurement is over.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "muddles-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs `measure` in a fresh process, so that nothing that an earlier run loaded or cached helps it.
double InChildProcess(const std::function<double()>& measure) {
  int pipe_[2];
  if (pipe(pipe_) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    close(pipe_[0]);
    double seconds = -1;
    try {
      seconds = measure();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
    }
    const bool sent = write(pipe_[1], &seconds, sizeof seconds) == sizeof seconds;
    _exit(sent ? 0 : 1);
  }
  close(pipe_[1]);
  double seconds = -1;
  const bool received = read(pipe_[0], &seconds, sizeof seconds) == sizeof seconds;
  close(pipe_[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!received || seconds < 0) throw std::runtime_error("a measurement of the first picture failed");
  return seconds;
}

// What any SDL program pays before it shows a colour: the video system, a window of that size, one fill.
double BareWindow(Vec2 size) {
  const auto start = Clock::now();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xBF, 0xE6, 0xFF));
  SDL_UpdateWindowSurface(window);
  const double seconds = SecondsSince(start);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return seconds;
}

bool LoadingScreenIsUp() {
  return std::ranges::any_of(World::Current().Scenes(), [](const auto& scene) {
    return scene->isLoaded && scene->Path() == Constants::LoadingScene;
  });
}

// The game as its program starts it, up to the first picture of its loading screen.
double GameWindow(Vec2 size) {
  const auto start = Clock::now();
  const ScratchFolder data;
  bool shown = false;
  App::GameWindow game(
      {.size = size, .dataFolder = data.Path(), .afterShow = [&] { shown = LoadingScreenIsUp(); }});
  while (!shown) {
    game.window.TakeEvents();
    game.runtime.Step(kTicksPerSecond / 60);
  }
  return SecondsSince(start);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// User and system time of a process so far, in seconds.
double ProcessorTimeOf(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) throw std::runtime_error("the game has ended");
  // After the name come the state (field 3) and so on; user and system time are fields 14 and 15.
  std::istringstream fields(stat.substr(name_end + 2));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

FirstPicture MeasureFirstPicture(Vec2 size, int runs) {
  std::vector<double> bare, game;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(InChildProcess([size] { return BareWindow(size); }));
    game.push_back(InChildProcess([size] { return GameWindow(size); }));
  }
  return {Median(bare), Median(game)};
}

double MeasureRestingMenu(Vec2 size, double seconds) {
  const ScratchFolder data;
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "muddles");
  std::vector<std::string> words = {program, "--data-dir", data.Path(), "--size",
                                    fmt::format("{}x{}", size.x, size.y)};
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t game = 0;
  if (const int error = posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments.data(), environ))
    throw std::system_error(error, std::generic_category(), "cannot start " + program);

  double share = -1;
  try {
    std::this_thread::sleep_for(std::chrono::duration<double>(kTimeToRest));
    const double before = ProcessorTimeOf(game);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    share = (ProcessorTimeOf(game) - before) / SecondsSince(start);
  } catch (...) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    throw;
  }
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
  return share;
}

}  // namespace Tools

#include "tools/bench/on_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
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

// Starts a program of the folder that holds this one, with these arguments.
pid_t Start(const std::string& name, std::vector<std::string> words) {
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name);
  words.insert(words.begin(), program);
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // What it prints, such as the want of a sound device here, would only come between the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t process = 0;
  const int error = posix_spawn(&process, program.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (error) throw std::system_error(error, std::generic_category(), "cannot start " + program);
  return process;
}

void Stop(pid_t process) {
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
}

std::string SizeText(Vec2 size) { return fmt::format("{}x{}", size.x, size.y); }

// The middle of the X screen, where a centred window shows, as a person sees it.
class ScreenMiddle {
 public:
  // A colour that neither program shows there, and the black of a window that has drawn nothing yet.
  static constexpr unsigned long kEmpty = 0xFF00FF, kBlack = 0;

  ScreenMiddle() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot reach the X display");
    root_ = DefaultRootWindow(display_);
    x_ = DisplayWidth(display_, DefaultScreen(display_)) / 2;
    y_ = DisplayHeight(display_, DefaultScreen(display_)) / 2;
    XSetWindowBackground(display_, root_, kEmpty);
  }
  ~ScreenMiddle() { XCloseDisplay(display_); }
  ScreenMiddle(const ScreenMiddle&) = delete;
  ScreenMiddle& operator=(const ScreenMiddle&) = delete;

  void Clear() const {
    XClearWindow(display_, root_);
    XSync(display_, False);
  }
  unsigned long Pixel() const {
    XImage* image = XGetImage(display_, root_, x_, y_, 1, 1, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the X screen");
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }

 private:
  Display* display_;
  ::Window root_ = 0;
  int x_ = 0, y_ = 0;
};

// Seconds from starting the program to the first picture that it puts on the X screen, as a person waiting
// for it would count them: loading its libraries included. The program is ended then.
double TimeToFirstPicture(const ScreenMiddle& screen, const std::string& name,
                          const std::vector<std::string>& arguments) {
  constexpr double kLongestWait = 20;
  screen.Clear();
  const auto start = Clock::now();
  const pid_t program = Start(name, arguments);
  double seconds = -1;
  while (seconds < 0 && SecondsSince(start) < kLongestWait) {
    const unsigned long pixel = screen.Pixel();
    if (pixel != ScreenMiddle::kEmpty && pixel != ScreenMiddle::kBlack) seconds = SecondsSince(start);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  Stop(program);
  if (seconds < 0) throw std::runtime_error(fmt::format("{} showed nothing within {} s", name, kLongestWait));
  return seconds;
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
  // Held for all the runs: an X server starts afresh, and refuses clients a moment, when its last one leaves.
  const ScreenMiddle screen;
  const ScratchFolder data;
  std::vector<double> bare, game;
  for (int run = 0; run < runs; ++run) {
    bare.push_back(TimeToFirstPicture(screen, "muddles-bare-window", {SizeText(size)}));
    std::filesystem::remove(data.Path() + "/prefs.json");
    game.push_back(
        TimeToFirstPicture(screen, "muddles", {"--data-dir", data.Path(), "--size", SizeText(size)}));
  }
  return {Median(bare), Median(game)};
}

double MeasureRestingMenu(Vec2 size, double seconds) {
  const ScratchFolder data;
  const pid_t game = Start("muddles", {"--data-dir", data.Path(), "--size", SizeText(size)});
  double share = -1;
  try {
    std::this_thread::sleep_for(std::chrono::duration<double>(kTimeToRest));
    const double before = ProcessorTimeOf(game);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    share = (ProcessorTimeOf(game) - before) / SecondsSince(start);
  } catch (...) {
    Stop(game);
    throw;
  }
  Stop(game);
  return share;
}

}  // namespace Tools

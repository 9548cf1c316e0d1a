#include "tools/bench/bench.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/world.h"
#include "engine/graphics/render/software_target.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "game/flow/constants.h"
#include "tools/bench/on_screen.h"
#include "tools/walk/aim.h"
#include "tools/walk/trials.h"
#include "tools/walk/walk.h"

namespace Tools {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFirstPictureRuns = 7;
constexpr double kRestingSeconds = 10;  // of real time
// The win card may wait for an ending to play, in seconds of game time.
constexpr double kCardPatience = 10;
constexpr std::chrono::nanoseconds kBeat(1'000'000'000 / 60);

// What one level cost in one lap, in milliseconds.
struct LevelCost {
  // The longest frame of the transition into it: its scene is built and drawn for the first time then.
  double load = 0;
  std::vector<double> logic, draw;
  // Frames in play that took longer than one beat of the display.
  int late = 0;
  // The process's peak so far, in MB, once the level is won.
  double peak = 0;
  // What Settle keeps of `logic` and `draw`.
  double logic99 = 0, draw99 = 0, slowestDraw = 0;
};

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size())));
  return values[std::max<size_t>(rank, 1) - 1];
}

// Sums up a level's frames once it is over, and lets them go, so that what the bench holds for itself stays
// small beside the game.
void Settle(LevelCost& cost) {
  cost.logic99 = Percentile99(cost.logic);
  cost.draw99 = Percentile99(cost.draw);
  cost.slowestDraw = cost.draw.empty() ? 0 : *std::ranges::max_element(cost.draw);
  // Assigning {} would keep their capacity, and the first lap's frames would weigh on the second's peak.
  cost.logic = std::vector<double>();
  cost.draw = std::vector<double>();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // it counts kilobytes
}

// Plays every level's winning walkthrough in catalogue order, lap after lap, through the menu, the
// transitions and the next button, drawing each frame in software as the window would. Throws where a level
// fails.
class Laps {
 public:
  // The walkthroughs are read before the game starts, since they need a run of the engine of their own.
  explicit Laps(std::vector<Walkthrough> wins) : wins_(std::move(wins)) {
    game_.afterFrame = [this](std::chrono::nanoseconds frame) { Count(frame); };
    game_.ArriveAt(Constants::MainScene);
  }

  // One entry a level.
  std::vector<LevelCost> Run() {
    std::vector<LevelCost> costs(wins_.size());
    current_ = &costs.front();
    loading_ = true;
    game_.finger.Tap(AimToPress(*FindObject("Tiles")->Children().front()).point);
    for (size_t index = 0; index < wins_.size(); ++index) {
      current_ = &costs[index];
      Attempt attempt(game_);
      loading_ = false;
      Trial trial{{}, wins_[index]};
      trial.PlayInOrder(attempt);
      costs[index].peak = PeakMegabytes();
      const bool last = index + 1 == wins_.size();
      current_ = last ? nullptr : &costs[index + 1];
      loading_ = true;
      Settle(costs[index]);
      if (!game_.Tap(last ? "WinHomeButton" : "NextButton", kCardPatience))
        throw std::runtime_error(fmt::format("{}: the win popup has no way on", wins_[index].name));
    }
    game_.ArriveAt(Constants::MainScene);
    return costs;
  }

 private:
  HeadlessGame::Settings Settings() {
    return {.draw = [this] {
      const auto start = Clock::now();
      target_.Draw(renderer_.Record(), Screen::Size());
      drawn_ = Clock::now() - start;
    }};
  }

  void Count(std::chrono::nanoseconds frame) {
    if (current_ && loading_) {
      current_->load = std::max(current_->load, Milliseconds(frame).count());
    } else if (current_) {
      current_->logic.push_back(Milliseconds(frame - drawn_).count());
      current_->draw.push_back(Milliseconds(drawn_).count());
      current_->late += frame > kBeat;
    }
    drawn_ = {};
  }

  std::vector<Walkthrough> wins_;
  Renderer renderer_{Pace::Live};
  SoftwareTarget target_;
  std::chrono::nanoseconds drawn_{0};
  LevelCost* current_ = nullptr;
  bool loading_ = false;
  // Last, since it draws with the members above.
  HeadlessGame game_{Settings()};
};

struct Row {
  std::string name;
  double load, logic, draw, slowestDraw, peak;
  int late;
};

Row RowOf(std::string name, const LevelCost& cost) {
  return {.name = std::move(name),
          .load = cost.load,
          .logic = cost.logic99,
          .draw = cost.draw99,
          .slowestDraw = cost.slowestDraw,
          .peak = cost.peak,
          .late = cost.late};
}

void PrintRow(const Row& row) {
  fmt::print("{:<10}{:>9.1f}{:>13.3f}{:>12.2f}{:>13.2f}{:>7}{:>10.1f}\n", row.name, row.load, row.logic,
             row.draw, row.slowestDraw, row.late, row.peak);
}

// Prints the figures of each level in the last lap, and the peak memory after each lap.
void PlayLaps(Vec2 size, int laps) {
  Screen::Resize(size);
  const std::vector<CatalogueLevel> levels = ListLevels();
  std::vector<Walkthrough> wins;
  wins.reserve(levels.size());
  for (const CatalogueLevel& level : levels) wins.push_back(WinOf(level));
  Laps play(std::move(wins));
  std::vector<double> peaks;
  std::vector<LevelCost> costs;
  for (int lap = 0; lap < laps; ++lap) {
    costs = play.Run();
    peaks.push_back(PeakMegabytes());
  }

  fmt::print(
      "Of the last lap, at {}x{}, in ms; logic and draw at the 99th percentile of a level's frames; late: "
      "frames in play over 1/60 s\n",
      size.x, size.y);
  fmt::print("{:<10}{:>9}{:>13}{:>12}{:>13}{:>7}{:>10}\n", "level", "load", "logic", "draw", "worst draw",
             "late", "peak MB");
  Row worst{"worst", 0, 0, 0, 0, 0, 0};
  for (size_t index = 0; index < levels.size(); ++index) {
    const Row row = RowOf(levels[index].className, costs[index]);
    PrintRow(row);
    worst = {"worst",
             std::max(worst.load, row.load),
             std::max(worst.logic, row.logic),
             std::max(worst.draw, row.draw),
             std::max(worst.slowestDraw, row.slowestDraw),
             std::max(worst.peak, row.peak),
             std::max(worst.late, row.late)};
  }
  PrintRow(worst);
  for (size_t lap = 0; lap < peaks.size(); ++lap) {
    fmt::print("Peak memory after lap {}: {:.1f} MB", lap + 1, peaks[lap]);
    if (lap > 0) fmt::print(" ({:+.2f}%)", (peaks[lap] / peaks[lap - 1] - 1) * 100);
    fmt::print("\n");
  }
}

}  // namespace

int Bench(CommandLine& line) {
  Vec2 size = Screen::kDefaultSize;
  int laps = 2;
  line.Option("--size", size, "Of the screen");
  line.Option("--laps", laps, "Of all the levels; memory is given after each");
  if (!line.Parse()) return 0;
#ifndef NDEBUG
  fmt::print("This is not a release build: its figures say little.\n");
#endif

  if (HasDisplay()) {
    const FirstPicture first = MeasureFirstPicture(size, kFirstPictureRuns);
    fmt::print(
        "First picture on the screen, from the program's start: {:.0f} ms, against {:.0f} ms for a bare SDL "
        "window ({:.2f} times)\n",
        first.game * 1000, first.bare * 1000, first.game / first.bare);
  } else {
    fmt::print("No display, so neither the first picture nor the resting menu is measured\n");
  }

  if (laps > 0) PlayLaps(size, laps);
  if (HasDisplay()) {
    fmt::print("Resting menu: {:.2f}% of a core\n", MeasureRestingMenu(size, kRestingSeconds) * 100);
  }
  return 0;
}

}  // namespace Tools

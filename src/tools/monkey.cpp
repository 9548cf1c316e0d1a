/*
 * Plays the game with random input, without a window, and reports the runs that fail. Monkey makes
 * two runs for the menu and for each level, with ads off and on, and hands them to RunInProcesses;
 * each goes through LetLoose to a Prankster. That one plays in bouts of weighted random actions
 * and must find its way back to the menu after each bout. Its choices come from one random stream,
 * so adding, removing or reordering draws changes what a given seed plays.
 */
#include "tools/monkey.h"

#include <thread>

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_delivery.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/flow/constants.h"
#include "tools/walk/aim.h"
#include "tools/walk/headless_game.h"
#include "tools/walk/processes.h"
#include "tools/walk/walk.h"

namespace Tools {
namespace {

using namespace Engine;

// In seconds of game time.
constexpr double kLongestBout = 90;
// Spent on the way back after a bout; GoHome throws when it runs out.
constexpr double kLongestWayHome = 30;

std::string OpenScenes() {
  std::string names;
  for (const auto& scene : World::Current().Scenes()) names += " " + scene->Name();
  return names;
}

class Prankster {
 public:
  explicit Prankster(const MonkeyRun& run)
      : run_(run), random_(run.seed), game_({.seed = run.seed, .ads = run.ads}) {
    // An ad cannot load while offline, nor open over another; the game says so and goes on.
    game_.expectedError = " ad failed to ";
  }

  // The first bout starts on the entry scene, so that start-up gets its share.
  void Play() {
    Bout(random_.Real(0, 6));
    for (double left = run_.seconds; left > 0;) {
      if (run_.level) game_.JumpToLevel(*run_.level);
      // The last bout is cut to what is left, so it may be shorter than 10 seconds.
      left -= Bout(std::min<double>(left, random_.Real(10, kLongestBout)));
    }
  }

 private:
  using Action = void (Prankster::*)();

  // Ends early once the level has been left for the menu. Gives the time that it took.
  double Bout(double seconds) {
    // The numbers are weights, not percentages: they add up to 224, so a drag comes up 90 times in
    // 224 and a resize once.
    constexpr std::pair<Action, int> kActions[] = {
        {&Prankster::DragSomething, 90}, {&Prankster::TapSomething, 40},
        {&Prankster::Wait, 40},          {&Prankster::Scribble, 20},
        {&Prankster::TapButton, 20},     {&Prankster::Mash, 6},
        {&Prankster::Pause, 3},          {&Prankster::SwitchNetwork, 2},
        {&Prankster::Resize, 1},         {&Prankster::Draw, 2}};
    int total = 0;
    for (const auto& [action, weight] : kActions) total += weight;

    const Ticks start = Time::Now();
    // The time is looked at between actions only, so a bout can run a little over.
    while (Time::Now() - start < ToTicks(seconds) &&
           !(run_.level && HeadlessGame::Screen(Constants::MainScene))) {
      // Walks along the weights until the draw falls inside one. A draw of 135 loses 90 for the
      // drag and 40 for the tap, and the 5 that is left is below 40, so it waits. The draw stays
      // below the total, so the walk cannot leave the table.
      int draw = random_.Whole(0, total);
      const auto* entry = kActions;
      for (; draw >= entry->second; ++entry) draw -= entry->second;
      (this->*entry->first)();
      if (OneIn(12)) game_.SitThroughAd();
    }
    // Read before GoHome, so the way home is not taken from the run's seconds.
    const double spent = ToSeconds(Time::Now() - start);
    GoHome();
    return spent;
  }

  // Brings the network back first, as SwitchNetwork may have left it off. Then each round taps the
  // first button in the list that can be tapped and runs a frame, until no ad is up and the menu
  // is reached. What lies over a level is closed before the level's own home buttons are tried.
  void GoHome() {
    game_.finger.Release();
    Network().reachability = Reachability::LocalNetwork;
    for (Ticks left = ToTicks(kLongestWayHome);
         game_.SitThroughAd() || !HeadlessGame::Screen(Constants::MainScene); left -= game_.transitFrame) {
      if (left < 0) throw std::runtime_error("there is no way home from" + OpenScenes());
      for (const char* button : {"CloseOffline", "CloseGift", "CloseUnlockAll", "CloseHintButton",
                                 "CloseHint", "WinHomeButton", "LoseHomeButton", "HomeButton"}) {
        if (game_.Tap(button)) break;
      }
      game_.RunFrame(game_.transitFrame);
    }
  }

  // Whole leaves out its upper bound, so OneIn(12) draws from 0 to 11 and is true for 0 alone.
  bool OneIn(int chances) { return random_.Whole(0, chances) == 0; }
  // The cast throws std::bad_cast if the platform holds another kind of network.
  static SimulatedNetwork& Network() { return dynamic_cast<SimulatedNetwork&>(*Platform::Current().network); }
  Vec2 Anywhere() { return Screen::Size() * Vec2{random_.Real(0, 1), random_.Real(0, 1)}; }

  template <class T>
  Object* Any() {
    // The cast to Component also serves a T that is only an interface. With nothing of the kind in
    // the world the result is null, which PointOn turns into a point anywhere.
    const std::vector<T*> all = FindComponents<T>();
    return all.empty() ? nullptr
                       : &dynamic_cast<Component*>(all[random_.Whole(0, std::ssize(all))])->GetObject();
  }
  Vec2 PointOn(const Object* object) {
    return object ? Camera::WorldToScreen(MiddleOf(*object)) : Anywhere();
  }

  void TapSomething() { game_.finger.Tap(PointOn(Any<PointerHandler>())); }

  // The buttons that leave a level are mostly let alone, or it would see little play.
  void TapButton() {
    const Object* button = Any<Button>();
    const bool leaves = button && (button->name == "HomeButton" || button->name == "ReplayButton" ||
                                   button->name == "SkipButton");
    if (!leaves || OneIn(15)) game_.finger.Tap(PointOn(button));
  }

  void DragSomething() {
    // The interruptions come between press and release on purpose: the game has to bear a pause, a
    // wait or a new window size in the middle of a drag.
    game_.finger.Press(PointOn(Any<PointerHandler>()));
    game_.finger.MoveTo(PointOn(Any<Collider>()), random_.Whole(1, 12));
    if (OneIn(25)) Pause();
    if (OneIn(25)) Wait();
    if (OneIn(100)) Resize();
    game_.finger.Release();
  }

  // Now and then over the edge of the window.
  void Scribble() {
    game_.finger.Press(Anywhere());
    // Up to three moves. The scaling stretches the range to a fifth beyond each edge: on a screen
    // 180 wide, x runs from -36 to 216.
    for (int i = random_.Whole(0, 4); i > 0; --i)
      game_.finger.MoveTo(Anywhere() * 1.4f - Screen::Size() * 0.2f, 4);
    game_.finger.Release();
    Input::Current().TurnWheel(random_.Real(-3, 3));
  }

  // Several taps between two frames.
  void Mash() {
    // Worked out once, so that all the taps land on the same spot whatever the first one sets off.
    const Vec2 point = PointOn(OneIn(2) ? Any<Button>() : Any<PointerHandler>());
    for (int i = random_.Whole(2, 5); i > 0; --i) {
      Input::Current().PressPointer(point);
      Input::Current().ReleasePointer(point);
    }
    Wait();
  }

  void Wait() {
    // From 10 to 144 frames per second, one rate for the whole wait. At least one frame runs, even
    // when it is longer than the wait.
    const Ticks frame = kTicksPerSecond / random_.Whole(10, 145);
    for (Ticks left = ToTicks(random_.Real(0.05f, 1.2f)); left > 0; left -= frame) game_.RunFrame(frame);
  }

  void Pause() {
    // Pausing and resuming with no frame between them is the hard case; the frame after it lets
    // the game show the result.
    Input::Current().LoseFocus();
    game_.runtime.SetPaused(true);
    game_.runtime.SetPaused(false);
    game_.RunFrame();
  }

  void SwitchNetwork() {
    // Stays so until the next switch or the end of the bout.
    Network().reachability = OneIn(3) ? Reachability::None : Reachability::LocalNetwork;
  }

  // Small, so that drawing stays cheap; from a landscape window to 9:21.
  void Resize() {
    const int height = random_.Whole(240, 400);
    // The 1 makes up for the division rounding down, so the window is never narrower than 9:21. A
    // height of 300 allows widths from 129 to 449.
    Screen::Resize(Vec2(random_.Whole(height * 9 / 21 + 1, height * 3 / 2), height));
  }

  void Draw() { renderer_.Record(); }

  // Only a reference: the MonkeyRun must outlive the Prankster.
  const MonkeyRun& run_;
  RandomStream random_;
  HeadlessGame game_;
  Renderer renderer_{Pace::Live};
};

}  // namespace

void LetLoose(const MonkeyRun& run) {
  Screen::Resize({180, 320});
  // Outside the try, so that the game still exists when the handler reads its clock.
  Prankster prankster(run);
  try {
    prankster.Play();
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("after {:.1f} s: {}", ToSeconds(Time::Now()), failure.what()));
  }
}

int Monkey(CommandLine& line) {
  int seed = 1, jobs = static_cast<int>(std::thread::hardware_concurrency());
  double seconds = 60;
  std::string only;
  line.Option("--seed", seed, "The same seed gives the same play");
  line.Option("--seconds", seconds,
              "Of game time in each level and in the menu, once with ads off and once on");
  line.Option("--only", only, "One level class, or Menu");
  line.Option("--jobs", jobs, "How many to play at once");
  if (!line.Parse()) return 0;

  std::vector<std::pair<std::string, MonkeyRun>> runs;
  const auto add = [&](const std::string& name, std::optional<int> level) {
    if (!only.empty() && only != name) return;
    for (const bool ads : {false, true}) {
      // Gives each run a seed of its own that does not depend on --only, so a failed run can be
      // repeated alone. With --seed 1, level 4 with ads gets 1000 + 10 + 1 = 1011, and the menu
      // gets 1000 and 1001. Neighbouring seeds stay apart while the level index is below 499.
      const uint64_t own =
          static_cast<uint64_t>(seed) * 1000 + static_cast<uint64_t>(level.value_or(-1) + 1) * 2 + ads;
      runs.push_back({name + (ads ? " with ads" : ""), {level, ads, own, seconds}});
    }
  };
  add("Menu", std::nullopt);
  for (const CatalogueLevel& level : ListLevels()) add(level.className, level.index);
  if (runs.empty()) throw std::runtime_error(fmt::format("no level has the class '{}'", only));

  // Used both by play, for exceptions, and by RunInProcesses, which is given it as well.
  const auto fail = [&](size_t index, const std::string& cause) {
    fmt::print("{}: {} FAILED\n", runs[index].first, cause);
  };
  const auto play = [&](size_t index) {
    try {
      LetLoose(runs[index].second);
      return true;
    } catch (const std::exception& failure) {
      fail(index, failure.what());
      return false;
    }
  };
  const bool survived = RunInProcesses(runs.size(), jobs, play, fail);
  fmt::print("{} runs of {} s: {}\n", runs.size(), seconds, survived ? "ok" : "FAILED");
  return survived ? 0 : 1;
}

}  // namespace Tools

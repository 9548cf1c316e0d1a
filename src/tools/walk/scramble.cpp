// The scrambled replay: a player who tries the walkthrough's moves in any order, and some of them twice.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/offscreen.h"
#include "tools/walk/player.h"
#include "tools/walk/trials.h"

namespace Tools {

using namespace Engine;

namespace {

constexpr int kEndlessCountdown = 1'000'000;
constexpr size_t kFreeRuns = 2, kMostRunsWithoutAMove = 10;
// In seconds: the least time that a run is given, and the longest from a level's last move to its end.
constexpr double kShortestLimit = 600, kLongestFinale = 12;

struct Move {
  const Step* step;
  int needed = 0;  // how often the walkthrough makes it
  int made = 0;
};

std::vector<Move> MovesOf(const Walkthrough& walkthrough) {
  std::vector<Move> moves;
  for (const Step& step : walkthrough.steps) {
    if (!step.IsMove()) continue;
    auto move = std::ranges::find(moves, step.text, [](const Move& known) { return known.step->text; });
    if (move == moves.end()) move = moves.insert(move, {&step});
    move->needed += step.IsNeeded();
  }
  return moves;
}

class Scramble {
 public:
  explicit Scramble(const Trial& trial)
      : moves_(MovesOf(trial.walkthrough)), random_(trial.settings.game.seed), attempt_(trial.settings) {}

  // Chance seldom leaves one move out for long, so a run may do so on purpose at first: a level that can be
  // won without it is then.
  void Run(const Step* withheld, double usualSeconds) {
    if (withheld) {
      PlayUntil(2 * usualSeconds, withheld);
      attempt_.Wait(kLongestFinale);
    }
    PlayUntil(std::max(kShortestLimit, 20 * usualSeconds), nullptr);
    if (!attempt_.Ending()) throw std::runtime_error("the level can be neither won nor lost any more");
    for (const Move& move : moves_) {
      if (attempt_.Ending() == Outcome::Lose || move.made >= move.needed) continue;
      throw std::runtime_error(
          fmt::format("won with '{}' made {} times of {}", move.step->text, move.made, move.needed));
    }
  }

  std::vector<std::string> history;

 private:
  void PlayUntil(double seconds, const Step* withheld) {
    while (!attempt_.Ending() && attempt_.Elapsed() < seconds) {
      Move* move = Draw(withheld);
      if (!move) {
        attempt_.Wait(0.5);
        continue;
      }
      history.push_back(move->step->text);
      ++move->made;
      player_.Make(*move->step);
      // Now in haste, now at leisure.
      attempt_.Wait(random_.Whole(0, 2) == 0 ? 0.1 : random_.Real(0.3f, 1.2f));
    }
  }

  // One that is possible just now, or null.
  Move* Draw(const Step* withheld) {
    std::vector<Move*> untried;
    for (Move& move : moves_) {
      if (move.step != withheld || move.made + 1 < move.needed) untried.push_back(&move);
    }
    while (!untried.empty() && !attempt_.Ending()) {
      const auto drawn = untried.begin() + random_.Whole(0, static_cast<int>(untried.size()));
      Move* move = *drawn;
      untried.erase(drawn);
      if (player_.Obstacle(*move->step).empty()) return move;
      player_.BringIntoView(*move->step);
      if (!attempt_.Ending() && player_.Obstacle(*move->step).empty()) return move;
    }
    return nullptr;
  }

  std::vector<Move> moves_;
  RandomStream random_;
  Attempt attempt_;
  Player player_{attempt_};
};

// Null for a run that withholds nothing.
std::vector<const Step*> MovesToWithhold(const Walkthrough& walkthrough) {
  std::vector<Move> needed = MovesOf(walkthrough);
  std::erase_if(needed, [](const Move& move) { return move.needed == 0; });
  std::vector<const Step*> runs(kFreeRuns, nullptr);
  const size_t count = std::min(needed.size(), kMostRunsWithoutAMove);
  for (size_t i = 0; i < count; ++i) runs.push_back(needed[i * needed.size() / count].step);
  return runs;
}

}  // namespace

void Trial::PlayScrambled(double usualSeconds) {
  constexpr size_t kMovesTold = 40;
  settings.countdown = kEndlessCountdown;
  for (const Step* withheld : MovesToWithhold(walkthrough)) {
    ++settings.game.seed;
    Scramble scramble(*this);
    try {
      scramble.Run(withheld, usualSeconds);
    } catch (const std::exception& failure) {
      if (sheet) sheet->Add(Photograph(), "FAILED");
      scramble.history.resize(std::min(scramble.history.size(), kMovesTold));
      diary = scramble.history;
      throw std::runtime_error(
          fmt::format("seed {}: {} (--verbose lists the moves)", settings.game.seed, failure.what()));
    }
  }
}

}  // namespace Tools

#include "tools/walk/trials.h"

#include "engine/graphics/offscreen.h"
#include "tools/walk/aim.h"
#include "tools/walk/named_goal.h"
#include "tools/walk/player.h"

namespace Tools {

using namespace Engine;

namespace {

// In seconds after a step, and after the level's end: the reaction shows, and no popup does yet.
constexpr double kReaction = 0.7, kEnding = 0.85;
constexpr double kThought = 0.3;
// Long enough for the popup to open, and short of the replay that follows a loss.
constexpr double kAftermath = 2;
// The win card waits for the ending and the last line, but not for ever.
constexpr double kLongestEnding = 10, kGlance = 1.0 / 30;
// How long a card takes to come fully into view.
constexpr double kCardComing = 0.4;

std::string_view Participle(Outcome outcome) { return outcome == Outcome::Win ? "won" : "lost"; }

// One pass through the steps.
class Pass {
 public:
  Pass(Trial& trial, Attempt& begun, bool recordsSteps)
      : attempt(begun), trial_(trial), recordsSteps_(recordsSteps) {}

  void Run(const std::function<void(const std::string& label)>& beforeNeededStep) {
    attempt.Wait(kThought);
    Record("start");
    int number = 0;
    for (const Step& step : trial_.walkthrough.steps) {
      const std::string label = fmt::format("{}. {}", ++number, step.text);
      Explained(label, [&] {
        if (step.IsNeeded() && player.Await(step)) beforeNeededStep(label);
        Make(step, label);
      });
    }
    Explained("end", [this] { AwaitEnding(); });
  }

  void Picture(std::string caption) {
    if (trial_.sheet) trial_.sheet->Add(Photograph(), std::move(caption));
  }

  Attempt& attempt;
  Player player{attempt};

 private:
  void Explained(const std::string& label, const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& failure) {
      Picture("FAILED: " + label);
      throw std::runtime_error(fmt::format("{}: {}", label, failure.what()));
    }
  }

  void Make(const Step& step, const std::string& label) {
    if (!player.Await(step)) {
      if (!step.IsNeeded()) return;
      throw std::runtime_error(
          fmt::format("the level was {} before this step", Participle(*attempt.Ending())));
    }
    player.Make(step);
    if (step.IsMove()) attempt.Wait(kReaction);
    if (attempt.Ending()) attempt.WatchEnding(kEnding / 2);
    Record(label);
    if (step.IsMove()) attempt.Wait(kThought);
  }

  void AwaitEnding() {
    attempt.Wait(Player::kPatience);
    if (!attempt.Ending()) throw std::runtime_error("the level is neither won nor lost");
    const Outcome ending = *attempt.Ending();
    if (ending != trial_.walkthrough.outcome)
      throw std::runtime_error(fmt::format("the level was {}", Participle(ending)));
    attempt.WatchEnding(kEnding);
    Record(std::string(Participle(ending)));
    if (trial_.sheet) PictureTheCard(ending);
    attempt.WatchEnding(kAftermath);
  }

  // A win's card in the frame in which it comes, to see that it covers no line that is still being read; a
  // loss's once it is in, to read why.
  void PictureTheCard(Outcome ending) {
    const bool isWin = ending == Outcome::Win;
    const std::vector<Object*> cards = ObjectsCalled(isWin ? "WinCard" : "LoseCard", attempt.GameScreen());
    if (cards.empty()) return;
    const int glances = static_cast<int>((kLongestEnding - kEnding) / kGlance);
    for (int glance = 0; glance < glances; ++glance) {
      double after = kEnding + glance * kGlance;
      attempt.WatchEnding(after);
      if (!cards.front()->IsShown()) continue;
      if (!isWin) attempt.WatchEnding(after += kCardComing);
      Picture(fmt::format("card, {:.1f} s after the {}", after, isWin ? "win" : "loss"));
      return;
    }
    throw std::runtime_error(fmt::format("no card {:.0f} s after the end", kLongestEnding));
  }

  void Record(const std::string& label) {
    if (!recordsSteps_) return;
    std::string entry = fmt::format("{:5.1f} s  {}", attempt.Elapsed(), label);
    for (const std::string& line : attempt.TakeLines()) entry += fmt::format("  \"{}\"", line);
    trial_.diary.push_back(entry);
    Picture(label);
  }

  Trial& trial_;
  bool recordsSteps_;
};

}  // namespace

double Trial::PlayInOrder() {
  Attempt attempt(settings);
  return PlayInOrder(attempt);
}

double Trial::PlayInOrder(Attempt& attempt) {
  Pass pass(*this, attempt, true);
  pass.Run([](const std::string&) {});
  const double seconds = pass.attempt.Elapsed();
  if (walkthrough.outcome == Outcome::Win && seconds >= pass.attempt.Countdown() / 2.0) {
    throw std::runtime_error(fmt::format("the win takes {:.0f} s, half the countdown or more", seconds));
  }
  return seconds;
}

void Trial::PlayHinted() {
  Attempt attempt(settings);
  Pass pass(*this, attempt, false);
  // What a hint names may still be hidden by the tap that it asks for first, so it has until the next step.
  std::string untried;
  const auto checkFollowed = [&](const std::string& hint) {
    const Unfollowable fault = WhyHintCannotBeFollowed(hint, pass.attempt.Level(), !untried.empty());
    if (!fault || pass.attempt.Ending()) return true;
    if (!untried.empty()) throw std::runtime_error(fmt::format("{}: {}", untried, fault.why));
    if (fault.isForGood) {
      throw std::runtime_error(fmt::format("the hint \"{}\" cannot be followed: {}", hint, fault.why));
    }
    return false;
  };
  std::string lastHint;
  pass.Run([&](const std::string& label) {
    if (!untried.empty()) checkFollowed(lastHint);
    untried.clear();
    const Player::Hint hint = pass.player.AskForHint([&](const Player::Hint& open) {
      if (open.isInScene) pass.Picture("hint for " + label);
    });
    diary.push_back(fmt::format("{}  <-  {}", label, hint.isInScene ? "(shown in the scene)" : hint.text));
    if (pass.attempt.Ending()) return;
    if (hint.WasShown() != walkthrough.hasHints) {
      throw std::runtime_error(walkthrough.hasHints ? "the hint shows nothing" : "there is a hint after all");
    }
    lastHint = hint.text;
    if (!checkFollowed(hint.text)) untried = fmt::format("the hint \"{}\" cannot be followed", hint.text);
  });
  if (!untried.empty()) checkFollowed(lastHint);
}

}  // namespace Tools

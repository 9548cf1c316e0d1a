/*
 * Plays levels written in the test through WalkLevel and checks the lines it reports. Walk builds
 * a catalogue of one level with its walk.yaml in an overlay, and WalkScene narrows that to a
 * single winning walk without hints. The cases cover the kinds of step, the reasons for failing,
 * hints and the replays that follow a walk. The last test covers running tasks in separate
 * processes.
 */
#include "tools/walk/walk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/scene/content.h"
#include "engine/scene/type_table.h"
#include "game/gameplay/base_level.h"
#include "support/temporary_folder.h"
#include "tools/walk/processes.h"

namespace Tools {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// `level` is the class with its fields, `objects` the level's children and `walk` the whole walk.yaml.
std::vector<std::string> Walk(const std::string& level, const std::string& objects, const std::string& walk,
                              const WalkOptions& options = {}) {
  const Engine::ContentOverlay content({
      {"config/levels.yaml",
       "- {index: 0, prefabData: levels/00-test/level, icon: effects/star, gameDetails: Hint}"},
      {"levels/00-test/level.yaml", fmt::format("name: Level\n{}\nchildren:\n{}", level, objects)},
      {"levels/00-test/walk.yaml", walk},
  });
  std::vector<std::string> lines;
  const bool isPassed =
      WalkLevel(ListLevels().at(0), options, [&](const std::string& line) { lines.push_back(line); });
  // The result and the lines must agree: exactly one of "passed" and "some line ends with FAILED"
  // may hold.
  EXPECT_NE(isPassed, std::ranges::any_of(lines, [](const auto& line) { return line.ends_with("FAILED"); }));
  return lines;
}

// `steps` goes inside a YAML list, so steps are separated by commas.
std::vector<std::string> WalkScene(const std::string& objects, const std::string& steps) {
  return Walk("BaseLevel:", objects,
              fmt::format("- {{name: win, outcome: win, hints: false, steps: [{}]}}", steps));
}

// The six counts come from Far, Lid, Face, Sack, Pot and the button on Ask, so leaving out one
// step's effect misses the goal. Pot shows Ask after wait(3) and no step waits for it, so the walk
// itself must wait for the button. Holder fills the screen but draws nothing, so it must not count
// as covering the others.
TEST(Walk, MakesEveryKindOfStep) {
  const auto lines =
      WalkScene(R"(
- {name: Done, Counter: {goal: 6, onReached: [Level.OnWin()]}}
- name: Street
  DragBG: {limitX: [-12, 0]}
  children: [{name: Far, at: [13, -2], collider: 2, Click: {onComplete: [Done.Count()]}}]
- {name: Lid, at: [-3, 4], collider: 2, ItemTargetSwipeHold: {_SwipeDirection: Up, OnComplete: [Done.Count()]}}
- {name: Cloth, at: [3, 4], tag: cloth, collider: 2, DragAndDrop: }
- {name: Face, at: [0, 4], collider: {size: 2, trigger: true}, WipeAction: {objectWipe: cloth, onEnded: [Done.Count()]}}
- {name: Sack, at: [-3, 1], collider: 2, DropObject: {onEnded: [Done.Count()]}}
- {name: Pot, at: [3, 1], collider: 2, DropArea: {customTag: pot, noNeedAnim: true, actionTrigger: [Done.Count(), wait(3), Ask.Show()]}}
- canvas: screen
  children:
  - {name: Yam, rect: [150, 150], at: [0, -600], box: FF0000, DragAndDropUI: {dropZoneName: pot, disapearWhenDrop: true}}
  - {name: Ask, active: false, rect: [300, 120], at: [0, -400], text: Yes please, Button: {onClick: [Done.Count(), Ask.Hide()]}}
  - {name: Holder, rect: fill})",
                R"(pan by -2 0, pan to Far, tap Far, swipe Lid up, rub Cloth on Face, drag Sack by 1 -1,
                                  wait 1, drag Yam to Pot, tap "Yes please")");
  // One walk gives three lines: the plain play, the hinted replay and the scrambled replay.
  EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("BaseLevel win ("), EndsWith(" ok")),
                                 "BaseLevel win hinted ok", "BaseLevel win scrambled ok"));
}

TEST(Walk, SaysWhatIsWrongWithALevel) {
  // Builds an object named Door; `how` places it and `then` is what a tap on it does, by default
  // winning.
  const auto door = [](std::string_view how, std::string_view then = "Level.OnWin()") {
    return fmt::format("- {{name: Door, {}, Click: {{onComplete: [{}]}}}}\n", how, then);
  };
  // The win follows three seconds after the second count, so a case that uses this needs two taps
  // that count.
  const std::string two = "- {name: Done, Counter: {goal: 2, onReached: [wait(3), Level.OnWin()]}}\n";
  const std::string bell = "- {name: Bell, at: [3, 0], collider: 2, ";
  // In the last two cases the steps win in the written order, and another order breaks them.
  // ClickSpawn can be tapped again, so two taps on Bell reach the goal of 2 without Door. With
  // Click, tapping Bell first counts 1 and hides Door, so the count stays at 1 of 2.
  const struct {
    std::string objects, steps, reason;
  } cases[] = {
      {door("collider: 2"), "tap Dor", "1. tap Dor: nothing is called Dor"},
      {door("collider: 2"), "knock Door", "walk.yaml:1: 'knock Door' is no step"},
      {door("collider: 2, active: false"), "tap Door", "Door is hidden"},
      {door("collider: 2, at: [5.6, 0]"), "tap Door", "Door is off screen"},
      {door("collider: [1, 3]"), "tap Door", "Door is too small"},
      {door("collider: 2, at: [0, 9]"), "tap Door", "Door is covered by"},
      {door("collider: 2") + "- {name: Sofa, at: [0.2, 0], collider: {size: 2, blocker: true}}", "tap Door",
       "Door is covered by Sofa"},
      {door("collider: 2", "Level.PlaySound(Track_1), Level.OnWin()"), "tap Door", "error logged"},
      {door("collider: 2", "Level.OnLose()"), "tap Door", "end: the level was lost"},
      {door("collider: 2", ""), "tap Door", "end: the level is neither won nor lost"},
      {door("collider: 2"), "tap Door, tap Door", "2. tap Door: the level was won before this step"},
      {door("collider: 2"), "wait 100, tap Door", "half the countdown"},
      {two + door("collider: 2", "Done.Count()") + bell + "ClickSpawn: {onClicked: [Done.Count()]}}",
       "tap Door, tap Bell", "won with 'tap Door' made 0 times of 1"},
      {two + door("collider: 2", "Done.Count()") + bell + "Click: {onComplete: [Done.Count(), Door.Hide()]}}",
       "tap Door, tap Bell", "can be neither won nor lost any more"},
  };
  for (const auto& [objects, steps, reason] : cases) {
    // Other lines may be reported as well; one has to carry the reason and end in FAILED.
    EXPECT_THAT(WalkScene(objects, steps), Contains(AllOf(HasSubstr(reason), EndsWith(" FAILED"))));
  }
}

// The losing walk itself is ok, since losing is its declared outcome, but the level still fails
// for want of a winning one.
TEST(Walk, WantsAWin) {
  EXPECT_THAT(Walk("BaseLevel:", "- {name: Trap, collider: 2, Click: {onComplete: [Level.OnLose()]}}",
                   "- {name: trap, outcome: lose, steps: [tap Trap]}"),
              ElementsAre(EndsWith(" ok"), EndsWith("has no walkthrough that wins FAILED")));
}

// Its hint is a text, or whatever `onHint` does.
struct HintingLevel : GameCore::BaseLevel {
  static void Describe(Schema<HintingLevel>& schema) {
    schema.Base<BaseLevel>();
    schema.Field("text", &HintingLevel::text);
    schema.Field("onHint", &HintingLevel::onHint);
  }
  // Both ways run on each request; a case fills in one of them, or neither to get a hint that
  // shows nothing.
  void Hint() override {
    OnShowHint(text);
    onHint();
  }

  std::string text;
  EventList onHint;
};

TEST(Walk, AsksForHintsClosesThemAndPicturesThePlay) {
  const TemporaryFolder shots;
  // The function names the game's types itself, next to the test's own level class.
  const WalkOptions options{.shots = shots.Path(), .verbose = true, .addTypes = [](TypeTable& types) {
                              Game::AddGameTypes(types);
                              types.Add<HintingLevel>("HintingLevel");
                            }};
  const std::string objects = R"(
- {name: Bell, at: [3, 0], collider: 2, Click: {onComplete: [Door.Show()]}}
- {name: Door, active: false, collider: 2, Click: {onComplete: [Level.OnWin()]}}
- {name: Ring, active: false, sprite: effects/star}
- {name: Poster, active: false, sprite: effects/star, collider: 9, ClickSpawn: {onClicked: [Poster.Hide()]}}
- {name: Glass, active: false, sprite: effects/star, collider: {size: 9, blocker: true}})";
  // Poster and Glass both cover Bell once shown. Poster hides itself when tapped, so the walk can
  // close it and go on; Glass has nothing to tap, so Bell stays covered. The last case says there
  // are no hints while the level gives one, which fails too.
  const std::string cases[][3] = {
      {"text: Ring first", "true", "1. tap Bell  <-  Ring first"},
      {"text: Ring first", "true", "hinted ok"},
      {"onHint: Ring.Show()", "true", "hinted ok"},
      {"onHint: Poster.Show()", "true", "hinted ok"},
      {"onHint: Glass.Show()", "true", "hinted: 1. tap Bell: Bell is covered by Glass FAILED"},
      {"", "true", "hinted: 1. tap Bell: the hint shows nothing FAILED"},
      {"text: Ring first", "false", "there is a hint after all FAILED"},
  };
  for (const auto& [hint, hasHints, line] : cases) {
    const std::string walk =
        "- {name: win, outcome: win, hints: " + hasHints + ", steps: [tap Bell, tap Door]}";
    // Each case looks for one line by its end, so what stands before it does not matter.
    EXPECT_THAT(Walk("HintingLevel: {" + hint + "}", objects, walk, options), Contains(EndsWith(line)));
  }
  // The folder started empty, so whatever is in it now was written by the walks.
  EXPECT_FALSE(std::filesystem::is_empty(shots.Path()));
}

// What a hint names must be there to be done, at once or after the tap that the hint asks for first.
TEST(Walk, HintedReplayFailsOnAHintThatCannotBeFollowed) {
  // The level gives the same fixed hint at every step, so a hint that suits one step can be wrong
  // at the next.
  const WalkOptions options{.addTypes = [](TypeTable& types) {
    Game::AddGameTypes(types);
    types.Add<HintingLevel>("HintingLevel");
  }};
  // A hint is traced to the object that carries it, and from a DropArea on to the item whose
  // dropZoneName equals its customTag: "Oil the lock" leads to Lock and from there to Oil. Nothing
  // in this level shows Oil.
  const std::string objects = R"(
- {name: Bell, at: [3, 0], collider: 2, Click: {hint: Ring the bell, onComplete: [Key.Show()]}}
- {name: Key, active: false, at: [-3, -3], collider: 2, DragAndDrop: {dropZoneName: door}}
- {name: Door, at: [0, 3], collider: 2, DropArea: {customTag: door, noNeedAnim: true, hint: Open the door with the key,
   actionTrigger: [Level.OnWin()]}}
- {name: Oil, active: false, at: [-3, 0], collider: 2, DragAndDrop: {dropZoneName: lock}}
- {name: Lock, at: [3, 3], collider: 2, DropArea: {customTag: lock, noNeedAnim: true, hint: Oil the lock}})";
  // In the first case Key is still hidden at step 1, which is accepted because tapping Bell shows
  // it. In the second the hint is right at step 1 and stale at step 2, when Bell is done. In the
  // third Oil is still hidden at step 2, so the hint fails there.
  const std::string cases[][2] = {
      {"Open the door with the key", "hinted ok"},
      {"Ring the bell",
       "2. drag Key to Door: the hint \"Ring the bell\" cannot be followed: Bell is done already FAILED"},
      {"Oil the lock",
       "2. drag Key to Door: the hint \"Oil the lock\" cannot be followed: Oil is hidden FAILED"},
  };
  const std::string walk = "- {name: win, outcome: win, steps: [tap Bell, drag Key to Door]}";
  for (const auto& [hint, line] : cases) {
    EXPECT_THAT(Walk("HintingLevel: {text: " + hint + "}", objects, walk, options), Contains(EndsWith(line)));
  }
}

// Tasks are numbered from 0, so of three tasks number 2 is the last.
TEST(RunInProcesses, FailsWhenATaskFailsOrIsKilled) {
  std::vector<size_t> killed;
  // Told of killed tasks, not of those that return false: after all three runs the list holds just
  // the 1 from the last. It runs in the calling process, or the list here would stay empty.
  const auto note = [&](size_t task, const std::string&) { killed.push_back(task); };
  EXPECT_TRUE(RunInProcesses(
      3, 2, [](size_t) { return true; }, note));
  EXPECT_FALSE(RunInProcesses(
      3, 2, [](size_t task) { return task != 2; }, note));
  // SIGKILL cannot be caught, so task 1 ends without returning a result; it takes down its own
  // process and not the test.
  EXPECT_FALSE(RunInProcesses(
      3, 2, [](size_t task) { return task != 1 || std::raise(SIGKILL) == 0; }, note));
  EXPECT_THAT(killed, ElementsAre(1));
}

}  // namespace
}  // namespace Tools

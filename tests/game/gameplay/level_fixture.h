// A small level on a stage, wired as level classes wire theirs, and a hand to play it.
#pragma once

#include <gmock/gmock.h>

#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/services/player_service.h"
#include "support/hand.h"
#include "support/probe.h"
#include "support/services_stage.h"

namespace Testing {

using namespace GameCore;
using testing::ElementsAre;
using testing::IsEmpty;

class SampleLevel : public BaseLevel {
 public:
  static void Describe(Schema<SampleLevel>& schema) {
    schema.Base<BaseLevel>();
    schema.Field("items", &SampleLevel::items);
    schema.Field("taps", &SampleLevel::taps);
    schema.Field("zones", &SampleLevel::zones);
    schema.Field("steps", &SampleLevel::steps);
  }
  void Hint() override { ShowFirstPendingHint(zones, taps); }

  int count = 0;

 private:
  // The lists are filled from the scene before this runs, but completion and notifications are
  // wired only on the first frame, so a test has to step the stage before it plays.
  void OnCreate() override { DeactivateOnEnd(items, taps, zones); }
  void OnFirstFrame() override {
    WireCompletion(&SampleLevel::Complete, items, taps);
    PassNotifications(items, taps, zones);
  }
  void Complete() {
    if (CountWithProgress(count, steps)) OnWin();
  }

  List<DragAndDrop> items;
  List<Click> taps;
  List<DropArea> zones;
  // High enough that a test can tap freely without winning; one that wants a win sets `steps`
  // through levelFields.
  int steps = 99;
};

class LevelFixture : public testing::Test {
 protected:
  // What the level says, and what `Log.Note(text)` is given, goes to the Trace. `Actor` is a skeleton.
  void Load(const std::string& objects, const std::string& levelFields = "") {
    // Doubled braces come out of fmt as single ones. levelFields lands inside the level's own map,
    // while `objects` is appended to the list and so must be written as list entries.
    stage.Load(fmt::format(R"(
- {{name: Level, SampleLevel: {{items: all, taps: all, zones: all, {}}}}}
- {{name: Log, Probe: , EventSystem: }}
- name: Actor
  skeleton:
    slots: {{hat: {{bone: root, picture: effects/star}}}}
    skins: {{warm: {{}}}}
    animations: {{take: {{length: 0.5}}, eat: {{length: 0.5}}, glad: {{length: 0.5}}}}
{})",
                           levelFields, objects));
    // Set after the load but before the first step, so that what is said during the first frame is
    // caught too.
    Level().OnNotiShow = Level().OnShowHint = Unowned([](const std::string& text) {
      if (!text.empty()) Trace::Add(text);
    });
    stage.Step();
  }

  SampleLevel& Level() { return stage.Get<SampleLevel>("Level"); }
  static void SetHintOpen(bool open) {
    Game::Scripts::Services::PlayerService::Instance()->IsOpenHint = open;
  }
  testing::AssertionResult IsAt(const char* name, Vec2 place) {
    const Vec2 position = stage[name].Position();
    if (Distance(position, place) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << name << " is at " << position.x << ", " << position.y;
  }

  // Scene text can name only registered types, so both test classes are added before any Load.
  ServicesStage stage{{.addTypes = [](TypeTable& types) {
    types.Add<Probe>("Probe");
    types.Add<SampleLevel>("SampleLevel");
  }}};
  // Must stay below `stage`: members are initialised in the order of declaration, and the hand is
  // built from the stage.
  Hand hand{stage};
};

}  // namespace Testing

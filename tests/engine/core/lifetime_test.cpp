/*
 * Tests when objects, components, scenes and routines come into being, run and end, and how
 * transforms, drawing order and searches follow those changes. Probe components and small local
 * ones write their moments to the shared Trace, and the order of its lines is what most tests
 * check. Trace::Take also empties the trace, so a bare call discards the lines of the setup. Many
 * changes take effect only at the end of a frame, which is why a Step often stands between an act
 * and its check.
 */
#include <gmock/gmock.h>

#include "engine/core/draw_order.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scene_stack.h"
#include "support/probe.h"
#include "support/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Probe;
using Testing::Trace;

struct Lifetime : testing::Test {
  Testing::Stage stage{Probe::Settings()};
};

// Screen spawns Thing while it is being created itself, so Thing's create and enable fall between
// Screen's own. First-frame steps then follow the order of creation and come once in two frames.
// An object loaded inactive is not created until it is shown, and then at once.
TEST_F(Lifetime, ASpawnerIsCreatedAndStartedBeforeWhatItSpawns) {
  stage.content.files["common/thing.yaml"] = "{name: Thing, Probe: {moments: true}}";
  stage.Load(R"(
    - {name: Screen, Probe: {moments: true, spawns: common/thing}}
    - {name: Late, active: false, Probe: {moments: true}})");
  EXPECT_THAT(Trace::Take(), ElementsAre("Screen create", "Thing create", "Thing enable", "Screen enable"));
  stage.Step(2);
  EXPECT_THAT(Trace::Take(), ElementsAre("Screen first", "Thing first"));
  stage["Late"].SetActive(true);
  EXPECT_THAT(Trace::Take(), ElementsAre("Late create", "Late enable"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndSilencesWhatTheObjectOwned) {
  stage.Load("- {name: A, children: [{name: B, Probe: {moments: true}}]}");
  stage.Step();
  Trace::Take();
  // Three ways to reach the component are set up: a bound callback on a timer, a delayed call by
  // name, and the callback called by hand. After the destruction all three have to stay silent,
  // though both timers fall due within the second that is run.
  const Ref<Probe> probe = stage.Get<Probe>("B");
  const Callback<> callback = Bind(probe, [] { Trace::Add("called"); });
  After(0.5, callback);
  CallLater(*probe, "Ping", 0.5);

  stage["A"].Destroy();
  // The reference holds until the frame ends, since Destroy only marks the object.
  EXPECT_TRUE(probe);
  stage.Run(1);
  callback();
  EXPECT_THAT(Trace::Take(), ElementsAre("B disable", "B destroy"));

  Object::Create("Heir").Add<Probe>();  // takes over the freed slots
  // The new Probe may occupy the same storage, and the old reference must not take it for its own
  // target.
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->GetObject(), AbsentReference);
}

// Using an empty reference throws inside the first callback. The frame logs the error and still
// runs the second one.
TEST_F(Lifetime, AnErrorInOneCallbackIsLoggedAndTheFrameGoesOn) {
  After(0, Unowned([] { Ref<Object>()->SetActive(true); }));
  After(0, Unowned([] { Trace::Add("next"); }));
  stage.Step();
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("absent reference to Engine::Object")));
  EXPECT_THAT(Trace::Take(), ElementsAre("next"));
}

TEST_F(Lifetime, ScenesComeAndGoBetweenFramesAndKeptObjectsSurviveThem) {
  Scene& old = stage.Load("[{name: Kept}, {name: Gone}]");
  const Ref<Object> kept = stage["Kept"], gone = stage["Gone"];
  kept->KeepAcrossScenes();
  stage.content.files["scenes/Next.yaml"] = "- {name: New}";
  // Load and Unload are only requests, carried out in order by the next Step, so New can't be
  // found before it. The file is looked up by the last part of the path, scenes/Next.yaml.
  SceneStack::Current().Load("Any/Next", Unowned([](Scene& scene) { Trace::Add(scene.Name()); }));
  SceneStack::Current().Unload(old, Unowned([] { Trace::Add("unloaded"); }));
  EXPECT_FALSE(FindObject("New"));

  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("Next", "unloaded"));
  // The kept object has left its old scene, and what holds it now is not counted among the scenes.
  EXPECT_EQ(World::Current().Scenes().size(), 1u);
  EXPECT_TRUE(kept && !gone && FindObject("New"));
}

// One path has no file and the other has YAML with an unclosed brace. In both cases Step throws an
// error that names the file, the load callback is not run and no scene is left behind.
TEST_F(Lifetime, ASceneThatCannotBeBuiltEndsTheFrameWithItsFault) {
  stage.content.files["scenes/Broken.yaml"] = "- {name: New";
  for (const char* path : {"Any/Missing", "Any/Broken"}) {
    SceneStack::Current().Load(path, Unowned([](Scene& scene) { Trace::Add(scene.Name()); }));
    try {
      stage.Step();
      ADD_FAILURE() << path << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string(path).substr(4) + ".yaml")) << path;
    }
    EXPECT_THAT(World::Current().Scenes(), IsEmpty());
  }
  EXPECT_THAT(Trace::Take(), IsEmpty());
  // The failed request is gone: another frame runs without throwing.
  stage.Step();
}

// The same address and the lone "enable" show that the copy was reused, at its new position. While
// it is in use, a further spawn has to give another object.
TEST_F(Lifetime, ThePoolReusesADespawnedCopyWithoutCreatingItAgain) {
  stage.content.files["common/mark.yaml"] = "{name: Mark, Probe: {moments: true}}";
  Object& first = Pool::Spawn(Template("common/mark"));
  Pool::Despawn(first);
  Trace::Take();
  EXPECT_EQ(&Pool::Spawn(Template("common/mark"), {2, 3}), &first);
  EXPECT_EQ(first.Position(), Vec2(2, 3));
  EXPECT_THAT(Trace::Take(), ElementsAre("Mark enable"));
  EXPECT_NE(&Pool::Spawn(Template("common/mark")), &first);
}

TEST_F(Lifetime, PreparedCopiesWaitHiddenAndUnstartedForTheirSpawns) {
  stage.content.files["common/sign.yaml"] = "{name: Sign, Probe: {moments: true}}";
  // This refers to the live list of children, so its size follows the spawns below.
  const auto& copies = World::Current().ActiveScene().Root().Children();
  const size_t before = copies.size();
  Pool::Prepare(Template("common/sign"), 2);
  stage.Step();
  EXPECT_THAT(Trace::Take(), IsEmpty());
  EXPECT_EQ(copies.size(), before + 2);
  Object& prepared = stage["Sign"];
  EXPECT_FALSE(prepared.IsShown());

  // Only the first spawn creates and enables the copy, after which it counts as shown. Two spawns
  // use up the two prepared copies without adding a child, and the third adds one.
  EXPECT_EQ(&Pool::Spawn(Template("common/sign"), {1, 0}), &prepared);
  EXPECT_THAT(Trace::Take(), ElementsAre("Sign create", "Sign enable"));
  EXPECT_TRUE(prepared.IsShown());
  EXPECT_EQ(prepared.Position(), Vec2(1, 0));
  EXPECT_NE(&Pool::Spawn(Template("common/sign")), &prepared);
  EXPECT_EQ(copies.size(), before + 2);
  Pool::Spawn(Template("common/sign"));
  EXPECT_EQ(copies.size(), before + 3);
}

// A flip with scale 2 and a scale of [-2, 2] both take the child at (1, 1) to (-2, 2).
TEST_F(Lifetime, BothKindsOfMirrorAgreeAndANewParentLeavesAnObjectInPlace) {
  stage.Load(R"(
    - {name: Turned, flip: true, scale: 2, children: [{name: A, at: [1, 1], turn: 30}]}
    - {name: Negative, scale: [-2, 2], children: [{name: B, at: [1, 1]}]}
    - {name: Other, at: [5, 0], turn: 90, scale: 0.5})");
  EXPECT_LT(Distance(stage["A"].Position(), {-2, 2}), 1e-4f);
  EXPECT_LT(Distance(stage["B"].Position(), {-2, 2}), 1e-4f);
  // A point away from the origin also catches a wrong turn or scale, which the position alone
  // would not show. The new parent is turned and half as large, so the local values have to make
  // up for both.
  const Vec2 corner = stage["A"].WorldTransform() * Vec2(1, 2);
  stage["A"].SetParent(&stage["Other"]);
  EXPECT_LT(Distance(stage["A"].WorldTransform() * Vec2(1, 2), corner), 1e-4f);
  // A now hangs below Other, so this would close a circle.
  EXPECT_THROW(stage["Other"].SetParent(&stage["A"]), std::invalid_argument);
}

// World transforms may be kept while a StillScope lives, and moves between two scopes must reach
// the next one. With A at (3, 0) and B scaled by 2, C lands at (3, 2) + 2 * (1, 1) = (5, 4).
TEST_F(Lifetime, TransformsHeldStillForDrawingFollowTheMovesMadeBetween) {
  stage.Load("- {name: A, at: [1, 0], children: [{name: B, at: [0, 2], children: [{name: C, at: [1, 1]}]}]}");
  {
    const Object::StillScope still;
    EXPECT_EQ(stage["B"].Position(), Vec2(1, 2));
    EXPECT_EQ(stage["C"].WorldTransform().origin, Vec2(2, 3));
  }
  stage["A"].localPosition = {3, 0};
  stage["B"].localScale = Vec2(2);
  EXPECT_EQ(stage["C"].WorldTransform().origin, Vec2(5, 4));
  {
    const Object::StillScope still;
    EXPECT_EQ(stage["C"].WorldTransform().origin, Vec2(5, 4));
    {
      // The end of a nested scope must leave the outer one working.
      const Object::StillScope inner;
      EXPECT_EQ(stage["B"].WorldTransform().origin, Vec2(3, 2));
    }
    EXPECT_EQ(stage["C"].Position(), Vec2(5, 4));
  }
  // The new parent keeps C in place, so its local position becomes (5, 4) - (3, 0) = (2, 4).
  stage["C"].SetParent(&stage["A"]);
  const Object::StillScope still;
  EXPECT_EQ(stage["C"].WorldTransform().origin, Vec2(5, 4));
  EXPECT_EQ(stage["C"].localPosition, Vec2(2, 4));
}

// A child's order is added to its parent's: B has 5 - 10 = -5, D 0, and A and C both 5, where the
// file puts A first. Hidden objects are left out.
TEST_F(Lifetime, OrdersAddUpDownTheTreeAndTiesGoByTheFile) {
  stage.Load(R"(
    - {name: A, order: 5, children: [{name: B, order: -10}, {name: C}, {name: Hidden, active: false}]}
    - {name: D})");
  std::string names;
  for (const Object* object : ObjectsBackToFront()) names += object->name;
  EXPECT_EQ(names, "BDAC");
}

// Another kind of component, for what a search by type finds.
class Tally : public Component {};

TEST_F(Lifetime, ASearchByTypeSeesComponentsComeAndGo) {
  stage.Load("- {name: A, Probe: {}}");
  Object& object = stage["A"];
  Probe* first = object.Find<Probe>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(object.Find<Component>(), first);
  EXPECT_EQ(object.Find<Tally>(), nullptr);
  EXPECT_EQ(object.Find<Tally>(), nullptr);  // asked twice, as a frame does

  // A search that has just found nothing must see the component once it is added.
  Tally& tally = object.Add<Tally>();
  EXPECT_EQ(object.Find<Tally>(), &tally);
  Probe& second = object.Add<Probe>();
  EXPECT_EQ(object.Find<Probe>(), first);

  first->Destroy();
  EXPECT_EQ(object.Find<Probe>(), first);  // until the end of the frame
  stage.Step();
  EXPECT_EQ(object.Find<Probe>(), &second);
  // Of several matches the first added wins, so with the first Probe gone the Tally stands before
  // the second Probe. FindAbove, next, starts with the object itself.
  EXPECT_EQ(object.Find<Component>(), &tally);
  EXPECT_EQ(stage["A"].FindAbove<const Tally>(), &tally);

  tally.Destroy();
  second.Destroy();
  stage.Step();
  EXPECT_EQ(object.Find<Component>(), nullptr);
  EXPECT_EQ(object.Find<Tally>(), nullptr);
  EXPECT_EQ(object.Find<Probe>(), nullptr);
}

// Low has no Probe of its own, so each answer comes from the nearest parent that has one.
// Destroying Middle's component leaves the object Middle in place, and the search passes through
// it to Top.
TEST_F(Lifetime, ASearchAboveFollowsNewParentsAndDestroyedOnes) {
  stage.Load(R"(
    - {name: Top, Probe: {}, children: [{name: Middle, Probe: {}, children: [{name: Low}]}]}
    - {name: Aside, Probe: {}})");
  Object& low = stage["Low"];
  EXPECT_EQ(low.FindAbove<Probe>(), &stage.Get<Probe>("Middle"));
  stage.Get<Probe>("Middle").Destroy();
  stage.Step();
  EXPECT_EQ(low.FindAbove<Probe>(), &stage.Get<Probe>("Top"));
  low.SetParent(&stage["Aside"]);
  EXPECT_EQ(low.FindAbove<Probe>(), &stage.Get<Probe>("Aside"));
  // Low is a child of Aside by now and goes with it, while the search from Middle is unaffected.
  stage["Aside"].Destroy();
  stage.Step();
  EXPECT_FALSE(FindObject("Low"));
  EXPECT_EQ(stage["Middle"].FindAbove<Probe>(), &stage.Get<Probe>("Top"));
}

TEST_F(Lifetime, FirstFrameStepsWaitForTheObjectToBeShownAndKeepTheOrderOfCreation) {
  stage.Load(R"(
    - {name: A, Probe: {moments: true}}
    - {name: B, Probe: {moments: true}}
    - {name: C, Probe: {moments: true}})");
  Trace::Take();
  stage["A"].SetActive(false);
  stage["B"].SetActive(false);
  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("A disable", "B disable", "C first"));

  // They are shown in reverse, yet their first-frame steps go by creation, A before B. Hiding and
  // showing A afterwards does not repeat its step.
  stage["B"].SetActive(true);
  stage["A"].SetActive(true);
  Trace::Take();
  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("A first", "B first"));
  stage["A"].SetActive(false);
  stage["A"].SetActive(true);
  stage.Step(2);
  EXPECT_THAT(Trace::Take(), ElementsAre("A disable", "A enable"));
}

// Spawns a thing in its first-frame step.
class Maker : public Component {
  void OnFirstFrame() override {
    Trace::Add("Maker first");
    Pool::Spawn(Template("common/thing"));
  }
};

// Thing is created while the first-frame steps are being run, and its own step still joins them.
// The empty trace of the next frame shows that nothing was put off or run twice.
TEST_F(Lifetime, AComponentCreatedByAFirstFrameStepHasItsOwnInTheSameFrame) {
  stage.content.files["common/thing.yaml"] = "{name: Thing, Probe: {moments: true}}";
  stage.Load("- {name: Early, Probe: {moments: true}}");
  Object::Create("Maker").Add<Maker>();
  Trace::Take();
  stage.Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("Early first", "Maker first", "Thing create", "Thing enable", "Thing first"));
  stage.Step();
  EXPECT_THAT(Trace::Take(), IsEmpty());
}

// Writes down its per-frame steps.
class Stepper : public Component {
  void Mark(const char* step) const { Trace::Add(GetObject().name + " " + step); }
  void OnFrame() override { Mark("frame"); }
  void OnAnimate() override { Mark("animate"); }
  void OnLateFrame() override { Mark("late"); }
};

// Has a late step alone, in which it shows another object.
class LateShower : public Component {
 public:
  Ref<Object> shows;

 private:
  void OnLateFrame() override {
    Trace::Add(GetObject().name + " late");
    if (shows) shows->SetActive(true);
  }
};

// C has two components with a late step, hence "C late" twice. D's Stepper is added before C's,
// but its creation waits until D is shown, so its steps come after those of C.
TEST_F(Lifetime, PerFrameStepsGoInTheOrderOfCreationWhateverComponentsLackThem) {
  stage.Load("[{name: A}, {name: B, Probe: {}}, {name: C}, {name: D, active: false}]");
  stage["A"].Add<Stepper>();
  stage["C"].Add<LateShower>().shows = stage["D"];
  stage["D"].Add<Stepper>();
  stage["C"].Add<Stepper>();
  stage.Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("A frame", "C frame", "A animate", "C animate", "A late", "C late", "C late"));
  // D was shown by the late step and created then; its steps begin after its first-frame step.
  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("A frame", "C frame", "D frame", "A animate", "C animate",
                                         "D animate", "A late", "C late", "C late", "D late"));

  stage["A"].SetActive(false);
  // The destroyed component still steps until this frame ends, while the hidden A drops out at
  // once. Shown again, A returns to its old place in front.
  stage["C"].Get<Stepper>().Destroy();
  stage.Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("C frame", "D frame", "C animate", "D animate", "C late", "C late", "D late"));
  stage["A"].SetActive(true);
  stage.Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("A frame", "D frame", "A animate", "D animate", "A late", "C late", "D late"));
}

Routine Inner() {
  Trace::Add("inner");
  co_await Seconds(0);
  Trace::Add("inner done");
}

// The flag comes by pointer because the routine reads it on later frames. It has to outlive the
// routine.
Routine Outer(const bool* go) {
  co_await Inner();
  co_await EndOfFrame();
  Trace::Add("end of frame");
  co_await Until([go] { return *go; });
  Trace::Add("go");
}

// A wait of 0 seconds still lasts until the next frame. That one frame then finishes Inner,
// returns to Outer and reaches the end-of-frame wait, while Until stays silent for as long as the
// flag is false.
TEST_F(Lifetime, ARoutineRunsToItsFirstWaitAtOnceAndNests) {
  bool go = false;
  Object::Create("A").Add<Probe>().StartRoutine(Outer(&go));
  EXPECT_THAT(Trace::Take(), ElementsAre("inner"));
  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("inner done", "end of frame"));
  stage.Step(5);
  EXPECT_THAT(Trace::Take(), IsEmpty());
  go = true;
  stage.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("go"));
}

// Hiding the object ends the routine that does it, but only at its next wait: "blinked" is still
// written, and the line after the wait must never be.
Routine Blink(Ref<Object> object) {
  co_await NextFrame();
  object->SetActive(false);
  object->SetActive(true);
  Trace::Add("blinked");
  co_await NextFrame();
  Trace::Add("outlived its object's hiding");
}

TEST_F(Lifetime, HidingEndsRoutinesEvenFromInsideButNotDelayedCalls) {
  Probe& probe = Object::Create("A").Add<Probe>();
  probe.StartRoutine(Blink(probe.GetObject()));
  // A delayed call survives the hiding. An unknown name is refused when the call is made, not when
  // it falls due.
  CallLater(probe, "Ping", 0.5);
  stage.Run(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("blinked", "ping"));
  EXPECT_THROW(CallLater(probe, "Pong", 1), std::invalid_argument);
}

// The note is taken by value, since a routine outlives the temporaries of the call that started
// it.
Routine NoteAfter(Wait wait, std::string note) {
  co_await wait;
  Trace::Add(note);
}

TEST_F(Lifetime, TheTimeScaleHoldsGameTimeAloneAndALongFrameKeepsTheOrderOfWaits) {
  Probe& probe = Object::Create("A").Add<Probe>();
  probe.StartRoutine(NoteAfter(Seconds(0.6), "later"));
  probe.StartRoutine(NoteAfter(Seconds(0.5), "sooner"));
  probe.StartRoutine(NoteAfter(RealSeconds(1), "real"));
  // With game time stopped, only the wait in real seconds ends.
  Time::SetScale(0);
  stage.Run(2);
  EXPECT_THAT(Trace::Take(), ElementsAre("real"));
  Time::SetScale(1);
  // One step of a whole second passes both waits at once. They have to end by due time, 0.5 before
  // 0.6, although the longer one was started first.
  stage.runtime->Step(kTicksPerSecond);
  EXPECT_THAT(Trace::Take(), ElementsAre("sooner", "later"));
}

}  // namespace
}  // namespace Engine

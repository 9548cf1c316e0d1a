/*
 * Tests tweens, animators and skeletons on a simulated stage, whose art and rigs are texts held in
 * memory. A test loads a small scene, lets simulated time pass with Step or Run, and compares
 * positions, pictures or pixels with values worked out by hand. Callbacks and cues write to the
 * shared Trace, and Trace::Take hands over its lines and empties it, so each check sees only what
 * came since the one before.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"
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

// The text is captured by value, since the callback runs long after the caller's string is gone.
// It is bound to no object, so when a note stays out after an object's end, the tween has dropped
// it.
Callback<> Note(std::string text) {
  return Unowned([text] { Trace::Add(text); });
}

// The wait is registered first and yet has to come second. Stepping stops at the first frame that
// traces anything, so finding both lines proves that they fell in the same frame. A length of 0
// also has to wait for a step.
TEST(Tweens, EndInTheFrameOfAnEqualWaitAndBeforeItAtAnyFrameRate) {
  for (const int frameRate : {30, 60, 144}) {
    for (const float seconds : {0.0f, 0.3f, 4.0f}) {
      Testing::Stage stage;
      stage.frameRate = frameRate;
      After(seconds, Note("wait"));
      Tween::Move(Object::Create("A"), {1, 2}, seconds).OnComplete(Note("tween"));
      while (RunLocal<Trace>().lines.empty()) stage.Step();
      EXPECT_THAT(Trace::Take(), ElementsAre("tween", "wait")) << frameRate << " " << seconds;
      EXPECT_EQ(stage["A"].Position(), Vec2(1, 2));
    }
  }
}

// The doll has its arm at x = 1, and "lift" raises the arm by 2 in half a second. The hat slot is
// empty until a skin fills it, while the body shows t/a unless a skin replaces it.
struct Animating : testing::Test {
  Animating() {
    stage.content.files["art/t.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg">
      <symbol id="a" viewBox="0 0 100 100"><rect width="9" height="9"/></symbol>
      <symbol id="b" viewBox="0 0 100 100"><rect width="9" height="9"/></symbol>
      <symbol id="c" viewBox="0 0 100 100"><rect width="9" height="9"/></symbol></svg>)";
    stage.content.files["rigs/doll.yaml"] = R"(
      bones: {arm: {at: [1, 0]}}
      slots: {body: {picture: t/a}, hat: {}}
      skins: {red: {hat: t/b}, blue: {hat: t/c}, fat: {body: t/b}}
      animations:
        rest: {length: 1}
        lift: {length: 0.5, move: {arm: {y: 2}}})";
  }

  Testing::Stage stage{Probe::Settings()};
};

// After half the time the default ease has covered three quarters of the way, 1 - 0.5 * 0.5, so x
// is 3 while the linear y is 2. The turn to 340 takes the short way round, 20 degrees backwards,
// and stands at -10. A is hidden and still moves.
TEST_F(Animating, ATweenEasesOutGoesOnHiddenAndEndsSilentlyWhenKilledOrOrphaned) {
  stage.Load("[{name: A, active: false}, {name: B}, {name: C}]");
  for (const char* name : {"A", "B", "C"}) Tween::MoveX(stage[name], 4, 1).OnComplete(Note(name));
  Tween::MoveY(stage["A"], 4, 1).With(Ease::Linear);
  Tween::Rotate(stage["A"], 340, 1).With(Ease::Linear);
  stage.Run(0.5);
  EXPECT_LT(Distance(stage["A"].Position(), {3, 2}), 0.01f);
  EXPECT_NEAR(stage["A"].Angle(), -10, 0.01);
  // Killing leaves B where it was, at x = 3, and neither B nor the destroyed C reports completion.
  Tween::Kill(stage["B"]);
  stage["C"].Destroy();
  stage.Run(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("A"));
  EXPECT_NEAR(stage["B"].Position().x, 3, 0.01);
}

// A state's move is added to the object's own place, so Phone at (1, 1) with y: 2 stands at (1,
// 3). A trigger that is reset before the next frame has no effect, and Phone is still in Open
// after 3 seconds.
TEST_F(Animating, AnAnimatorFollowsTriggersRaisesCuesAndGivesItsObjectsBack) {
  stage.Load(R"yaml(
    - name: Phone
      at: [1, 1]
      Probe:
      Animator:
        start: Open
        triggers: {off: Shut}
        states:
          Open: {loop: true, move: {self: {y: 2}}, cues: {0.5: self.Note(ring)}}
          Shut: {length: 0.2, move: {self: {turn: 90}}, next: Dark}
          Dark: {do: self.Note(dark)})yaml");
  Animator& animator = stage.Get<Animator>("Phone");
  animator.SetTrigger("off");
  animator.ResetTrigger("off");
  stage.Run(3);
  EXPECT_EQ(stage["Phone"].Position(), Vec2(1, 3));
  animator.SetTrigger("off");
  // Shut lasts 0.2 seconds, so by 0.3 the animator has gone on to Dark. That state moves nothing,
  // and the object must be back at exactly its own place, without the raise or the turn.
  stage.Run(0.3);
  EXPECT_THAT(Trace::Take(), ElementsAre("ring", "dark"));
  EXPECT_EQ(stage["Phone"].LocalTransform(), Affine::From({1, 1}));
  EXPECT_THROW(animator.Play("Gone"), std::invalid_argument);
}

// The state holds a scale of 1.1 and a turn of 5 while both effects run on top of it. Two seconds
// later just the state's own values may be left.
TEST_F(Animating, ABounceOrAShakeLeavesNoTraceOnAnAnimatedObject) {
  stage.Load(R"yaml(
    - name: Wave
      Animator:
        start: Loom
        states:
          Loom: {loop: true, move: {self: {scale: 1.1, turn: 5}}, do: [self.Bounce(), self.Shake()]})yaml");
  stage.Run(2);
  EXPECT_NEAR(stage["Wave"].localScale.y, 1.1, 0.001);
  EXPECT_NEAR(stage["Wave"].localAngle, 5, 0.001);
}

// At 0.5 seconds a pass, 1.2 seconds hold two whole loops. Replacing the animation drops its
// callback, so no third "loop" appears, and "rest" without looping reports once in 3 seconds.
TEST_F(Animating, ASkeletonCompletesOnEveryLoopUntilItsAnimationIsReplaced) {
  stage.Load("- {name: Doll, skeleton: doll, play: rest}");
  Skeleton& doll = stage.Get<Skeleton>("Doll");
  doll.Play("lift", true, Note("loop"));
  stage.Run(1.2);
  EXPECT_THROW(doll.Play("fly", true), std::invalid_argument);
  doll.Play("rest", false, Note("once"));
  stage.Run(3);
  EXPECT_THAT(Trace::Take(), ElementsAre("loop", "loop", "once"));
}

// Cup sits 1 beyond the arm, at (2, 0) in rest and (2, 2) in lift. Four frames in, it has to be
// between the two, which shows a fade instead of a jump. Once the half second of lift is over, the
// skeleton returns to "rest" by itself.
TEST_F(Animating, ASkeletonCrossFadesCarriesItsFollowersAndGoesBackAfterAReaction) {
  stage.Load("- {name: Doll, skeleton: doll, play: rest, children: [{name: Cup, bone: arm, at: [1, 0]}]}");
  stage.Step();
  stage.Get<Skeleton>("Doll").React("lift");
  stage.Step(4);
  EXPECT_GT(stage["Cup"].Position().y, 0.2);
  EXPECT_LT(stage["Cup"].Position().y, 1.8);
  stage.Run(0.2);
  EXPECT_EQ(stage["Cup"].Position(), Vec2(2, 2));
  stage.Run(0.5);
  EXPECT_EQ(stage.Get<Skeleton>("Doll").CurrentAnimation(), "rest");
  EXPECT_EQ(stage["Cup"].Position(), Vec2(2, 0));
}

TEST_F(Animating, AGlanceMovesOnlyItsOwnBonesAndEndsAtAnyPlay) {
  stage.Load(R"(
- name: Doll
  skeleton:
    extends: doll
    animations: {sit: {length: 1, move: {root: {y: -1}}}, look: {length: 0.5, move: {arm: {y: 2}}}}
  play: sit
  children: [{name: Cup, bone: arm, at: [1, 0]}])");
  Skeleton& doll = stage.Get<Skeleton>("Doll");
  stage.Run(0.3);
  // The glance is laid over the main animation: "sit" lowers the root by 1 and "look" raises the
  // arm by 2, so Cup stands at y = 1. CurrentAnimation goes on naming the main one.
  doll.Glance("look");
  stage.Run(0.25);
  // Still seated, with the arm raised.
  EXPECT_EQ(stage["Cup"].Position(), Vec2(2, 1));
  EXPECT_EQ(doll.CurrentAnimation(), "sit");
  stage.Run(0.4);
  EXPECT_EQ(doll.Glancing(), "");
  EXPECT_EQ(stage["Cup"].Position(), Vec2(2, -1));
  doll.Glance("look");
  // Play ends the glance at once, without waiting for a frame.
  doll.Play("rest", true);
  EXPECT_EQ(doll.Glancing(), "");
}

TEST_F(Animating, AHiddenSkeletonTakesAnimationsAndCombinedSkinsButItsTimeStandsStill) {
  stage.Load(R"(
    - name: Doll
      active: false
      skeleton: {extends: doll, slots: {cape: {before: body, picture: t/c, shows: ~}}, animations: {win: [rest, lift]}})");
  Skeleton& doll = stage.Get<Skeleton>("Doll");
  // Later skins win where they fill the same slot: red gives the hat t/b, then blue gives it t/c,
  // while fat changes the body. The refused "green" below leaves this result as it was.
  doll.SetSkins({"red", "fat", "blue"});
  EXPECT_THROW(doll.SetSkin("green"), std::invalid_argument);
  EXPECT_THAT(doll.ShownPictures(), ElementsAre("t/b", "t/c"));
  // The cape is drawn before the body, so its t/c comes first in the list, and the cleared hat
  // drops out.
  doll.SetAttachment("cape", "cape");
  doll.ClearSlot("hat");
  EXPECT_THAT(doll.ShownPictures(), ElementsAre("t/c", "t/b"));
  doll.SetSkin("red");
  // Resetting hides the cape again and brings back the hat that ClearSlot took away.
  doll.ResetSlots();
  EXPECT_THAT(doll.ShownPictures(), ElementsAre("t/a", "t/b"));

  // "win" plays rest and then lift, 1 + 0.5 seconds. The 5 hidden seconds do not count, so it is
  // still silent 1.4 seconds after being shown and is done at 1.5.
  doll.Play("win", false, Note("won"));
  stage.Run(5);
  stage["Doll"].SetActive(true);
  stage.Run(1.4);
  EXPECT_THAT(Trace::Take(), IsEmpty());
  stage.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("won"));
}

TEST_F(Animating, ARigIsKeptWhileAnOpenSceneHoldsItAndReadAgainAfter) {
  // Returns the arm's x in a newly built doll, read from a child that follows the bone. Each call
  // needs a new name, as the earlier scenes may still be open.
  const auto armOfNew = [&](const std::string& name) {
    stage.Load(fmt::format("- {{skeleton: doll, children: [{{name: {}, bone: arm}}]}}", name));
    stage.Step();
    return stage[name].Position().x;
  };
  Scene& holder = stage.Load("- {skeleton: doll}");
  stage.content.files["rigs/doll.yaml"] = "{bones: {arm: {at: [3, 0]}}, slots: {body: {picture: t/a}}}";
  // Closing an unrelated scene must not drop a rig that `holder` still uses, so the changed file
  // goes unread and the arm stays at 1.
  SceneStack::Current().Unload(stage.Load("- {name: Other}"));
  stage.Step();
  EXPECT_EQ(armOfNew("Kept"), 1);

  SceneStack::Current().Unload(holder);
  // The scene of Kept holds the rig as well. Both have to go before the file is read again.
  SceneStack::Current().Unload(stage["Kept"].GetScene());
  stage.Step();
  EXPECT_EQ(armOfNew("Fresh"), 3);
}

// Pictures painted for one set of skins are kept for the next only where neither their slot nor the paints
// changed.
TEST_F(Animating, EachChangeOfSkinsShowsItsOwnPaintsAndPictures) {
  stage.content.files["art/p.svg"] = R"svg(<svg style="--skin:#FFCC99; --cloth:#FF0000">
      <symbol id="body" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="var(--skin)"/></symbol>
      <symbol id="hat" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="var(--cloth)"/></symbol>
      </svg>)svg";
  stage.content.files["rigs/paper.yaml"] = R"(
      bones: {top: {at: [0, 3]}}
      slots: {body: {picture: p/body}, hat: {bone: top}}
      skins: {red: {hat: p/hat}, blue: {hat: {picture: p/hat, paint: {cloth: 0000FF}}}, dark: {paint: {skin: 333333}}})";
  stage.Load("- {name: Paper, skeleton: paper}");
  Skeleton& paper = stage.Get<Skeleton>("Paper");
  // Paints a small area around the point and reads the middle one of 9 by 9 pixels. The black
  // ground makes a missing picture read as 0, and the mask drops the bits above the three color
  // bytes.
  const auto colorAt = [&](Vec2 point) {
    const Bitmap shot = PaintOffscreen(Box::Around(point, Vec2(0.1f)), Vec2(9), [&](Painter& painter) {
      painter.Fill(Box::Around(point, Vec2(9)), {}, {0, 0, 0});
      paper.Draw(painter);
    });
    return shot.Row(4)[4] & 0xFFFFFF;
  };
  // Neighboring steps differ in one paint, in the hat, or in both, so a picture wrongly kept from
  // the step before shows up as a wrong color. "dark" alone has no hat, which leaves black.
  const struct {
    std::vector<std::string> skins;
    Pixel body, hat;
  } steps[] = {
      {{"red"}, 0xFFCC99, 0xFF0000},          {{"red", "dark"}, 0x333333, 0xFF0000},
      {{"blue", "dark"}, 0x333333, 0x0000FF}, {{"dark"}, 0x333333, 0},
      {{"red"}, 0xFFCC99, 0xFF0000},          {{"blue"}, 0xFFCC99, 0x0000FF},
  };
  for (const auto& [skins, body, hat] : steps) {
    paper.SetSkins(skins);
    EXPECT_EQ(colorAt({0, 0}), body) << skins.size() << skins.back();
    EXPECT_EQ(colorAt({0, 3}), hat) << skins.size() << skins.back();
  }
}

// The faults have to surface in Load, even for names that would be used much later, such as the
// reaction behind an event that is never raised. Each case is a document of one line, hence the 1
// in the expected place.
TEST_F(Animating, UnknownNamesAreRefusedAtLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {"{skeleton: doll, play: fly}", "unknown animation 'fly'"},
      {"{skeleton: doll, wear: green}", "unknown skin 'green'"},
      {"{skeleton: doll, Probe: {events: self.React(fly)}}", "unknown animation 'fly'"},
      {"{skeleton: {extends: doll, skins: {x: {hood: t/a}}}}", "unknown slot 'hood'"},
      {"{skeleton: {extends: doll, animations: {x: {move: {leg: {x: 1}}}}}}", "unknown bone 'leg'"},
      {"{skeleton: doll, children: [{bone: leg}]}", "unknown bone 'leg'"},
      {"{Animator: {states: {A: {next: B}}}}", "unknown state 'B'"},
      {"{motion: hover}", "unknown motion 'hover'"},
  };
  for (const auto& [yaml, fault] : cases) {
    EXPECT_THAT([&] { stage.Load(std::string("- ") + yaml); },
                testing::ThrowsMessage<ContentError>(HasSubstr(std::string(".yaml:1: ") + fault)));
  }
}

}  // namespace
}  // namespace Engine

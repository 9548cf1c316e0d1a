#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/level_fixture.h"
#include "game/gameplay/staging.h"

namespace Testing {
namespace {

using BaseLevelTest = LevelFixture;

TEST_F(BaseLevelTest, EndsOnceAndThenTakesNoMoreMoves) {
  Load(R"(
- {name: A, at: [-3, 0], collider: 2, Click: }
- {name: B, collider: 2, Click: }
- {name: C, at: [3, 0], collider: 2, Click: })",
       "steps: 2");
  Level().OnProgressChanged =
      Unowned([](int done, int total) { Trace::Add(fmt::format("{}/{}", done, total)); });
  Level().OnComplete += Unowned([] { Trace::Add("won"); });
  Level().OnFailed += Unowned([] { Trace::Add("lost"); });
  for (const char* name : {"A", "A", "B", "C"}) hand.Tap(name);
  Level().OnLose();
  Level().OnWin();
  EXPECT_THAT(Trace::Take(), ElementsAre("1/2", "2/2", "won"));
  EXPECT_THAT(stage.TakeSounds(), ElementsAre("audio/correct", "audio/correct", "audio/complete"));
}

TEST_F(BaseLevelTest, OnlyTheEndingThatCountsIsStaged) {
  Load("- {name: Cup, active: false}\n- {name: Rain, active: false}",
       "onWon: Cup.Show(), onLost: Rain.Show()");
  Level().OnLose();
  Level().OnWin();
  EXPECT_TRUE(stage["Rain"].IsShown());
  EXPECT_FALSE(stage["Cup"].IsShown());
}

TEST_F(BaseLevelTest, TheHintIsThatOfTheFirstPendingGoalWithOne) {
  Load(R"(
- {name: Bell, at: [-3, 0], collider: 2, Click: {hint: ring}}
- {name: Key, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: door}}
- {name: Mat, collider: 2, DropArea: {infinity: true}}
- {name: Door, collider: 2, DropArea: {customTag: door, noNeedAnim: true, hint: unlock}})");
  Level().Hint();
  hand.Drag("Key", "Door");
  Level().Hint();
  hand.Tap("Bell");
  Level().Hint();
  EXPECT_THAT(Trace::Take(), ElementsAre("unlock", "ring"));
}

TEST_F(BaseLevelTest, MoveToPosKeepsItsSpeedAndArrivesExactly) {
  Load("- {name: Boy}");
  Level().StartRoutine(BaseLevel::MoveToPos(stage["Boy"], {3, 4}, 5));
  stage.Run(0.5);
  EXPECT_NEAR(Length(stage["Boy"].Position()), 2.5, 0.1);
  stage.Run(0.5);
  EXPECT_EQ(stage["Boy"].Position(), Vec2(3, 4));

  // Within 0.1, and at exactly 0.1, it snaps at once, even at no speed; beyond, at no speed, it never
  // arrives.
  for (const float away : {0.1f, 0.1001f}) {
    stage["Boy"].SetPosition({0, 0});
    Level().StartRoutine(BaseLevel::MoveToPos(stage["Boy"], {away, 0}, 0));
    stage.Step();
    EXPECT_EQ(stage["Boy"].Position().x, away == 0.1f ? away : 0) << away;
  }
}

TEST_F(BaseLevelTest, AFlashCutSwapsScenesWhenNothingCanBeSeen) {
  Load("- {name: Flash, active: false, sprite: effects/star}\n- {name: Day}\n- {name: Night, active: false}");
  auto& flash = stage.Get<SpriteRenderer>("Flash");
  float alphaAtSwap = 0;
  FlashCut(flash, 0.5, stage["Day"], stage["Night"], Unowned([&] { alphaAtSwap = flash.color.a; }));
  stage.Run(0.4);
  EXPECT_TRUE(stage["Day"].IsShown() && stage["Flash"].IsShown());
  stage.Run(0.7);
  EXPECT_TRUE(!stage["Day"].IsShown() && stage["Night"].IsShown());
  EXPECT_EQ(alphaAtSwap, 1);
  EXPECT_EQ(flash.color.a, 0);
}

TEST_F(BaseLevelTest, ACombinedSkinLeavesOutAMissingPartOnlyWhenAsked) {
  Load("");
  auto& actor = stage.Get<Skeleton>("Actor");
  EXPECT_ANY_THROW(WearCombinedSkin(actor, {"cape", "warm"}));
  WearCombinedSkin(actor, {"cape", "warm"}, Level().OnNotiShow);
  EXPECT_THAT(Trace::Take(), ElementsAre("cape"));
  EXPECT_THAT(actor.Skins(), ElementsAre("warm"));
}

TEST_F(BaseLevelTest, CuesAndCountersTellAStory) {
  Load(R"y(
- {name: Opening, atStart: true, cue: ["Level.Say(Well, well)", Both.Count()]}
- {name: Both, Counter: {goal: 2, onReached: [Shrug.Run()]}}
- {name: Shrug, cue: [Level.PlaySound(Wrong)]}
- {name: Bell, collider: 2, ClickSpawn: {onClicked: [Both.Count()]}})y");
  EXPECT_THAT(Trace::Take(), ElementsAre("Well, well"));
  EXPECT_THAT(stage.TakeSounds(), IsEmpty());
  hand.Tap("Bell");
  hand.Tap("Bell");
  EXPECT_THAT(stage.TakeSounds(), ElementsAre("audio/wrong"));
}

TEST_F(BaseLevelTest, ASeriesRunsEachListInItsTurn) {
  Load(R"y(
- {name: Lines, series: [[Level.Say(one)], [Level.Say(two)], [Level.Say(three)]]}
- {name: Bell, at: [-3, 0], collider: 2, ClickSpawn: {onClicked: [Lines.Next()]}}
- {name: Hush, at: [3, 0], collider: 2, ClickSpawn: {onClicked: [Lines.Skip()]}})y");
  for (const char* name : {"Bell", "Hush", "Bell", "Bell", "Hush", "Bell"}) hand.Tap(name);
  EXPECT_THAT(Trace::Take(), ElementsAre("one", "three"));
}

TEST_F(BaseLevelTest, WhatCouldNotBeWonDoesNotLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {"Click: ", "needs a collider"},
      {"collider: 2, Click: {skeleton: Actor, animToChange: fly}", "has no animation 'fly'"},
      {"collider: 2, DropArea: ", "would take nothing"},
      {"collider: 2, DropArea: {animToChanges: take, loops: false}", "needs a skeleton"},
      {"collider: 2, DropArea: {skeleton: Actor, animToChanges: [take, eat], loops: false}",
       "loops is shorter"},
      {"collider: 2, DropArea: {skeleton: Actor, animToChanges: take, loops: false, animContinuous: glad}",
       "loopsContinues is shorter"},
      {"collider: 2, DropAreaChangeSkin: {skeleton: Actor, skinToChange: cold}", "has no skin 'cold'"},
      {"DeleteObjectSkeleton: {skeleton: Actor, objectName: wig}", "has no slot 'wig'"},
      {"collider: 2, WipeAction: {objectWipe: cloth}", "trigger: true"},
      {"collider: 2, ItemTargetSwipeHold: {_SwipeDirection: ALL}", "can only be"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Load("- {" + fault.first + "}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace Testing

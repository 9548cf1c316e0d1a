// The goals and helpers that are tapped, turned, rubbed, swiped, thrown off or panned.
#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/helpers/cat.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/gameplay/helpers/drop_object.h"
#include "game/gameplay/items/item_target_type_tap.h"
#include "game/gameplay/level_fixture.h"

namespace Testing {
namespace {

using GestureTest = LevelFixture;

// Log carries the scene's EventSystem beside its Probe, so switching that object off leaves the
// level without one. The three refused taps each have a single cause, because the previous one is
// lifted before the next is set; no refusal can hide another.
TEST_F(GestureTest, TheGateShutsForTheInterfaceAHintAndAChangeOfScene) {
  Load(R"(
- {name: Bell, collider: 2, Click: {infinity: true}}
- {name: Panel, canvas: screen, box: FFFFFF})");
  hand.Tap("Bell");
  stage["Panel"].SetActive(false);
  SetHintOpen(true);
  hand.Tap("Bell");
  SetHintOpen(false);
  stage["Log"].SetActive(false);
  hand.Tap("Bell");
  EXPECT_EQ(Level().count, 0);
  stage["Log"].SetActive(true);
  hand.Tap("Bell");
  EXPECT_EQ(Level().count, 1);
  EXPECT_EQ(std::ranges::count(stage.log.infos, "CLick"), 4) << "every tap is logged before the gate";
}

TEST_F(GestureTest, OnlyAnEndlessTapRepeatsEvenAfterTheEnd) {
  Load(R"(
- {name: Endless, at: [-3, 0], collider: 2, Click: {infinity: true, noti: endless}}
- {name: Locking, collider: 2, Click: {infinity: true, lockWhenFirtClick: true, noti: locking}}
- {name: Plain, at: [3, 0], collider: 2, Click: {noti: plain, skeleton: Actor, animToChange: take, animToChange1: glad}})");
  for (const char* name : {"Endless", "Endless", "Locking", "Locking", "Plain", "Plain"}) hand.Tap(name);
  Level().OnLose();
  hand.Tap("Endless");
  // Endless fires twice and once more after the loss. Locking is infinite too, but its lock stops
  // the second tap, and Plain, which is not infinite, gives one.
  EXPECT_THAT(Trace::Take(), ElementsAre("endless", "endless", "locking", "plain", "endless"));
  // Seven taps were made. The second on Locking is the one not logged, while the second on Plain
  // is logged though it does nothing.
  EXPECT_EQ(std::ranges::count(stage.log.infos, "CLick"), 6) << "nor is a tap after a locking one";
  EXPECT_EQ(stage.Get<Skeleton>("Actor").CurrentAnimation(), "take");
  stage.Run(0.5);
  EXPECT_EQ(stage.Get<Skeleton>("Actor").CurrentAnimation(), "glad");
}

TEST_F(GestureTest, ADialSpringsBackUntilItIsTurnedIntoItsWindow) {
  Load(R"(
- {name: Dial, collider: 2, RotateObjectByDegree: {rotateStop: [90, 190], onDrop: Log.Note(open),
                                                    onDropFailed: Log.Note(back)}})");
  // The angle counts from straight down, so a pointer to the right of the dial gives 90 and one
  // above it 180. The first turn stops at the very edge of the window and is sent back; the second
  // ends well inside and stays.
  hand.Press("Dial");
  hand.MoveTo({2, 0});
  EXPECT_NEAR(stage["Dial"].Angle(), 90, 0.1);
  hand.Release();
  EXPECT_EQ(stage["Dial"].Angle(), 0);
  hand.Drag("Dial", {0, 2});
  EXPECT_NEAR(stage["Dial"].Angle(), 180, 0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("back", "open"));
}

TEST_F(GestureTest, RubsWithTheRightThingAddUp) {
  Load(R"(
- {name: Face, collider: {size: 2, trigger: true}, WipeAction: {objectWipe: cloth, onEnded: Log.Note(clean)}}
- {name: Cloth, at: [4, 0], tag: cloth, collider: 2, DragAndDrop: }
- {name: Brick, at: [-4, 0], collider: 2, DragAndDrop: })");
  const auto rub = [&](const char* tool, double seconds) {
    hand.Press(tool);
    hand.MoveTo("Face");
    stage.Run(seconds);
    hand.Release();
    return Trace::Take();
  };
  // The brick rubs longer than both turns of the cloth together, so it is refused for its tag and
  // not for lack of time.
  EXPECT_THAT(rub("Brick", 3), IsEmpty());
  // The brick on the face is a refused drop; letting go of the cloth is not.
  EXPECT_NE(FindObject("PuzzledMark"), nullptr);
  // Outlasts the mark the brick left, so that the last check for PuzzledMark speaks of the cloth
  // alone.
  stage.Run(3);
  EXPECT_THAT(rub("Cloth", 1.5), IsEmpty());
  // The time rubbed is kept across a release: 1.5 s was not enough, but another 0.6 s completes
  // it.
  EXPECT_THAT(rub("Cloth", 0.6), ElementsAre("clean"));
  EXPECT_EQ(FindObject("PuzzledMark"), nullptr);
}

TEST_F(GestureTest, ASwipeCountsOnceWhenItIsLongEnoughAndMostlyTheRightWay) {
  // The threshold is on the squared length: 1.9 is too short, 2.2 is long enough.
  Load(
      "- {name: Lid, collider: 2, ItemTargetSwipeHold: {_SwipeDirection: Left, MinimumSwipeDistance: 4, "
      "OnComplete: Log.Note(off)}}");
  // Each miss has its own reason: 1.9 squared is 3.61, under 4; (3, 0) goes right; (-2, 2.1) is
  // long enough at 8.41 but rises more than it goes left; (0, -3) has no sideways part.
  for (const Vec2 miss : {Vec2(-1.9, 0), Vec2(3, 0), Vec2(-2, 2.1), Vec2(0, -3)})
    hand.Drag("Lid", {miss.x, miss.y});
  hand.Press("Lid");
  hand.MoveTo({-2, 2});  // in one step, so that it is an exact diagonal
  hand.Release();
  EXPECT_THAT(Trace::Take(), IsEmpty()) << "nor does an exact diagonal count as sideways";
  hand.Drag("Lid", {-2.2, 0.5});
  hand.Drag("Lid", {-3, 0});
  EXPECT_THAT(Trace::Take(), ElementsAre("off"));
}

TEST_F(GestureTest, ATapBoxFiresItsEntryAndHides) {
  Load("- {name: Box, collider: 2, ItemTargetTypeTap: {CanClick: false}}",
       "BaseItemTargetInfos: {BaseItemTarget: Box, TargetEvent: Log.Note(picked)}");
  Level().InitLevel();
  hand.Tap("Box");
  EXPECT_THAT(Trace::Take(), IsEmpty());
  // The flag is read at the tap and not just at load, so a box that starts closed can be opened
  // later.
  stage.Get<ItemBehavior::ItemTargetTypeTap>("Box").CanClick = true;
  hand.Tap("Box");
  EXPECT_THAT(Trace::Take(), ElementsAre("picked"));
  EXPECT_FALSE(stage["Box"].IsShown());
}

TEST_F(GestureTest, ACatIsFoundOnceAndOnlyATapBesideItIsWrong) {
  Load(R"(
- {name: Room, collider: 10, InCorrect: {distanceWrong: 10}}
- {name: Cat, sprite: effects/star, collider: 2, Cat: {spriteRenderer: self, hint: Ring, onEnded: Log.Note(miaow)}}
- {name: Ring})");
  auto& cat = stage.Get<Levels::Cat>("Cat");
  cat.Initialized(4, Unowned([](int id) { Trace::Add(fmt::format("found {}", id)); }));
  stage.Get<Levels::InCorrect>("Room").onWrong =
      Unowned([](Vec2 at) { Trace::Add(fmt::format("wrong {:.0f}", at.x)); });
  EXPECT_EQ(stage.Get<SpriteRenderer>("Cat").color.a, 0);
  cat.Hint();
  // Unlike a Click, neither the cat nor the room is held back by an open hint: everything in the
  // trace below happens while one is shown.
  SetHintOpen(true);
  // At 50 pixels to a unit this moves 11 pixels, one more than distanceWrong allows, so it is no
  // tap and reports nothing.
  hand.Drag({3, 0}, {3.22, 0});
  hand.Drag({3, 0}, {3.2, 0});  // 10 pixels: still a tap
  hand.Tap("Cat");
  // Room's collider lies under the cat as well, yet neither this tap nor the first adds a `wrong`,
  // and a found cat does not report again.
  hand.Tap("Cat");
  stage.Run(0.5);
  EXPECT_THAT(Trace::Take(), ElementsAre("wrong 3", "found 4", "miaow"));
  EXPECT_EQ(stage.Get<SpriteRenderer>("Cat").color.a, 1);
  EXPECT_FALSE(stage["Ring"].IsShown());

  stage.Get<Levels::InCorrect>("Room").onWrong = nullptr;
  stage.TakeSounds();
  hand.Tap({3, 0});
  EXPECT_THAT(stage.TakeSounds(), ElementsAre("audio/wrong")) << "with nobody told, a miss still sounds";
}

TEST_F(GestureTest, ALoadIsDroppedOnceAnywhereAndFalls) {
  Load("- {name: Sack, at: [1, 0], collider: 2, DropObject: {weight: 7, objectName1: hat, dropDuration: 1}}");
  auto& sack = stage.Get<DropObject>("Sack");
  // Load has pointed OnNotiShow at the trace, so the slot name `hat` shows up there.
  sack.OnDeleteSlotName = Level().OnNotiShow;
  sack.OnDrop =
      Unowned([](Vec2 from, int weight) { Trace::Add(fmt::format("{}kg from {}", weight, int(from.x))); });
  hand.Drag("Sack", {-2, 3});
  hand.Tap("Sack");
  stage.Run(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("hat", "7kg from 1"));
  // The sack falls 20 units from where it was let go, at y = 3, while OnDrop was told x = 1, the
  // place it was taken from.
  EXPECT_TRUE(IsAt("Sack", {-2, -17}));
}

TEST_F(GestureTest, ALoadThatASkeletonWearsIsDrawnOnlyOnceTaken) {
  Load("- {name: Hat, sprite: effects/star, drawn: false, collider: 2, DropObject: {}}");
  EXPECT_FALSE(stage.Get<SpriteRenderer>("Hat").IsEnabled());
  hand.Tap("Hat");
  EXPECT_TRUE(stage.Get<SpriteRenderer>("Hat").IsEnabled());
}

TEST_F(GestureTest, ABackgroundPansWithinItsLimitsWhileItMay) {
  Load("- {name: Street, DragBG: {limitX: [-3, 1]}}");
  hand.Drag({4, 0}, {2, 2});
  EXPECT_TRUE(IsAt("Street", {-2, 0}));
  hand.Drag({4, 0}, {-4, 0});
  EXPECT_TRUE(IsAt("Street", {-3, 0}));
  stage.Get<DragBG>("Street").SetCanDrag(false);
  // This would bring the street to -1, well within its limits, so only the flag can be what stops
  // it.
  hand.Drag({0, 0}, {2, 0});
  EXPECT_TRUE(IsAt("Street", {-3, 0}));

  // Where the limits cross, the lower one wins: it is applied first.
  World::Current().CloseScene(stage["Level"].GetScene());
  Load("- {name: Ferry, DragBG: {limitX: [1, -1]}}");
  // The drag aims at 0.5, which is under the lower limit of 1 and over the upper one of -1, so the
  // result shows which of them decided.
  hand.Drag({0, 0}, {0.5, 0});
  EXPECT_TRUE(IsAt("Ferry", {1, 0}));
}

TEST_F(GestureTest, AMarkerOffTheScreenIsBroughtIntoViewEachTimeItIsShown) {
  Load("- {name: Street, DragBG: {limitX: [-6, 6]}, children: [{name: Ring, active: false, at: [9, 2]}]}");
  for (int time = 0; time < 2; ++time) {
    DragBG::ShowMarker(stage["Ring"]);
    stage.Run(1);
    EXPECT_TRUE(stage["Ring"].IsShown());
    // Ring sits 9 to the right of Street, so 3 means that the street was panned to -6, its lower
    // limit.
    EXPECT_TRUE(IsAt("Ring", {3, 2}));
    // Moves the street from -6 to 2 and the ring to 11, out of view again for the second pass.
    hand.Drag({-4, 0}, {4, 0});
  }
}

TEST_F(GestureTest, EventListsWorkTheSmallHelpers) {
  Load(R"(
- {name: Hat, DeleteObjectSkeleton: {skeleton: Actor, objectName: hat}, AnimTrigger: {skeleton: Actor, animName: eat}}
- {name: Cart, Moving: {posToMove: [4, 0], timeMove: 2}, InfiniteRotationZ: , DelayDespawn: {timeDespawn: 1.5}}
- {name: Go, collider: 2, ClickSpawn: {onClicked: [Hat.Delete(), Hat.Trigger(), Cart.Move(), Cart.Despawn(), wait(2), Hat.Restore()]}})");
  const auto& actor = stage.Get<Skeleton>("Actor");
  // The list starts at the press; the button is not released until the end. Its wait(2) delays
  // Restore alone: after 1 s the cart is halfway along its 4 units, and at 2.1 s it has despawned
  // and the hat is back.
  hand.Press("Go");
  stage.Run(1);
  EXPECT_EQ(actor.AttachmentName("hat"), "");
  EXPECT_EQ(actor.CurrentAnimation(), "eat");
  EXPECT_TRUE(IsAt("Cart", {2, 0}));
  EXPECT_NEAR(stage["Cart"].Angle(), 50, 2);
  stage.Run(1.1);
  EXPECT_EQ(actor.AttachmentName("hat"), "hat");
  EXPECT_FALSE(stage["Cart"].IsShown());
  hand.Release();

  SetHintOpen(true);
  // A tap that got through would take the hat off at once, since Delete stands first in the list.
  hand.Tap("Go");
  EXPECT_EQ(actor.AttachmentName("hat"), "hat") << "nothing happens while a hint is shown";
}

}  // namespace
}  // namespace Testing

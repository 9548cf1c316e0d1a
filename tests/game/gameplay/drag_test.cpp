#include "engine/animation/skeleton.h"
#include "game/gameplay/goals/drag_and_drop_ui.h"
#include "game/gameplay/helpers/drag_stick.h"
#include "game/gameplay/level_fixture.h"

namespace Testing {
namespace {

using DragTest = LevelFixture;

TEST_F(DragTest, AnItemIsLiftedCarriedAndSentBack) {
  Load(R"(
- name: Key
  at: [3, 0]
  order: 2
  collider: 2
  DragAndDrop: {dropZoneName: door, useOffset: true, scale: 1.5, onDropFailed: [Log.Note(back)]})");
  hand.Press({3.5, 0});
  hand.MoveTo({0, 2});
  EXPECT_TRUE(IsAt("Key", {-0.5, 2}));
  EXPECT_EQ(stage["Key"].order, 52);
  EXPECT_EQ(stage["Key"].localScale, Vec2(1.5));
  hand.Release();
  EXPECT_EQ(stage["Key"].order, 2);
  EXPECT_EQ(stage["Key"].localScale, Vec2(1));
  EXPECT_THAT(Trace::Take(), ElementsAre("back"));
  // It is seen to go back, wobbling, and comes to rest upright.
  stage.Run(0.15);
  EXPECT_FALSE(IsAt("Key", {3, 0}) || IsAt("Key", {-0.5, 2}));
  EXPECT_NE(stage["Key"].localAngle, 0);
  stage.Run(Recoil::kWobble);
  EXPECT_TRUE(IsAt("Key", {3, 0}));
  EXPECT_NEAR(stage["Key"].localAngle, 0, 1e-4);
}

TEST_F(DragTest, AnItemTakenWhileItPopsInComesToRestAtItsOwnSize) {
  // Pressed and released at the height of the pop, it would otherwise end the swell's peak smaller.
  Load(R"(
- {name: Key, at: [3, 0], collider: 2, active: false, DragAndDrop: {dropZoneName: door}}
- {name: Show, atStart: true, cue: [Key.Pop()]})");
  stage.Run(0.12);
  ASSERT_GT(stage["Key"].localScale.x, 1.05f);
  hand.Press({3, 0});
  hand.Release();
  stage.Run(1);
  EXPECT_EQ(stage["Key"].localScale, Vec2(1));
}

TEST_F(DragTest, ATapOnAnItemBouncesItButADragThatGoesNowhereDoesNot) {
  Load("- {name: Key, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: door}}");
  for (const bool isTap : {true, false}) {
    SCOPED_TRACE(isTap ? "tap" : "drag");
    hand.Press({3, 0});
    if (!isTap) hand.MoveTo({0, 2});
    hand.Release();
    stage.Run(0.08);
    EXPECT_EQ(stage["Key"].localScale.x > 1.02f, isTap);
    stage.Run(Recoil::kWobble + 0.5);
    EXPECT_EQ(stage["Key"].localScale, Vec2(1));
    EXPECT_TRUE(IsAt("Key", {3, 0}));
  }
}

TEST_F(DragTest, TheItemAndTheZoneDecideWhatADropComesTo) {
  const Vec2 start{3, 0}, released{-2.5, 0}, middle{-3, 0};
  const struct {
    std::string item, zone;
    Vec2 place;
    int count;
    std::vector<std::string> said;
  } cases[] = {
      {"noti: item, onDrop: Log.Note(dropped)",
       "noti: zone, actionTrigger: Log.Note(0)",
       middle,
       1,
       {"zone", "dropped", "item", "0"}},
      {"id: 7", "noti: zone, noti1: other, actionTrigger1: Log.Note(1)", middle, 1, {"other", "1"}},
      {"NoDrop: true, noti: item", "noti: zone", start, 0, {"zone"}},
      {"isCanDrop: false", "noti: zone", start, 0, {"Not yet!"}},
      {"returnStartPosWhenDrop: true", "", start, 1, {}},
      {"onBeginDrag: Door.DeActive()", "noti: zone", released, 0, {"Not yet!"}},
      {"isActive: false", "noti: zone", start, 0, {"Not yet!"}},
  };
  for (const auto& [item, zone, place, count, said] : cases) {
    SCOPED_TRACE(item);
    Load(fmt::format(
        "- {{name: Key, at: [3, 0], collider: 2, DragAndDrop: {{dropZoneName: door, {}}}}}\n"
        "- {{name: Door, at: [-3, 0], collider: 2, DropArea: {{customTag: door, noNeedAnim: true, {}}}}}",
        item, zone));
    hand.Drag("Key", {released.x, released.y});
    stage.Run(0.5);
    EXPECT_TRUE(IsAt("Key", place));
    EXPECT_EQ(Level().count, count);
    EXPECT_EQ(Trace::Take(), said);
    World::Current().CloseScene(stage["Level"].GetScene());
  }
}

// Two people far apart, Grandpa above on the right, and a stool between them.
constexpr std::string_view kRoom = R"(
- name: Gran
  at: [-3, 0]
  skeleton: &person
    slots: {body: {bone: root, picture: effects/star, size: 2}}
    animations: {idle: {length: 2}, puzzled: {length: 0.5}, puzzled-back: {length: 0.5}}
    start: idle
- {name: Grandpa, at: [3, 3], skeleton: *person}
- {name: Stool, at: [0, 3], sprite: effects/star, size: 1.5}
- {name: Door, active: false, at: [0, -3], collider: 2, DropArea: {customTag: door, noNeedAnim: true}})";

TEST_F(DragTest, ARefusedDropOnSomethingGetsALookFromTheNearestCharacter) {
  Load(fmt::format("- {{name: Key, at: [3, -6], collider: 1.4, DragAndDrop: {{dropZoneName: door}}}}{}",
                   kRoom));
  const struct {
    Vec2 released;
    std::string gran, grandpa;
  } cases[] = {
      {{-3, 0}, "puzzled", ""},      // on her
      {{0, 3}, "", "puzzled-back"},  // on the stool: he is nearer, and it lies behind him
      {{0, -7}, "", ""},             // on nothing at all
  };
  for (const auto& [released, gran, grandpa] : cases) {
    hand.Drag("Key", {released.x, released.y});
    stage.Run(0.1);
    EXPECT_EQ(stage.Get<Skeleton>("Gran").Glancing(), gran);
    EXPECT_EQ(stage.Get<Skeleton>("Grandpa").Glancing(), grandpa);
    EXPECT_EQ(FindObject("PuzzledMark"), nullptr);
    stage.Run(1);
  }
  // With nobody free to look, a mark stands over the stool for a while instead.
  for (const char* name : {"Gran", "Grandpa"}) stage.Get<Skeleton>(name).React("puzzled");
  hand.Drag("Key", {0, 3});
  stage.Run(1.5);
  const Object* mark = FindObject("PuzzledMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_NEAR(mark->Position().x, 0, 0.3);
  stage.Run(1);
  EXPECT_EQ(FindObject("PuzzledMark"), nullptr);
}

TEST_F(DragTest, APlausibleDropAndTheRightItemTooEarlySayTheirLines) {
  const std::string key = "DragAndDrop: {dropZoneName: door}",
                    lines = key + ", saysOn: {Gran: She has no door.}";
  const struct {
    std::string item;
    Vec2 released;
    std::vector<std::string> said;
  } cases[] = {
      {lines, {-3, 0.2f}, {"She has no door."}},
      {lines, {3, 3}, {}},
      {lines, {0, -3}, {"Not yet!"}},
      {key + ", tooEarly: Find the door first.", {0, -3}, {"Find the door first."}},
      // An item that says something at every refusal keeps its own line.
      {"DragAndDrop: {dropZoneName: door, onDropFailed: Log.Note(own)}", {0, -3}, {"own"}},
  };
  for (const auto& [item, released, said] : cases) {
    SCOPED_TRACE(item);
    Load(fmt::format("- {{name: Key, at: [3, -6], collider: 1.4, {}}}{}", item, kRoom));
    hand.Drag("Key", {released.x, released.y});
    stage.Run(Recoil::kWobble);
    EXPECT_TRUE(IsAt("Key", {3, -6}));
    EXPECT_EQ(Trace::Take(), said);
    World::Current().CloseScene(stage["Level"].GetScene());
  }
}

TEST_F(DragTest, WhatCannotBeTakenYetWobblesAndSaysSoUnlessAHintIsOpen) {
  const struct {
    std::string goal;
    std::vector<std::string> said;
  } cases[] = {
      {"DragAndDrop: {isActive: false}", {"Not yet!"}},
      {"DragAndDrop: {isActive: false}, tooEarly: Let it cool", {"Let it cool"}},
      // Tapped once already: it only wobbles.
      {"Click: {isClick: true, noti: tapped}", {}},
  };
  for (const auto& [goal, said] : cases) {
    for (const bool isHintOpen : {false, true}) {
      SCOPED_TRACE(goal);
      Load(fmt::format("- {{name: Box, at: [2, -4], collider: 2, {}}}", goal));
      SetHintOpen(isHintOpen);
      hand.Press("Box");
      stage.Run(0.1);
      EXPECT_EQ(stage["Box"].localAngle != 0, !isHintOpen);
      hand.MoveTo({-2, 0});
      hand.Release();
      stage.Run(Recoil::kWobble);
      EXPECT_TRUE(IsAt("Box", {2, -4}));
      EXPECT_NEAR(stage["Box"].localAngle, 0, 1e-4);
      EXPECT_EQ(Level().count, 0);
      EXPECT_EQ(Trace::Take(), isHintOpen ? std::vector<std::string>{} : said);
      SetHintOpen(false);
      World::Current().CloseScene(stage["Level"].GetScene());
    }
  }
}

TEST_F(DragTest, ACustomTagBeatsATagAndADecoyFitsNowhere) {
  Load(R"(
- {name: Key, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: door, returnStartPosWhenDrop: true}}
- {name: Decoy, at: [-3, 0], collider: 2, DragAndDrop: }
- {tag: door, collider: 2, DropArea: {infinity: true, noti: hindmost}}
- {name: Custom, collider: 2, DropArea: {customTag: door, infinity: true, deActiveWhenEnd: true, noti: custom}}
- {tag: door, collider: 2, DropArea: {infinity: true, noti: frontmost}})");
  for (const char* item : {"Decoy", "Key", "Key"}) hand.Drag(item, {0, 0});
  EXPECT_THAT(Trace::Take(), ElementsAre("custom", "hindmost"));
  EXPECT_EQ(Level().count, 2);
}

TEST_F(DragTest, AZoneTakesOneItemForEachAnimationStep) {
  Load(R"(
- {name: Pie, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: mouth, returnStartPosWhenDrop: true}}
- name: Mouth
  collider: 2
  DropArea: {customTag: mouth, skeleton: Actor, animToChanges: [take, eat], loops: [false, true],
             animContinuous: glad, loopsContinues: true})");
  const auto& actor = stage.Get<Skeleton>("Actor");
  for (const auto& [first, later] : {std::pair{"take", "glad"}, {"eat", "eat"}, {"eat", "eat"}}) {
    hand.Drag("Pie", "Mouth");
    EXPECT_EQ(actor.CurrentAnimation(), first);
    stage.Run(0.6);
    EXPECT_EQ(actor.CurrentAnimation(), later);
  }
  EXPECT_EQ(Level().count, 2);

  // One that needs no animation takes its first item at once, and after that only what its steps allow.
  World::Current().CloseScene(stage["Level"].GetScene());
  Load(R"(
- {name: Pie, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: bowl, returnStartPosWhenDrop: true}}
- {name: Bowl, collider: 2, DropArea: {customTag: bowl, noNeedAnim: true}})");
  for (int drop = 0; drop < 2; ++drop) hand.Drag("Pie", "Bowl");
  EXPECT_EQ(Level().count, 1);
}

TEST_F(DragTest, DelayedTogglesOutliveTheObjectThatTheMoveHides) {
  Load(R"(
- {name: Key, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: door, disapearWhenDrop: true}}
- {name: Door, collider: 2, DropArea: {customTag: door, noNeedAnim: true, deActiveWhenEnd: true, timeDelay: 1,
                                       objToActiveWithDelay: Bell}}
- {name: Bell, active: false, collider: 2, Click: {onComplete: Bell.Hide(), objToDeActiveWithDelay: Actor}})");
  hand.Drag("Key", "Door");
  stage.Run(0.9);
  EXPECT_FALSE(stage["Key"].IsShown() || stage["Door"].IsShown() || stage["Bell"].IsShown());
  stage.Run(0.2);
  hand.Tap("Bell");
  EXPECT_FALSE(stage["Actor"].IsShown());
}

TEST_F(DragTest, ASkinZoneTakesOnlyItsFirstItem) {
  Load(R"(
- {name: Hat, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: cold, disapearWhenDrop: true}}
- {name: Cap, at: [-3, 0], collider: 2, DragAndDrop: {dropZoneName: cold}}
- {tag: cold, collider: 2, DropAreaChangeSkin: {skeleton: Actor, skinToChange: warm}})");
  for (const char* item : {"Hat", "Cap"}) hand.Drag(item, {0, 0});
  stage.Run(0.5);
  EXPECT_THAT(stage.Get<Skeleton>("Actor").Skins(), ElementsAre("warm"));
  EXPECT_EQ(Level().count, 1);
  EXPECT_TRUE(IsAt("Cap", {-3, 0}));
}

TEST_F(DragTest, AZoneThatThrowsIsLoggedAndRejects) {
  Load(R"(
- {name: Key, at: [3, 0], collider: 2, DragAndDrop: {dropZoneName: door}}
- {name: Door, collider: 2, DropArea: {customTag: door, skeleton: Actor, animToChanges: take, loops: false}})");
  stage["Actor"].Destroy();
  hand.Drag("Key", "Door");
  stage.Run(0.5);
  EXPECT_EQ(stage.TakeErrors().size(), 1u);
  EXPECT_TRUE(IsAt("Key", {3, 0}));
  EXPECT_EQ(Level().count, 0);
}

TEST_F(DragTest, TheTapThatClosesAHintDropsNothingThatLiesBelow) {
  Load(R"(
- {name: Key, at: [-3, 0], collider: 2, DragAndDrop: {onDropFailed: Log.Note(key)}}
- {name: Sack, collider: 2, DropObject: {onEnded: Log.Note(sack)}}
- {name: Stick, at: [3, 0], collider: 2, DragStick: {dropZoneName: hole, onDrop: Log.Note(stick)}}
- {at: [3, 0], tag: hole, collider: 2, DropArea: {infinity: true}}
- {name: Dial, at: [0, 3], collider: 2, RotateObjectByDegree: {rotateStop: [0, 9], onDropFailed: Log.Note(dial)}})");
  for (const char* name : {"Key", "Sack", "Stick", "Dial"}) {
    SetHintOpen(true);
    hand.Press(name);
    SetHintOpen(false);
    hand.Release();
  }
  EXPECT_THAT(Trace::Take(), IsEmpty());
}

TEST_F(DragTest, AStickGoesByTagAloneAndStaysOnceItIsPlaced) {
  Load(R"(
- {name: Stick, at: [3, 0], collider: 2, DragStick: {dropZoneName: hole}}
- {name: Custom, collider: 2, DropArea: {customTag: hole, infinity: true}}
- {name: Tagged, at: [-3, 0], tag: hole, collider: 2, DropArea: {infinity: true}})");
  bool isHeld = false;
  stage.Get<DragStick>("Stick").OnDrag = Unowned([&](bool held) { isHeld = held; });
  hand.Press("Stick");
  hand.MoveTo("Custom");
  EXPECT_TRUE(isHeld);
  hand.Release();
  EXPECT_FALSE(IsAt("Stick", {3, 0})) << "it glides back";
  stage.Run(Recoil::kWobble);
  EXPECT_TRUE(IsAt("Stick", {3, 0}));
  hand.Drag("Stick", "Tagged");
  hand.Drag("Stick", "Custom");
  EXPECT_TRUE(IsAt("Stick", {-3, 0}));
  EXPECT_FALSE(isHeld);
}

TEST_F(DragTest, AnInterfaceItemLeavesItsTrayOnlyWhileItIsDragged) {
  Load(R"(
- {name: Pot, at: [0, 3], collider: 2, DropArea: {customTag: pot, noNeedAnim: true}}
- canvas: screen
  children:
  - name: Tray
    rect: [600, 200]
    at: [0, -500]
    children:
    - {name: Yam, rect: [150, 150], at: [100, 0], box: FF0000,
       DragAndDropUI: {dropZoneName: pot, scale: 2, setStartPosWhenClick: true}}
  - {name: Holder, rect: fill})");
  hand.Press("Yam");
  hand.MoveTo({3, 0}, 3);
  EXPECT_TRUE(IsAt("Yam", {3, 0}));
  EXPECT_EQ(stage["Yam"].Parent(), &stage["Holder"]);
  hand.Release();
  stage.Run(0.5);
  EXPECT_TRUE(IsAt("Yam", {1, -5}));
  EXPECT_EQ(stage["Yam"].Parent(), &stage["Tray"]);
  EXPECT_EQ(stage["Yam"].localScale, Vec2(1));
  hand.Drag("Yam", "Pot");
  EXPECT_TRUE(stage.Get<DragAndDropUI>("Yam").IsComplete);
}

// A replay builds the level while the screen that played it before, with its own holder, is still open.
TEST_F(DragTest, AnInterfaceItemHangsBelowTheHolderOfItsOwnLevel) {
  Scene& closing = stage.Load("- {canvas: screen, children: [{name: Holder, rect: fill}]}");
  Load(R"(
- canvas: screen
  children:
  - {name: Yam, rect: [150, 150], box: FF0000, DragAndDropUI: {dropZoneName: pot}}
  - {name: Holder, rect: fill})");
  World::Current().CloseScene(closing);
  stage.Step();
  hand.Press("Yam");
  hand.MoveTo({3, 0}, 3);
  EXPECT_EQ(stage["Yam"].Parent(), &stage["Holder"]);
  EXPECT_TRUE(IsAt("Yam", {3, 0}));
  hand.Release();
}

}  // namespace
}  // namespace Testing

/*
 * Plays single level classes of the first pack on small scenes and checks rules of their own, such
 * as locks, counts, hints, timing and endings. A test writes the fields and objects as scene text,
 * loads them through the fixture, and then drives the level by direct calls or with the hand.
 * Results come back through OnComplete and OnFailed, through `said`, which gathers lines and hints
 * for the whole test, or from the state of named objects. Tests that play several scenes close
 * each one before the next, as the scenes share object names. The last test covers scenes that
 * must not load at all.
 */
#include <array>
#include <set>

#include "class_fixture.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/rect.h"
#include "game/levels/pack1/level11.h"
#include "game/levels/pack1/level19.h"
#include "game/levels/pack1/level22.h"
#include "game/levels/pack1/level28.h"
#include "game/levels/pack1/level32.h"
#include "game/levels/pack1/level37.h"
#include "game/levels/pack1/level40.h"
#include "game/levels/pack1/level44.h"
#include "game/levels/pack1/level45.h"
#include "game/levels/pack1/level_7.h"
#include "game/services/player_service.h"

namespace Testing {
namespace {

using namespace GameCore;
using namespace GameCore::Levels;
using testing::ElementsAre;
using testing::HasSubstr;
using FirstPack = ClassFixture;

TEST_F(FirstPack, Level28IsNeverLeftLocked) {
  auto& level = Load<Level28>(
      "Level28",
      Spare("door posParent posChild goEnd") +
          "lstDragAndDrop: all, dropAreas: all, skeletonChildren: Child1, "
          "skeletonPapa: Adult, skeletonMama: Adult, skeletonTeacher: Adult, lstNoti: [a, b, c, d, e, f, g]",
      Objects("Child1", Figure("run2 run3")) + Objects("Adult", Figure("idle move end")));
  // CanDeliverItem serves as the probe for the lock: the item reaches the zone only while the
  // level lets things be dragged. A call that comes to nothing must therefore leave it possible.
  level.ChangeSkeleton(1);
  EXPECT_TRUE(CanDeliverItem()) << "no run was chosen";
  level.SetTypeItem("2");
  level.ChangeSkeleton(7);
  EXPECT_TRUE(CanDeliverItem()) << "there is no such child";
  // The first call with both a type chosen and a child that exists, 1 being the only one listed.
  // It does lock the level, which shows that the earlier deliveries were not accepted merely
  // because nothing ever locks.
  level.ChangeSkeleton(1);
  EXPECT_FALSE(CanDeliverItem());
  stage.Run(3);

  level.FollowPapa();
  level.FollowMama();
  EXPECT_TRUE(CanDeliverItem()) << "no child is left";
  // The seven lines are different letters so that they can be told apart; the whole test brings up
  // the second one, twice.
  EXPECT_THAT(said, ElementsAre("b", "b"));
}

TEST_F(FirstPack, Level22CountsCatchesUpToTheLastPicture) {
  auto& level = Load<Level22>("Level22", "HasProgress: true, tromBiBat: [Spare, Spare]", "");
  std::vector<std::pair<int, int>> counted;
  level.OnProgressChanged = Unowned([&](int done, int total) { counted.emplace_back(done, total); });
  level.CatchThief();
  level.CatchThief();
  // One catch more than there are pictures. It still reports, but as 2 of 2 and not 3 of 2.
  level.CatchThief();
  EXPECT_THAT(counted, ElementsAre(std::pair(1, 2), std::pair(2, 2), std::pair(2, 2)));
}

TEST_F(FirstPack, Level19ShufflesItsAnswersHintsTheRightPlaceAndIsLostByOneWrongAnswer) {
  auto& level = Load<Level19>(
      "Level19",
      Spare("speechGirl speechWoman") +
          "girlSkeleton: Actor, womanSkeleton: Actor, girlText: Label, womanText: Label, girlHP: Bar, "
          "womanHP: Bar, animBegin: begin, animTalking: talk, animHit: hit, animEnd: end, animStun: stun, "
          "buttonGroup: Buttons, listRtBtns: [Right, Wrong1, Wrong2], listTextBtns: [Label, Label, Label], "
          "listPositions: [Place0, Place1, Place2], timeSpeech: 0.5, firstSpeech: a, "
          "womanFirstQuestion: [q, q, q, q], womanSecondSpeech: [r, r, r, r], "
          "answers: [{answers: [a, b, c]}, {answers: [a, b, c]}, {answers: [a, b, c]}, {answers: [a, b, c]}]",
      Objects("Actor", Figure("begin talk hit end stun")) + Objects("Label", "Text: ") +
          Objects("Bar", "canvas: screen, rect: [10, 10], box: FFFFFF") + R"(
- name: Buttons
  canvas: screen
  children:
  - {name: Right, rect: [10, 10]}
  - {name: Wrong1, rect: [10, 10]}
  - {name: Wrong2, rect: [10, 10]}
  - {name: Place0, rect: [10, 10], at: [0, 100]}
  - {name: Place1, rect: [10, 10], at: [0, 200]}
  - {name: Place2, rect: [10, 10], at: [0, 300]}
)");
  bool lost = false;
  level.OnFailed += Unowned([&] { lost = true; });
  std::set<int> placesOfTheRightAnswer;
  for (int turn = 0; turn < 4; ++turn) {
    // Waits for the level to offer its answers, for 600 frames at most, so that a level that never
    // does fails the test and does not hang it.
    for (int frame = 0; frame < 600 && !stage["Buttons"].IsActive(); ++frame) stage.Step();
    // Right comes first in listRtBtns, so its position tells where the right answer went. If it
    // stands at y = 200, the search stops at Place1 and the hint has to say `second`. A 3 means
    // that it matched no place; the `?` entry keeps the lookup in range until the check after the
    // loop.
    const Vec2 right = stage.Get<Rect>("Right").AnchoredPosition();
    int place = 0;
    while (place < 3 && stage.Get<Rect>(fmt::format("Place{}", place)).AnchoredPosition() != right) ++place;
    placesOfTheRightAnswer.insert(place);
    level.Hint();
    // Only the newest entry counts, since `said` still holds the hints of the earlier turns.
    EXPECT_EQ(said.back(),
              fmt::format("Choose the {} answer", std::array{"first", "second", "third", "?"}[place]))
        << "turn " << turn;
    // Index 0 is the right answer wherever its button stands, so the third turn is the one wrong
    // choice.
    level.ChooseAnswer(turn == 2 ? 1 : 0);
  }
  EXPECT_GT(placesOfTheRightAnswer.size(), 1u) << "the right answer always stood at one place";
  EXPECT_EQ(placesOfTheRightAnswer.count(3), 0u) << "the right answer stood at no place";
  stage.Run(5);
  EXPECT_TRUE(lost) << "three right answers of four do not win";
}

// The right picks are L R R L R L.
TEST_F(FirstPack, Level_7EndsFarOffOnlyAtFourWrongPicksAndItsHintHoldsTheBoxes) {
  // Against L R R L R L the second case, L R L L L R, is wrong at picks 3, 5 and 6: three faults,
  // which lose with idle_false2 and keep Man hidden. The third, R R L L L R, is also wrong at pick
  // 1, and that fourth fault brings idle_false and shows Man.
  const struct {
    std::string picks, ending;
    bool manShown;
  } cases[] = {
      {"LRRLRL", "idle_true", false}, {"LRLLLR", "idle_false2", false}, {"RRLLLR", "idle_false", true}};
  for (const auto& [picks, ending, manShown] : cases) {
    SCOPED_TRACE(picks);
    auto& level = Load<Level_7>(
        "Level_7",
        Spare("BGSprite Room2Sprite ObjectGhe") +
            "Anim_NamRoom1: Leo, Anim_NuRoom1: Mia, Anim_NamRoom2: Man, Anim_NuRoom2: Guest, "
            "Anim_MainRoom2: Host, SkinOrder: [Hair, Shoes, Earing, Bracelet, Shoe, Accessory], "
            "LeftSkins: [l1, l2, l3, l4, l5, l6], RightSkin: [r1, r2, r3, r4, r5, r6], "
            "CorrectAnswerSteps: [Left, Right, Right, Left, Right, Left], itemTaps: [Left, Right], "
            "BaseItemTargetInfos: [{BaseItemTarget: Left, TargetEvent: Level.OnClickLeft()}, "
            "{BaseItemTarget: Right, TargetEvent: Level.OnClickRight()}]",
        Objects(
            "Leo",
            "skeleton: {skins: {phase1: {}, phase2: {}, phase3: {}, phase4: {}, phase5: {}, phase6: {}}}") +
            Objects("Mia",
                    "skeleton: {animations: {choose1: {length: 0.5}, choose2: {length: 0.5}, idle: {length: "
                    "0.5}}, "
                    "skins: {Body/Body: {}, Face/face1: {}, Outfit/outfit: {}, Hair/l1: {}, Hair/r1: {}}}") +
            Objects("Guest",
                    "skeleton: {skins: {Body: {}, L1: {}, L2: {}, L3: {}, L4: {}, L5: {}, L6: {}, R1: {}, "
                    "R2: {}, "
                    "R3: {}, R4: {}, R5: {}, R6: {}}}") +
            Objects("Host", Figure("idle_true idle_false idle_false2")) + Objects("Man", Figure("idle")) +
            Objects("Left", "at: [-3, 0], collider: 2, ItemTargetTypeTap: ") +
            Objects("Right", "at: [3, 0], collider: 2, ItemTargetTypeTap: "));
    std::string outcome = "none";
    level.OnComplete += Unowned([&] { outcome = "won"; });
    level.OnFailed += Unowned([&] { outcome = "lost"; });

    level.Hint();
    // This pick must not be counted either, or the six that follow would each be judged against
    // the step after their own.
    hand.Tap("Left");
    EXPECT_EQ(stage.Get<Skeleton>("Mia").CurrentAnimation(), "") << "a pick while the hint is open";
    level.CloseHint();
    for (const char pick : picks) {
      hand.Tap(pick == 'L' ? "Left" : "Right");
      // Longer than two of Mia's half-second clips, so one pick is over before the next tap.
      stage.Run(1.1);
    }
    // The ending already plays once the last pick has had its 1.1 s; the win or loss is looked for
    // only after 3 s more.
    EXPECT_EQ(stage.Get<Skeleton>("Host").CurrentAnimation(), ending);
    EXPECT_EQ(stage["Man"].IsShown(), manShown);
    stage.Run(3);
    EXPECT_EQ(outcome, ending == "idle_true" ? "won" : "lost");
    // Done while `outcome` is still alive, because the level's handlers hold it by reference.
    World::Current().CloseScene(stage["Level"].GetScene());
  }
}

TEST_F(FirstPack, Level32HintsTheThirdAnswer) {
  auto& level = Load<Level32>(
      "Level32",
      Spare("optionGroup speechGirl speechThief bgDark") +
          "thief: Actor, girl: Actor, skeletonEnd: Actor, trigger: Zone, txtGirl: Label, txtThief: Label, "
          "txtAnswers: [Label, Label, Label], questions: q, answerFail: f, answers: [{answers: [a, b, c]}], "
          "correctAnswers: 2",
      Objects("Actor", Figure("begin begin_talk end end1 end2 end3")) + Objects("Label", "Text: "));
  // correctAnswers counts from zero, so 2 is the third answer.
  level.Hint();
  EXPECT_THAT(said, ElementsAre("Choose the third answer"));
}

TEST_F(FirstPack, Level37ChangesSceneOnceHoweverFastThePlayerIs) {
  auto& level = Load<Level37>(
      "Level37",
      Own("scene1 scene2 scene3") +
          Spare("uiScene1 uiScene2 left right textYear tfMom2 spawn treasure flash") +
          "speechMom: [Spare, Spare, Spare], speechSon: [Spare, Spare], speechDaughter: [Spare, Spare], "
          "mom: [Actor, Actor, Actor], son: Actor, daughter: Actor, nameJob: mop, nameLeg: peg, btnLeft: "
          "Choice, "
          "btnRight: Choice, txtMom: Choice, dragGT: Item, dragC: Item, moneys: Coin",
      Objects("scene1 scene2 scene3") + Objects("Actor", Figure("talk end", "mop peg")) +
          Objects("Choice", "Button: , Text: ") +
          Objects("Coin", "active: false, at: [-3, 4], collider: 1, DragAndDrop: "));
  stage.Run(2.5);
  // Three calls with no frame between them. If each were obeyed, the level would not be resting at
  // scene2 four seconds later; MomBawl is put to the same test on the way to scene3.
  for (const int side : {0, 1, 0}) level.SwipeRoom(side);
  stage.Run(4);
  EXPECT_EQ(Shown("scene1 scene2 scene3"), "scene2");
  for (const int side : {0, 1, 0}) level.MomBawl(side);
  stage.Run(4);
  EXPECT_EQ(Shown("scene1 scene2 scene3"), "scene3");

  // The second call finds no money left.
  level.TreasureHunt();
  level.TreasureHunt();
  stage.Run(0.5);
  // Nothing takes the coin at (3, 4), as Zone lies at (3, -6), so the drop is a miss.
  hand.Drag("Coin", {3, 4});
  stage.Run(0.5);
  EXPECT_EQ(Shown("Coin"), "Coin");
  EXPECT_EQ(stage["Coin"].Position(), Vec2(-3, 4)) << "a miss returns it to where it landed";
}

TEST_F(FirstPack, Level40sPictureClosesOnlyFromTheScene) {
  // Held as a BaseLevel, so that Hint and CloseHint are looked up in the base class, as for a
  // caller that does not know which level it has.
  BaseLevel& level = Load<Level40>(
      "Level40", "rows: Drum, expectedIndexes: 1, hint: Picture",
      Objects("Drum", "collider: 1, Row: {children: [Spare, Spare]}") + Objects("Picture", "active: false") +
          Objects("Close", "active: false, Cue: {atStart: true, events: Level.CloseHint()}"));
  level.Hint();
  level.CloseHint();
  EXPECT_EQ(Shown("Picture"), "Picture");
  // Switching the object on lets its Cue fire at the start, and its event calls CloseHint on the
  // level. The step gives it the frame in which to do so.
  stage["Close"].SetActive(true);
  stage.Step();
  EXPECT_EQ(Shown("Picture"), "");
}

TEST_F(FirstPack, Level40JudgesTheLastRowToo) {
  // Both rows still stand at entry 0, so [0, 0] matches. [0, 1] differs in the second row alone
  // and would pass if the check stopped one row early.
  for (const auto& [expected, outcome] : {std::pair{"[0, 0]", "won"}, {"[0, 1]", "lost"}}) {
    auto& level = Load<Level40>("Level40",
                                fmt::format("rows: [Drum, Bell], expectedIndexes: {}, hint: Spare", expected),
                                Objects("Drum Bell", "collider: 1, Row: {children: [Spare, Spare]}"));
    std::string ending;
    level.OnComplete += Unowned([&] { ending = "won"; });
    level.OnFailed += Unowned([&] { ending = "lost"; });
    level.OnCickCheck();
    // No step is needed between: the check raises the win or loss before it returns.
    EXPECT_EQ(ending, outcome) << expected;
    World::Current().CloseScene(stage["Level"].GetScene());
  }
}

TEST_F(FirstPack, Level44AndLevel45AreWonAlmostTwoThirdsOfASecondAfterTheirLastItem) {
  const std::pair<std::string, std::string> levels[] = {
      {"Level44", "girl: Actor, phoneAnimator: Phone, door: Spare, dog: Spare"},
      {"Level45", Own("hint1 hint2") + "police: Actor"}};
  for (const auto& [type, fields] : levels) {
    SCOPED_TRACE(type);
    // One scene serves both classes, so each finds objects in it that only the other uses, and
    // loading as BaseLevel lets one body check the two.
    auto& level = Load<BaseLevel>(
        type, fields + ", dragAndDrops: Item",
        Objects("Actor", Figure("action begin", "vay_2")) + Objects("hint1 hint2", "active: false") +
            Objects("Phone",
                    "Animator: {triggers: {off: Phone_close}, states: {Phone_open: {}, Phone_close: {}}}"));
    // Puts the win later than 0.5 s and no later than 0.65 s after the delivery.
    EXPECT_TRUE(WinsAfterDelivering(level, 0.65));
    World::Current().CloseScene(stage["Level"].GetScene());
  }
}

TEST_F(FirstPack, Level45sPeopleStayPutWhenTappedOnceTheSceneHasClosedTheHint) {
  BaseLevel& level = Load<Level45>(
      "Level45", Own("hint1 hint2 police") + "dragAndDrops: all",
      Objects("hint1 hint2", "active: false") + Objects("police", Figure("action begin")) +
          Objects("Close", "active: false, Cue: {atStart: true, events: Level.CloseHint()}") +
          Objects("Mia",
                  "at: [0, 3], collider: 2, Person: {spritePerson: Spare, col: Zone, tag: archer, total: 2, "
                  "indexCorrect: 1, sprites: [effects/star, effects/star]}"));
  Game::Scripts::Services::PlayerService::Instance()->IsOpenHint = true;
  level.Hint();
  level.CloseHint();
  hand.Tap("Mia");
  EXPECT_EQ(Shown("hint1 hint2"), "hint1");
  // The tag shows whether a tap on Mia got through: the zone takes on `archer`, her own tag, only
  // when it does. The direct CloseHint above has left the hint open, so here it has not.
  EXPECT_EQ(stage["Zone"].tag, "Untagged");

  stage["Close"].SetActive(true);
  stage.Step();
  // Lets go 0.4 to the side. The press counts, as the tag shows, but Mia does not follow the
  // pointer and is still at (0, 3).
  hand.Drag("Mia", {0.4f, 3});
  EXPECT_EQ(Shown("hint1 hint2"), "");
  EXPECT_EQ(stage["Zone"].tag, "archer");
  EXPECT_EQ(stage["Mia"].Position(), Vec2(0, 3));
}

TEST_F(FirstPack, Level11ScrollsWhenTheLaterOfTwoSlidesEnds) {
  Load<Level11>("Level11",
                Own("bg mainGirl") + "mainDrop: Faller, giay: Faller, giay1: Faller, dragAndDrops: all",
                Objects("bg mainGirl") + Objects("Faller", "Moving: "));
  // Calling the item's own OnHelp handler stands in for a delivery, so the two calls can be timed
  // exactly.
  const auto& addRope = stage.Get<DragAndDrop>("Item").OnHelp;
  addRope(stage["Spare"]);
  stage.Run(0.3);
  addRope(stage["Spare"]);
  stage.Run(0.3);
  // By now 0.6 s have passed since the first call but only 0.3 s since the second, and nothing has
  // scrolled. At 0.9 s after the second, the background is up by 18.4 and the girl down by half as
  // much.
  EXPECT_EQ(stage["bg"].localPosition.y, 0);
  stage.Run(0.6);
  EXPECT_FLOAT_EQ(stage["bg"].localPosition.y, 18.4f);
  EXPECT_FLOAT_EQ(stage["mainGirl"].localPosition.y, -9.2f);
}

TEST_F(FirstPack, AScenePassesOnlyWithAllThatItsClassNeeds) {
  // Shared by both Level42 cases, so that they differ in girlAfterBath alone: left out in one, and
  // in the other given an Actor that knows only `idle`.
  const std::string bath = Spare("bath rope newTowel towelInBottle") + "dragAndDrops: all";
  const struct {
    std::string type, fields, fault;
  } cases[] = {
      {"Level7", "", "nothing counts"},
      {"Level8", "", "'steps' is required"},
      {"Level22", "tromBiBat: []", "'tromBiBat' is required"},
      {"Level42", bath, "'girlAfterBath' is required"},
      {"Level42", bath + ", girlAfterBath: Actor", "'Actor' has no animation 'action6'"},
      {"Level40", "rows: Drum, hint: Spare", "'expectedIndexes' has 4 entries and needs 1"},
      {"Level40", "rows: Drum, hint: Spare, expectedIndexes: 2", "'Drum' has no entry 2"},
  };
  // The Level40 cases list one row with two children. Leaving expectedIndexes out therefore gives
  // four entries where one is needed, and an index of 2 is one past the last child, as they count
  // from 0.
  for (const auto& [type, fields, fault] : cases) {
    try {
      Load<BaseLevel>(
          type, fields,
          Objects("Actor", Figure("idle")) + Objects("Drum", "collider: 1, Row: {children: [Spare, Spare]}"));
      // Reached only when the load does not throw. A refused scene leaves no level to close, so
      // this loop has no CloseScene.
      ADD_FAILURE() << "loaded in spite of: " << fault;
    } catch (const ContentError& error) {
      // ElementsAre with one matcher demands exactly one fault, so each scene must be complete but
      // for the thing it is testing.
      EXPECT_THAT(error.faults, ElementsAre(HasSubstr(fault)));
    }
  }
}

}  // namespace
}  // namespace Testing

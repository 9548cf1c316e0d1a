/*
 * Drives six level components directly through their public calls and checks which scene objects
 * are shown, where they stand and whether items can still be delivered. A test loads its level
 * with a small scene, where the names in the settings tie component fields to the objects made
 * beside them. Calls and simulated time then alternate, because several effects end only after a
 * delay. Most cases go beyond the valid input: an unknown number, or one call more than there are
 * pieces, men, steps or places.
 */
#include "class_fixture.h"
#include "engine/animation/animator.h"
#include "game/levels/pack2/level48.h"
#include "game/levels/pack2/level51.h"
#include "game/levels/pack2/level55.h"
#include "game/levels/pack2/level58.h"
#include "game/levels/pack2/level62.h"
#include "game/levels/pack2/level63.h"

namespace Testing {
namespace {

using namespace GameCore::Levels;
using SecondPack = ClassFixture;

TEST_F(SecondPack, Level48ShowsOnePictureAtATime) {
  const std::string pictures = "girlFunelOnHead snorkelDurian girlBlowEmotion", all = pictures + " girlNomal";
  auto& level = Load<Level48>("Level48",
                              Own(all) +
                                  Spare("cockroachMoveStartPos cockroachMoveEndPos cockroach win "
                                        "blowController girlOxigenMark girlSnorkel "
                                        "girlBubbleTea snorkelDryer snorkelFish snorkelVacuumCleaner "
                                        "snorkelWaterTap snorkeInflator snorkelShower") +
                                  "cockroachSpeed: 1, dragAndDrops: all",
                              Objects(pictures, "active: false") + Objects("girlNomal"));
  level.PlayGirlBlowAnimation(12);
  EXPECT_EQ(Shown(all), "girlNomal");
  // Number 3 brings up two objects together, and girlNomal has to go.
  level.PlayGirlBlowAnimation(3);
  EXPECT_EQ(Shown(all), "snorkelDurian girlBlowEmotion");
  stage.Run(0.5);
  // This call comes 0.5 s into the picture before it, so both of that picture's objects must
  // vanish at once instead of waiting for their own end.
  level.PlayGirlBlowAnimation(1);
  EXPECT_EQ(Shown(all), "girlFunelOnHead");
  stage.Run(1.1);
  EXPECT_EQ(Shown(all), "girlNomal");
  // The same 12 left girlNomal showing at the start, but now brings back girlFunelOnHead: its
  // result depends on the picture played before.
  level.PlayGirlBlowAnimation(12);
  EXPECT_EQ(Shown(all), "girlFunelOnHead");
}

TEST_F(SecondPack, Level63TakesADifferentManAtEachAdvanceAndIsWonASecondAfterItsGoal) {
  auto& level =
      Load<Level63>("Level63", "dragAndDrops: all, mens: [A, B, C]",
                    Objects("A", "at: [1, 0]") + Objects("B", "at: [2, 0]") + Objects("C", "at: [3, 0]") +
                        Objects("First Second", "active: false, Clock: {level63: Level}"));
  // Switching on an object with a Clock is what takes a man here. Two clocks 0.2 s apart take A
  // and B, so the second advance comes while the line may still be moving, and C must still end at
  // the front place, [1, 0].
  stage["First"].SetActive(true);
  stage.Run(0.2);
  stage["Second"].SetActive(true);
  EXPECT_EQ(Shown("A B C"), "C");
  stage.Run(0.6);
  EXPECT_EQ(stage["C"].Position(), Vec2(1, 0));

  // Only C is left for these three advances. The first two come without a frame between them, and
  // those that find nobody waiting must do nothing.
  for (int advance = 0; advance < 2; ++advance) level.MoveManWaitingLine();
  stage.Run(0.6);
  level.MoveManWaitingLine();
  stage.Run(0.6);
  EXPECT_EQ(Shown("A B C"), "");

  EXPECT_TRUE(WinsAfterDelivering(level, 1.05)) << "a second after the last item";
}

TEST_F(SecondPack, Level51IgnoresUnknownToolsAndCallsPastTheLastPiece) {
  auto& level = Load<Level51>(
      "Level51",
      Own("menIdle scubVfx xeCau") +
          Spare("firtPiece1 firtPiece2 firtPiece3 hammerVfx gridMachineVfx menSupper menCard menscrubMetal "
                "menBaoTay voiNuoc menGoiDien") +
          "piecesArray: Wall, dragAndDrops: [Item, Item, Item]",
      Objects("menIdle Wall") + Objects("scubVfx xeCau", "active: false"));
  const std::string all = "menIdle Wall scubVfx xeCau";
  // 9 matches no tool, so the man stays idle and the items stay usable.
  level.BreakPieces(9);
  EXPECT_EQ(Shown(all), "menIdle Wall");
  EXPECT_TRUE(CanDeliverItem());

  // With a known tool the wall stays visible while the effect plays, and deliveries are blocked
  // until the work is over.
  level.BreakPieces(3);
  EXPECT_EQ(Shown(all), "Wall scubVfx");
  EXPECT_FALSE(CanDeliverItem());
  stage.Run(1);
  // piecesArray holds just one piece, so this second call has none left to break. It must neither
  // block the items again nor stop Truck from ending with the idle man alone.
  level.BreakPieces(3);
  level.Truck();
  EXPECT_EQ(Shown(all), "menIdle");
  EXPECT_TRUE(CanDeliverItem());
}

// At 30 frames a second each step of the walk is longer than the distance at which a walk ends.
TEST_F(SecondPack, AWalkerTakesItemsOnTheWayWalksEachStepInTurnAndNoStepPastTheEnd) {
  stage.frameRate = 30;
  auto& level = Load<Level55>(
      "Level55",
      "dragAndDrops: [Item, Kept], boyTranform: Girl, boyAnimator: Girl, speedMove: 3.6, "
      "movePositions: [A, B], stepSpriteRender: [A, B], stepSprites: effects/star",
      Objects("Girl", "Animator: {states: {GirlMove: {}, GirlIdle: {}}}") +
          Objects("Kept", "at: [-3, -6], collider: 1, DragAndDrop: {dropZoneName: zone, isCanDrop: false}") +
          Objects("A", "at: [2, 0], active: false, sprite: effects/star") +
          Objects("B", "at: [2, -6], active: false, sprite: effects/star"));
  // Refused: neither picture appears and no step is used up.
  level.ShowStep(1);
  EXPECT_EQ(Shown("A B"), "");
  level.ShowStep(0);
  stage.Run(0.1);
  // The same argument shows B this time, so it does not pick the step: an accepted call takes the
  // next one in order. The first walk is still under way, and the second has to wait for it.
  level.ShowStep(0);
  EXPECT_EQ(Shown("A B"), "A B");
  EXPECT_TRUE(CanDeliverItem());
  stage.Run(1);
  EXPECT_EQ(stage["Girl"].Position().x, 2) << "the second walk starts where the first ends";
  EXPECT_EQ(stage.Get<Animator>("Girl").CurrentState(), "GirlMove")
      << "the first walk's rest must not cut in";
  stage.Run(0.9);
  EXPECT_EQ(stage["Girl"].Position(), Vec2(2, -6));
  // Both steps are used, so the girl must stay at B and come to rest in GirlIdle.
  level.ShowStep(0);
  stage.Run(1.1);
  EXPECT_EQ(stage["Girl"].Position(), Vec2(2, -6));
  EXPECT_EQ(stage.Get<Animator>("Girl").CurrentState(), "GirlIdle");

  // Kept has isCanDrop: false, so even a drag right onto the zone must end with it back at its
  // starting point.
  hand.Drag("Kept", "Zone");
  stage.Run(1);
  EXPECT_EQ(stage["Kept"].Position(), Vec2(-3, -6)) << "the scene's refusal stands";
}

TEST_F(SecondPack, Level58UncoversNothingPastTheLastLayer) {
  auto& level = Load<Level58>("Level58", "dragAndDrops: all, tang: Paper, handle: [Hook, Coin]",
                              Objects("Paper") + Objects("Hook Coin", "active: false"));
  // There is one layer, Paper. The first call swaps it for Hook; the second has no layer left and
  // must not reveal Coin, although handle has a second entry.
  level.TatTang();
  level.TatTang();
  EXPECT_EQ(Shown("Paper Hook Coin"), "Hook");
}

TEST_F(SecondPack, Level62UsesNoPlaceForAnUnknownPicture) {
  auto& level = Load<Level62>("Level62",
                              "dragAndDrops: all, chans: [A, B], chanSRs: [A, B], chansSprites: effects/star",
                              Objects("A B", "active: false, sprite: effects/star"));
  // chansSprites has one entry, so 0 is the only valid picture. -1 and 1 must not use up a place,
  // which leaves A free for the 0.
  for (const int picture : {-1, 1, 0}) level.ActiveChan(picture);
  EXPECT_EQ(Shown("A B"), "A");
  // The first 0 fills B, the last place; the second finds none and must change nothing.
  for (const int picture : {0, 0}) level.ActiveChan(picture);
  EXPECT_EQ(Shown("A B"), "A B");
}

}  // namespace
}  // namespace Testing

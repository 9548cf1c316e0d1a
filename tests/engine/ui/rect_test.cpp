/*
 * Checks where anchored rectangles land on the screen, in scenes written as YAML. ExpectOnScreen
 * follows the whole chain, from a rectangle's local area through its object's world transform and
 * the camera to screen pixels, with y counted up from the bottom. Some expectations stand before a
 * Step and some after it, because a change must show at once and also survive the next layout.
 */
#include "engine/ui/rect.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "support/stage.h"

namespace Engine {
namespace {

class RectTest : public testing::Test {
 protected:
  RectTest() { Screen::Resize({1080, 1920}); }

  // The object's corners, in screen pixels.
  void ExpectOnScreen(const char* name, Vec2 min, Vec2 max) const {
    const Box box = stage[name].WorldTransform() * Rect::AreaOf(stage[name]);
    const Vec2 low = Camera::WorldToScreen(box.min), high = Camera::WorldToScreen(box.max);
    // The errors at both corners are added, so together they must stay under a tenth of a pixel.
    EXPECT_LT(Distance(low, min) + Distance(high, max), 0.1f)
        << name << " is at " << low.x << "," << low.y << " to " << high.x << "," << high.y;
  }

  Testing::Stage stage;
};

TEST_F(RectTest, AnchorsHoldWhenTheScreenChangesAndTheCameraMoves) {
  stage.Load(R"(
- name: Level
  scale: 0.9
  at: [2, 1]
  children:
  - canvas: screen
    children:
    - {name: Next, rect: {anchor: bottom, size: [500, 150]}, at: [0, 200]}
    - {name: Bar, rect: {anchor: top-edge, size: [0, 200], margin: [40, 0]}, children: [
        {name: Home, active: false, rect: {anchor: right, size: 100}, at: [-20, 0]}]}
    - {name: List, rect: {anchor: fill, margin: [10, 200, 30, 40]}}
    - {name: Safe, rect: fill, SafeArea: {}}
)");
  // Margins run left, top, right, bottom: List spans x from 10 to 1080 - 30 and y from 40 to 1920
  // - 200. Home is inactive and is placed all the same: Bar ends at x 1040, and 20 less gives
  // 1020.
  ExpectOnScreen("Next", {290, 200}, {790, 350});
  ExpectOnScreen("Home", {920, 1770}, {1020, 1870});
  ExpectOnScreen("List", {10, 40}, {1050, 1720});

  // Half the width halves the scale, so the layout becomes 1080 by 2400. The second argument is an
  // area cut out at the top, from y 1150 up, which is where Safe has to end.
  Screen::Resize({540, 1200}, {{{240, 1150}, {300, 1200}}});
  Camera::Mount(stage["Level"]).localPosition = {3, -4};
  stage.Step();
  ExpectOnScreen("Next", {145, 100}, {395, 175});
  ExpectOnScreen("Home", {460, 1125}, {510, 1175});
  ExpectOnScreen("List", {5, 20}, {525, 1100});
  ExpectOnScreen("Safe", {0, 0}, {540, 1150});

  Rect& list = stage.Get<Rect>("List");
  // A hundred layout pixels are 50 on this screen, so the top edge falls from 1100 to 1050.
  list.SetOffsetMax(list.OffsetMax() - Vec2(0, 100));
  ExpectOnScreen("List", {5, 20}, {525, 1050});
}

TEST_F(RectTest, PlainMovesAndNewParentsKeepTheAnchoredPositionTrue) {
  stage.Load(R"(
- canvas: screen
  children:
  - {name: Tray, rect: {anchor: bottom-edge, size: [0, 300]}, children: [{name: Item, rect: [100, 100]}]}
  - {name: Holder, rect: fill}
)");
  Object& item = stage["Item"];
  Rect& rect = item.Get<Rect>();
  item.localPosition.x += 40;
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, 0));

  // A new parent leaves the object where it is, with its centre at (580, 150), but the anchored
  // position is counted from the centre of Holder from now on.
  item.SetParent(&stage["Holder"]);
  stage.Step();
  ExpectOnScreen("Item", {530, 100}, {630, 200});
  rect.SetAnchoredPosition(stage.Get<Rect>("Holder").ScreenToLocal({200, 1000}));
  ExpectOnScreen("Item", {150, 950}, {250, 1050});

  item.SetParent(&stage["Tray"]);
  // Zero is the centre of Tray again, (540, 150).
  rect.SetAnchoredPosition({0, 0});
  ExpectOnScreen("Item", {490, 100}, {590, 200});
}

TEST_F(RectTest, AGridPlacesItsShownChildrenAndGrowsToHoldThem) {
  stage.Load(R"(
- canvas: screen
  children:
  - name: Tiles
    rect: top-edge
    Grid: {columns: 2, cell: [300, 200], spacing: 20, padding: 50}
    children: [{name: A, rect: top}, {rect: top, active: false}, {name: B, rect: fill}, {name: C, rect: left}]
)");
  // The inactive child takes no cell, so three tiles make two rows: 50 + 200 + 20 + 200 + 50 =
  // 520, which reaches from 1920 down to 1400. Two columns are 620 wide and centred, so the first
  // begins at (1080 - 620) / 2 = 230. The children's own anchors have no say in this.
  stage.Step();
  ExpectOnScreen("Tiles", {0, 1400}, {1080, 1920});
  ExpectOnScreen("A", {230, 1670}, {530, 1870});
  ExpectOnScreen("B", {550, 1670}, {850, 1870});
  ExpectOnScreen("C", {230, 1450}, {530, 1650});
}

TEST_F(RectTest, ALaterChangeOfSizeOrOfTheRectanglesAboveReachesEveryAnchoredOneBelow) {
  stage.Load(R"(
- canvas: screen
  children:
  - name: Panel
    rect: [600, 800]
    children:
    - name: Band
      rect: {anchor: top-edge, size: [0, 200], margin: [50, 0]}
      children: [{name: Dot, rect: {anchor: right, size: 100}, at: [-20, 0]}]
)");
  stage.Step(2);
  ExpectOnScreen("Band", {290, 1160}, {790, 1360});
  ExpectOnScreen("Dot", {670, 1210}, {770, 1310});

  Rect& panel = stage.Get<Rect>("Panel");
  // Panel now spans x 140 to 940, so Band ends at 890 and Dot at 870, both before any Step.
  panel.SetSizeDelta({800, 1000});
  ExpectOnScreen("Band", {190, 1260}, {890, 1460});
  ExpectOnScreen("Dot", {770, 1310}, {870, 1410});
  stage.Step(2);
  ExpectOnScreen("Dot", {770, 1310}, {870, 1410});

  // Without its own rectangle the band fills the panel, and the dot keeps to the panel's edge from the frame
  // after its destruction on.
  stage.Get<Rect>("Band").Destroy();
  stage.Step(2);
  ExpectOnScreen("Dot", {770, 1310}, {870, 1410});
  // The right edge of Panel moves from 940 to 840 and takes Dot along by the same 100.
  panel.SetSizeDelta({600, 1000});
  ExpectOnScreen("Dot", {670, 1310}, {770, 1410});
  stage.Step();
  ExpectOnScreen("Dot", {670, 1310}, {770, 1410});
  // An object without a rectangle reports the area of the one above it.
  EXPECT_EQ(Rect::AreaOf(stage["Band"]).Size(), Vec2(600, 1000));
}

TEST_F(RectTest, AStretchedRectangleTakesTheSizeOfItsNewParent) {
  stage.Load(R"(
- canvas: screen
  children:
  - {name: Small, rect: [200, 100], at: [-300, 0]}
  - {name: Large, rect: [400, 300], at: [300, 0]}
  - {name: Cover, rect: {anchor: fill, margin: 10}}
)");
  stage.Step();
  Rect& cover = stage.Get<Rect>("Cover");
  EXPECT_EQ(cover.Size(), Vec2(1060, 1900));
  // The size is read straight after the change of parent: 200 - 2 * 10 by 100 - 2 * 10.
  stage["Cover"].SetParent(&stage["Small"]);
  EXPECT_EQ(cover.Size(), Vec2(180, 80));
  stage.Step();
  EXPECT_EQ(cover.Size(), Vec2(180, 80));
  stage["Cover"].SetParent(&stage["Large"]);
  EXPECT_EQ(cover.Size(), Vec2(380, 280));
  stage.Get<Rect>("Large").SetSizeDelta({500, 300});
  EXPECT_EQ(cover.Size(), Vec2(480, 280));
  // The area is local and centred on the rectangle's own origin.
  EXPECT_EQ(Rect::AreaOf(stage["Cover"]), Box({-240, -140}, {240, 140}));
}

}  // namespace
}  // namespace Engine

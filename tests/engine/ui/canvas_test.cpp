#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/ui/rect.h"
#include "support/stage.h"

namespace Engine {
namespace {

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() {
    stage.content.files["art/t.svg"] = R"svg(<svg>
      <symbol id="disc" viewBox="-50 -50 100 100"><circle r="50" fill="#F00"/></symbol>
      <symbol id="wide" viewBox="-300 -50 600 100"><rect x="-300" y="-50" width="600" height="100" fill="#0F0"/></symbol></svg>)svg";
  }
  ~CanvasTest() override { Screen::Resize(Screen::kDefaultSize); }

  // A hint card as levels have it: a hidden screen canvas inside a scaled level, its pictures at scale 100,
  // and a badge laid out in the canvas.
  Scene& LoadHiddenHint() {
    return stage.Load(R"(
- name: Level
  scale: 0.9
  children:
  - {name: Ground, sprite: t/wide, size: 6}
  - name: Hint
    active: false
    canvas: screen
    children:
    - name: Pairs
      scale: 100
      children:
      - {name: Big, sprite: t/disc, size: 3}
      - {name: Small, at: [2, 0], sprite: t/wide, size: 1.5}
    - {name: Badge, rect: [300, 100], image: t/wide})");
  }

  Testing::Stage stage;
  Renderer live{Pace::Live};
};

TEST_F(CanvasTest, AHiddenScreenCanvasCoversTheScreenOnceItsSceneIsDrawn) {
  Screen::Resize({432, 960});
  LoadHiddenHint();
  live.Record();
  const Object& hint = stage["Hint"];
  EXPECT_NEAR(hint.WorldTransform().Scale().x, Camera::View().Size().x / Canvas::kLayoutWidth, 1e-6f);
  EXPECT_LT(Distance(hint.Position(), Camera::Position()), 1e-4f);
  EXPECT_LT(Distance(hint.Get<Rect>().Size(), Screen::Size() / Canvas::ScaleFactor()), 1e-3f);
}

TEST_F(CanvasTest, PicturesBelowAHiddenScreenCanvasArePreloadedAtTheSizeAtWhichTheyShow) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 1920)}) {
    Screen::Resize(size);
    Scene& scene = LoadHiddenHint();
    live.Record();
    const std::size_t preloaded = live.RasterBytes();
    // The level and the two pictures of the card, at three units or less on the screen.
    const float pixelsPerUnit = size.y / Camera::View().Size().y;
    EXPECT_LT(preloaded, 3 * 4 * std::pow(6 * 1.6f * pixelsPerUnit, 2)) << size.x;

    stage["Hint"].SetActive(true);
    for (int frame = 0; frame < 12; frame++) {
      stage.Step();
      live.Record();
    }
    live.Settle();
    live.Record();
    EXPECT_EQ(live.RasterBytes(), preloaded) << "showing the card rasterised it anew at " << size.x;
    World::Current().CloseScene(scene);
    stage.Step();
  }
}

}  // namespace
}  // namespace Engine

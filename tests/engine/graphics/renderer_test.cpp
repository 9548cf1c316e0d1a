/*
 * Draws small scenes in software and judges them by their pixels, their draw lists or the rasters
 * kept for them. The fixture supplies the art and a stage; `At` photographs the screen and reads
 * the pixel at a world point, while `live` records draw lists whose length and bitmaps can be
 * examined. Later tests cover partial redrawing, the life of cached rasters, scrolling materials
 * and the camera. The screen is shared state, so the fixture restores its size when a test ends.
 */
#include "engine/graphics/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render/software_target.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_stack.h"
#include "support/stage.h"

namespace Engine {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

class Drawing : public testing::Test {
 protected:
  Drawing() {
    stage.content.files["art/t.svg"] = R"svg(<svg style="--c:#FFF">
      <symbol id="disc" viewBox="-50 -50 100 100"><circle r="50" fill="var(--c)"/></symbol>
      <symbol id="post" viewBox="-50 -200 100 200"><rect x="-50" y="-200" width="100" height="200" fill="var(--c)"/></symbol>
      <symbol id="wall" viewBox="-600 -1070 1200 2140">
        <rect x="-600" y="-1070" width="601" height="2140" fill="var(--c)"/>
        <rect x="1" y="-1070" width="599" height="2140" fill="var(--c)"/></symbol>
      <symbol id="flag" viewBox="-200 -50 400 100">
        <rect x="-200" y="-50" width="400" height="100" fill="#00F"/>
        <rect x="-200" y="-50" width="100" height="100" fill="#F00"/></symbol></svg>)svg";
  }
  ~Drawing() override { Screen::Resize(Screen::kDefaultSize); }

  static Pixel At(Vec2 world) {
    const glm::ivec2 point(Camera::WorldToScreen(world));
    // Screen points count upward from the bottom and bitmap rows downward from the top, so y is
    // flipped: on 960 rows, point 0 is row 959.
    return Photograph().Row(Screen::Height() - 1 - point.y)[point.x];
  }

  Testing::Stage stage;
  Renderer live{Pace::Live};
};

TEST_F(Drawing, SpritesFollowOrderSizePaintAndSwitch) {
  stage.Load(R"(
- {name: Front, sprite: t/disc, size: 2, paint: {c: FF0000}, order: 1}
- {name: Back, sprite: t/post, size: [4, 1], color: 0000FF})");
  auto& front = stage.Get<SpriteRenderer>("Front");
  // The disc reaches 1 unit round the origin and the bar 2 to either side, from 0 up to 1, so the
  // three points meet the disc, the bar beside it and nothing.
  EXPECT_EQ(At({0, 0.5f}), kRed);
  EXPECT_EQ(At({1.8f, 0.5f}), kBlue);
  EXPECT_EQ(At({1.8f, -0.5f}), kBackground);

  front.SetPicture(Picture::Load("t/flag"));
  EXPECT_EQ(front.Extent(), Box::Around(Vec2(0), {2, 0.5f}));
  // Size 2 has shrunk the 4 by 1 flag to 2 by 0.5; turned about, its red quarter lies from 0.5 to
  // 1.
  stage["Front"].localYaw = 180;
  EXPECT_EQ(At({0.8f, 0.1f}), kRed);
  front.SetPicture(Picture::Load("t/post"));
  // The paint set in the scene carries over to the new picture.
  EXPECT_EQ(At({0, 0.5f}), kRed);
  front.SetEnabled(false);
  EXPECT_EQ(At({0, 0.5f}), kBlue);
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoFringeAndNoSeam) {
  stage.Load(R"(
- {sprite: t/wall, scale: 0.9}
- {sprite: t/disc, turn: 17, at: [0.013, 0.007]}
- {sprite: t/post, turn: -40, at: [2, 2], color: FFFFFF80})");
  // The two halves of the wall meet inside the view. A seam there, or an edge mixed with the
  // background, would leave a pixel that is not white.
  for (const Pixel pixel : Photograph().pixels) ASSERT_EQ(pixel, kWhite);
}

TEST_F(Drawing, TranslucentSlicesNeitherOverlapNorGape) {
  for (const float degrees : {0.f, 20.f}) {
    for (const float shift : {0.f, 0.005f, 0.0137f}) {
      const Bitmap image = PaintOffscreen(Box::Around(Vec2(0), Vec2(1)), Vec2(100), [&](Painter& painter) {
        painter.DrawSliced(Picture::Load("t/post"), Vec2(0.4f), Box::Around(Vec2(0), Vec2(1.4f)),
                           Affine::From(Vec2(shift), degrees), Color{}.WithAlpha(0.5f));
      });
      // An overlap would blend twice and a gap would show the background, so a single colour rules
      // out both. The box of 1.4 covers the unit view even at 20 degrees, where about 1.28 is
      // needed, plus the shift.
      EXPECT_EQ(std::set(image.pixels.begin(), image.pixels.end()).size(), 1) << degrees << ", " << shift;
      EXPECT_NE(image.pixels[0], kBackground);
    }
  }
}

TEST_F(Drawing, ASpriteGlidesBetweenPixels) {
  stage.Load("[{name: Dot, sprite: t/disc, size: 0.5}]");
  for (int tenths = 0; tenths < 10; tenths++) {
    stage["Dot"].localPosition.x = tenths / 500.f;
    const Bitmap image = Photograph();
    double weight = 0, moment = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i++) {
      const int light = static_cast<int>(image.pixels[i] & 0xFF) - static_cast<int>(kBackground & 0xFF);
      weight += light;
      moment += light * (i % image.width + 0.5);
    }
    // The centre of the light starts at 270, the middle of the screen. A step of 1/500 unit, at 50
    // pixels to the unit, moves it by a tenth of a pixel.
    EXPECT_NEAR(moment / weight, 270 + tenths / 10.0, 0.1);
  }
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheSamePixels) {
  stage.Load(R"(
- {name: Wall, sprite: t/wall, paint: {c: 88AA66}}
- {name: A, sprite: t/flag, turn: 30, color: FFFFFFC0}
- {name: B, sprite: t/disc, size: 3, at: [1, 1]}
- {name: C, sprite: t/post, at: [1, 0], paint: {c: FF00FF}})");
  SoftwareTarget target;
  target.Draw(live.Record(), Screen::Size());
  EXPECT_TRUE(target.Draw(live.Record(), Screen::Size()).empty());
  const std::function<void()> changes[] = {
      [&] { stage["B"].localPosition.x += 0.33f; }, [&] { stage["A"].order = 5; },
      [&] { stage["C"].SetActive(false); },         [&] { stage["A"].localAngle = 200; },
      [&] { stage["C"].SetActive(true); },          [&] { stage["Wall"].SetActive(false); }};
  for (const auto& change : changes) {
    change();
    const DrawList& list = live.Record();
    // A new target has nothing to build on and draws the whole list, which gives the pixels that
    // the partial redraw must match. The changes add up, one on the last.
    SoftwareTarget fresh;
    fresh.Draw(list, Screen::Size());
    EXPECT_FALSE(target.Draw(list, Screen::Size()).empty());
    EXPECT_TRUE(target.Pixels().pixels == fresh.Pixels().pixels) << "change " << &change - changes;
  }
}

TEST_F(Drawing, WhatAnOpaquePictureCoversIsLeftOut) {
  stage.Load("[{sprite: t/disc}, {name: Wall, sprite: t/wall}]");
  EXPECT_EQ(live.Record().size(), 1);
  // At 0.9 alpha the disc behind shows through, so it has to be in the list again.
  stage.Get<SpriteRenderer>("Wall").SetAlpha(0.9f);
  EXPECT_EQ(live.Record().size(), 2);
}

TEST_F(Drawing, RastersOutlastAPulseSharpenAtRestAndGoWithTheirScene) {
  const Picture keptElsewhere = Picture::Load("t/disc");
  Scene& scene = stage.Load("[{name: Dot, sprite: t/disc, size: 2}]");
  // Held weakly, so that the test does not itself keep the raster alive.
  std::weak_ptr<const Bitmap> raster = live.Record()[0].bitmap;
  for (int frame = 0; frame < 60; frame++) {
    stage["Dot"].localScale = Vec2(1 + 0.4f * std::sin(frame / 5.f));
    ASSERT_EQ(live.Record()[0].bitmap, raster.lock());
  }
  stage["Dot"].localScale = Vec2(1.5f);
  for (int frame = 0; frame < 20; frame++) live.Record();
  live.Settle();
  EXPECT_GT(live.Record()[0].bitmap->width, raster.lock()->width * 1.4);

  SceneStack::Current().Unload(scene);
  stage.Step();
  live.Record();
  // `keptElsewhere` still holds the picture, so the raster goes with its scene and not with its
  // picture.
  EXPECT_TRUE(raster.expired());
}

// When the stage changes, the pictures that it no longer has go before the new ones are made, so that the
// two are never held at once; what was drawn without being prepared, as the interface is, stays.
TEST_F(Drawing, AChangeOfStageReleasesTheOldBeforeMakingTheNew) {
  RasterCache rasters(Pace::Live);
  const Picture old = Picture::Load("t/wall"), coming = Picture::Load("t/post"),
                shown = Picture::Load("t/disc");
  const Vec2 scale(0.2f);
  rasters.Prepare(old, scale, true);
  rasters.ReleaseUnused();
  rasters.FinishPreparing();
  const std::weak_ptr<const Bitmap> interface = rasters.Get(shown, scale, false).bitmap;
  rasters.EndFrame();
  const std::size_t before = rasters.Bytes();

  rasters.Prepare(coming, scale, true);
  // By now `coming` has been asked for and `old` has not, which tells the two apart.
  rasters.ReleaseUnused();
  rasters.FinishPreparing();
  const std::size_t comingBytes = rasters.Get(coming, scale, true).bitmap->pixels.size() * sizeof(Pixel);
  // The exact sum of these two leaves no room for the wall's pixels.
  EXPECT_EQ(rasters.Bytes(), comingBytes + interface.lock()->pixels.size() * sizeof(Pixel));
  EXPECT_LT(rasters.Bytes(), before);
  EXPECT_EQ(rasters.Get(shown, scale, false).bitmap, interface.lock());
  rasters.EndFrame();
  EXPECT_FALSE(interface.expired());
}

TEST_F(Drawing, AMaterialScrollsItsSpritesRoundAndStops) {
  stage.Load("[{name: Road, Material: {}, children: [{sprite: t/flag}]}]");
  auto& material = stage.Get<Material>("Road");
  material.SetFloat("_Dir", 0.25f);
  stage.Run(1);
  material.SetFloat("_Dir", 0);
  stage.Run(1);
  // In one second at 0.25 the flag moves left by a quarter of its 4 units: the red from -2 to -1
  // leaves on the left and comes in again from 1 to 2. The second at 0 moves nothing.
  EXPECT_EQ(At({-1.5f, 0}), kBlue);
  EXPECT_EQ(At({1.5f, 0}), kRed);
  EXPECT_EQ(At({-2.5f, 0}), kBackground);
  // Red and blue have no green in them, so any found here comes from behind the join.
  for (float x = 0.9f; x < 1.1f; x += 0.02f) EXPECT_EQ(At({x, 0}) >> 8 & 0xFF, 0) << "a seam at " << x;
  EXPECT_THROW(material.SetFloat("_Speed", 1), std::invalid_argument);
}

TEST_F(Drawing, TheCameraKeepsItsHeightAndGoesHomeWithItsScene) {
  Screen::Resize({1600, 960});
  EXPECT_EQ(Screen::Size(), Vec2(540, 960));
  Screen::Resize({432, 960}, {{{190, 920}, {240, 960}}});
  // At 50 pixels to the unit, 432 pixels are 8.64 units, 4.32 to either side. The cutout takes up
  // the top 40 pixels, so the safe area ends at 920.
  EXPECT_NEAR(Camera::View().max.x, 4.32f, 1e-4);
  EXPECT_EQ(Screen::SafeArea(), (Box{Vec2(0), {432, 920}}));

  Scene& scene = stage.Load("[{name: Far, sprite: t/disc, at: [12, 0]}]");
  Camera::Mount(stage["Far"]).SetPosition({12, 0});
  EXPECT_LT(Distance(Camera::ScreenToWorld({216, 960}), {12, 9.6f}), 1e-4);
  EXPECT_EQ(At({12, 0}), kWhite);
  SceneStack::Current().Unload(scene);
  stage.Step();
  EXPECT_EQ(Camera::Position(), Vec2(0));
}

}  // namespace
}  // namespace Engine

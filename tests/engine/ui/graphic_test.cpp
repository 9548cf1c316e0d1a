/*
 * Renders small scenes and checks single pixels or whole photographs of them. Show puts one object
 * on a black full-screen canvas, Photograph draws the present state, and a test then changes that
 * state and photographs again. On the 108 by 192 screen a centred 800 by 400 rectangle covers
 * columns 14 to 93 and rows 76 to 115.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/screen.h"
#include "engine/input/finger.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace Engine {
namespace {

class GraphicTest : public testing::Test {
 protected:
  // Ten pixels of the layout to one of the screen.
  GraphicTest() { Screen::Resize({108, 192}); }

  // The fragment supplies the object's remaining keys, so it must be valid inside a braced YAML
  // mapping.
  Scene& Show(const std::string& object) {
    return stage.Load("[{canvas: screen, box: '000000', children: [{name: It, " + object + "}]}]");
  }

  Testing::Stage stage;
};

TEST_F(GraphicTest, DrawsWhereItShouldAndNowhereElse) {
  stage.content.files["art/test.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg">
    <symbol id="square" viewBox="0 0 100 100"><rect width="100" height="100" fill="#FFFFFF"/></symbol></svg>)";
  // Red at the middle, near the left edge and in the top right corner of an 800 x 400 rectangle.
  const std::pair<const char*, std::array<int, 3>> cases[] = {
      {"box: FFFFFF", {255, 255, 255}},
      {"box: {radius: 150}", {255, 255, 0}},
      {"box: {radius: 150, fill: 0.3}", {0, 255, 0}},
      {"box: {fill: 0.3, fillFrom: right}", {0, 0, 255}},
      {"box: {fill: 7}, CanvasGroup: {alpha: 0.5}", {127, 127, 127}},
      {"image: test/square", {255, 0, 0}},
      {"image: {picture: test/square, keepAspect: false, fill: 0.6}", {255, 255, 0}},
      {"image: {picture: test/square, slice: 20}", {255, 255, 255}},
      {"children: [{rect: [200, 200], Mask: {}, children: [{rect: [800, 400], box: FFFFFF}]}]", {255, 0, 0}},
      {"children: [{rect: [9, 9], Mask: {}, children: [{rect: [800, 400], box: {maskable: false}}]}]",
       {255, 255, 255}},
  };
  // A fill of 0.3 covers 24 of the 80 columns: 14 to 37 from the left, 70 to 93 from the right.
  // The square image keeps its shape and covers columns 34 to 73, so only the middle is lit. A
  // fill of 7 counts as full.
  for (const auto& [look, expected] : cases) {
    Scene& scene = Show(std::string("rect: [800, 400], ") + look);
    const Bitmap shot = Photograph();
    const Pixel found[] = {shot.Row(96)[54], shot.Row(96)[17], shot.Row(77)[92]};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(found[i] >> 16 & 0xFF, expected[i], 2) << look << " #" << i;
    World::Current().CloseScene(scene);
  }
}

TEST_F(GraphicTest, AButtonDipsWhileHeldAndComesBack) {
  Show("rect: [800, 400], box: FFFFFF, Button: {}, EventSystem: {}");
  const Bitmap atRest = Photograph();
  Finger finger([this] { stage.Step(); });
  finger.Press({54, 96});
  stage.Run(0.2);
  // Column 14 is the rectangle's first, so even a slight shrinking shows here.
  EXPECT_NE(Photograph().Row(96)[14], atRest.Row(96)[14]);
  finger.Release();
  stage.Run(0.2);
  EXPECT_EQ(Photograph().pixels, atRest.pixels);
}

TEST_F(GraphicTest, ATextIsDrawnAnewWhenItsWordsLanguageOrScreenChange) {
  Show("text: {text: A, size: 400, color: FFFFFF}");
  const auto latin = Photograph().pixels;
  stage.Get<Text>("It").text = "直";
  const auto chinese = Photograph().pixels;
  EXPECT_NE(chinese, latin);
  // Chinese and Japanese draw this character differently, so the language alone must cause a
  // redraw.
  SetTextLanguage("ja");
  EXPECT_NE(Photograph().pixels, chinese);
  SetTextLanguage("en");

  Screen::Resize({324, 576});
  const auto enlarged = Photograph().pixels;
  // A text created at the new size is the yardstick: equal pixels mean the older one was drawn
  // again, not merely enlarged.
  Show("text: {text: 直, size: 400, color: FFFFFF}");
  EXPECT_EQ(Photograph().pixels, enlarged);
}

}  // namespace
}  // namespace Engine

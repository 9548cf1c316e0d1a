/*
 * Renders small pieces of content to a PNG with the Shot tool and judges the picture by counting
 * its pure red pixels. The sample content is red or empty, so the count tells whether the right
 * thing was drawn at the right size. Bad arguments must throw.
 */
#include "tools/shot.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/graphics/render/sdl_handle.h"
#include "engine/graphics/screen.h"
#include "engine/scene/content.h"
#include "support/temporary_folder.h"

namespace Tools {
namespace {

using namespace Engine;

class ShotTest : public testing::Test {
 protected:
  // The screen size outlasts a test, so the default is put back for the next one.
  ~ShotTest() override { Screen::Resize(Screen::kDefaultSize); }

  // How many pixels of the PNG are pure red.
  int RedPixels(std::vector<std::string> arguments) {
    // The subfolder "out" does not exist at first, so the tool has to create it.
    arguments.insert(arguments.end(), {"-o", folder / "out/shot.png"});
    CommandLine line("shot", "", arguments);
    EXPECT_EQ(Shot(line), 0);
    const SdlHandle<SDL_Surface> file(IMG_Load((folder / "out/shot.png").c_str()));
    // In this format a pixel is one 32-bit number with alpha on top, which makes opaque red
    // 0xFFFF0000 whatever format the file had. Four bytes a pixel also leave no padding between
    // rows, so the pixels can be counted in one run.
    const SdlHandle<SDL_Surface> image(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* pixels = static_cast<const Pixel*>(image->pixels);
    return static_cast<int>(std::count(pixels, pixels + image->w * image->h, 0xFFFF0000));
  }

  TemporaryFolder folder;
  ContentOverlay content{{
      {"art/t.svg", R"(<svg><symbol id="red" viewBox="0 0 100 100"><path d="M0 0h100v100h-100z" fill="#F00"/>
                       </symbol><symbol id="none" viewBox="0 0 100 100"/></svg>)"},
      {"scenes/Sample.yaml", "- {sprite: t/red, size: 2}"},
      {"common/sample.yaml", "{sprite: t/red}"},
      {"rigs/sample.yaml", "{slots: {body: {picture: t/none}}, skins: {red: {body: t/red}}}"},
  }};
};

TEST_F(ShotTest, RendersEveryKindOfContent) {
  // Two --time values give two pictures in one file, hence twice 100 * 100. The rig shows an empty
  // picture until it wears the skin `red`, hence 0 without it.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"t/red", "--size", "100x200"}, 100 * 100},
      {{"t", "--size", "80x80"}, 80 * 80},
      {{"Sample", "--language", "Thai"}, 100 * 100},
      {{"common/sample", "--size", "1080x1920", "--time", "0", "--time", "0.1"}, 2 * 100 * 100},
      {{"rigs/sample"}, 0},
      {{"rigs/sample", "--wear", "red"}, 378 * 378},
  };
  // The tolerance is 2 percent, for blended edges: 200 pixels of 10000. An expected 0 allows none.
  for (const auto& [arguments, red] : cases) EXPECT_NEAR(RedPixels(arguments), red, red / 50) << arguments[0];
}

// The last argument of each case is the one that cannot be met, so it serves as the failure
// message.
TEST_F(ShotTest, RefusesWhatItCannotRender) {
  const std::vector<std::string> cases[] = {{"t/missing"},
                                            {"Sample", "--size", "0x0"},
                                            {"Sample", "--time", "soon"},
                                            {"Sample", "--language", "Latin"},
                                            {"rigs/sample", "--play", "missing"}};
  for (const auto& arguments : cases) EXPECT_ANY_THROW(RedPixels(arguments)) << arguments.back();
}

}  // namespace
}  // namespace Tools

/*
 * Loads SVG art, mostly from small sheets held in memory, and checks it by its pixels or by the
 * fault it raises. A name such as `kit/dot` means the symbol `dot` of `art/kit.svg`, which a
 * `ContentOverlay` supplies, and `ColorAt` draws the result offscreen and reads one pixel. The
 * tests go from paints and placement, through faults and dashes, to how long a loaded sheet is
 * kept. Pictures share their sheets, so the order of loading, dropping and `Picture::ForgetUnused`
 * matters there.
 */
#include "engine/graphics/picture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/painter.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

using testing::HasSubstr;

constexpr Color kBlue{0, 0, 1};

// The colour at a point of the picture, on black.
Pixel ColorAt(const Picture& picture, Vec2 point = Vec2(0)) {
  const auto draw = [&](Painter& painter) {
    painter.Fill(Box::Around(point, Vec2(9)), {}, {0, 0, 0});
    painter.Draw(picture, {});
  };
  // The 0.1-unit square round the point becomes 9 by 9 pixels, so row 4, column 4 is the middle
  // one, at the point itself. The mask drops the alpha byte and leaves 0xRRGGBB.
  return PaintOffscreen(Box::Around(point, Vec2(0.1f)), Vec2(9), draw).Row(4)[4] & 0xFFFFFF;
}

std::string FaultOf(const std::string& name) {
  try {
    Picture::Load(name);
  } catch (const std::exception& error) {
    return error.what();
  }
  // A load that succeeds gives this text, which matches no expected fault, so the check fails
  // legibly.
  return "no fault";
}

// A hundred units of a sheet make one of the world, with y turned upward. `own` sets both `a` and
// `a-dark` for itself, while `used` hands its `b` on as the `a` of `dot`.
const char* const kKit = R"svg(<svg style="--a:#FF0000; --b:#00FF00">
  <symbol id="dot" viewBox="-50 -50 100 100"><circle r="50" fill="var(--a)"/></symbol>
  <symbol id="own" viewBox="-50 -50 100 100" style="--a:#111; --a-dark:#222">
    <circle r="50" style="fill:var(--a-dark)"/></symbol>
  <symbol id="used" viewBox="-50 -50 100 100"><use href="#dot" style="--a:var(--b)"/></symbol>
  <symbol id="faint" viewBox="-50 -50 100 100">
    <g opacity=".5"><use href="kit/dot" opacity=".4"/></g></symbol>
  <symbol id="post" viewBox="-10 -200 40 200"><rect x="-10" y="-200" width="40" height="200" fill="#fff"/></symbol>
  <symbol id="placed" viewBox="0 -400 400 400">
    <use href="#post" x="50" y="-100"/>
    <use href="#post" x="200" y="-100" width="200" height="100"/></symbol>
</svg>)svg";

TEST(Picture, PaintsPassDownAndTheObjectsOwnWin) {
  ContentOverlay content;
  content.files["art/kit.svg"] = kKit;
  const struct {
    const char* name;
    Paints paints;
    Pixel color;
  } cases[] = {
      {"kit/dot", {}, 0xFF0000},
      {"kit/dot", {{"a", kBlue}}, 0x0000FF},
      {"kit/dot", {{"a", kBlue.WithAlpha(0)}}, 0x000000},
      {"kit/own", {}, 0x222222},
      {"kit/own", {{"a", kBlue}}, ToPixel(Darker(kBlue)) & 0xFFFFFF},
      {"kit/used", {}, 0x00FF00},
      {"kit/used", {{"b", kBlue}}, 0x0000FF},
      {"kit/used", {{"a", kBlue}, {"b", {}}}, 0x0000FF},
  };
  // Paint from the caller beats the sheet's default: `used` turns from green to blue when `b` is
  // blue. The symbol's own `a-dark` holds only until `a` is given; then the shade derived from the
  // new `a` replaces it.
  for (const auto& [name, paints, color] : cases) {
    EXPECT_EQ(ColorAt(Picture::Load(name, "", paints)), color) << name << " with " << paints.size();
  }
  // Opacities multiply, 0.5 x 0.4 = 0.2, so over black the red byte is about 51.
  EXPECT_NEAR(ColorAt(Picture::Load("kit/faint")) >> 16, 255 * 0.2, 2);
  EXPECT_EQ(Picture::Load("kit/dot").Painted({{"unused", kBlue}}), Picture::Load("kit/dot"));
}

TEST(Picture, UsePlacesAPivotOrFitsARectangle) {
  ContentOverlay content;
  content.files["levels/01-a/art.svg"] = kKit;
  // The view box runs from -10 to 30 across and from -200 to 0 down, which in world units is -0.1
  // to 0.3 and 0 to 2.
  EXPECT_EQ(Picture::Load("post", "levels/01-a").Bounds(), (Box{{-0.1f, 0}, {0.3f, 2}}));
  const Picture placed = Picture::Load("placed", "levels/01-a");
  // The first post has its origin at (0.5, 1) and spans 0.4 to 0.8 by 1 to 3. The second is fitted
  // whole into a rectangle of 2 by 1 units: 40 by 200 shrinks by half to 20 by 100 and is centred,
  // spanning 2.9 to 3.1 by 0 to 1.
  for (const Vec2 in : {Vec2(0.45f, 1.05f), Vec2(0.75f, 2.95f), Vec2(2.95f, 0.05f), Vec2(3.05f, 0.95f)}) {
    EXPECT_EQ(ColorAt(placed, in), 0xFFFFFF) << in.x;
  }
  for (const Vec2 out : {Vec2(0.5f, 0.9f), Vec2(0.35f, 2), Vec2(2.85f, 0.5f), Vec2(3, 1.1f)}) {
    EXPECT_EQ(ColorAt(placed, out), 0) << out.x;
  }
}

TEST(Picture, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"x(<rect fill="var(--typo)"/>)x", "'typo' has no default"},
      {R"x(<rect fill="#12345"/>)x", "'#12345' is neither"},
      {R"x(<rect fill="url(#none)"/>)x", "the id 'none'"},
      {R"x(<rect clip-path="url(#c)"/>)x", "'clip-path' cannot be drawn"},
      {"<text>Hello</text>", "<text> cannot be drawn"},
      {R"(<use href="#missing"/>)", "the id 'missing'"},
      {R"(<use href="props/no-such-thing"/>)", "props/no-such-thing"},
      {R"(<use href="props/paperclip"/>)", "choose another prop"},
      {R"(<use href="#it"/>)", "drawn inside itself"},
      {R"(<use href="#it" x="left"/>)", "must be 1 number"},
      {"<g><rect/>", "<g> is not closed"},
      {R"(<rect x="1 y="2"/>)", "malformed attribute"},
      {R"(<path d="M0 0L5" stroke-dasharray="2 1"/>)", "path data is malformed"},
      {R"(<g stroke-dasharray="2 1"/>)", "only on a shape"},
  };
  for (const auto& [body, fault] : cases) {
    const ContentOverlay content({{"art/bad.svg", "<svg>\n<!-- <a> -->\n<symbol id='it' viewBox='0 0 9 9'>" +
                                                      body + "\n</symbol></svg>"}});
    EXPECT_THAT(FaultOf("bad/it"), testing::AllOf(testing::StartsWith("art/bad.svg:3: "), HasSubstr(fault)));
  }
  EXPECT_THAT(FaultOf("nowhere/it"), HasSubstr("unknown picture 'nowhere/it'"));
}

// The rasteriser strokes the last dash of an outline from points that it never measured, so dashes reach it
// laid out already: where the pattern puts them, and the same each time.
TEST(Picture, DashesFallWhereThePatternPutsThem) {
  ContentOverlay content;
  content.files["art/dash.svg"] = R"svg(<svg>
    <symbol id="line" viewBox="0 -50 1000 100"><path d="M0 0H1000" stroke="#FFF" stroke-width="100"
      stroke-dasharray="300 200" stroke-dashoffset="100"/></symbol>
    <symbol id="ring" viewBox="-150 -150 300 300"><circle r="100" fill="#00F" stroke="#FFF" stroke-width="40"
      stroke-dasharray="157.08"/></symbol>
    <symbol id="arcs" viewBox="-150 -150 300 300"><path d="M100 0A100 100 0 0 1-100 0a100 100 0 0 1 200 0z"
      fill="none" stroke="#FFF" stroke-width="40" style="stroke-dasharray: 157.08, 157.08"/></symbol>
    <symbol id="rug" viewBox="-500 -130 1000 260"><ellipse rx="480" ry="125" fill="#3E8F9B"/>
      <ellipse rx="410" ry="96" fill="none" stroke="#7CC6C4" stroke-width="16" stroke-dasharray="36 22"/></symbol>
    </svg>)svg";
  // The offset starts the pattern 100 into a dash, so ink runs from 0 to 200, 400 to 700 and 900
  // to 1000, with gaps between; a hundredth of that is the world position.
  const Picture line = Picture::Load("dash/line");
  for (const float x : {1.f, 5.5f, 9.5f}) EXPECT_EQ(ColorAt(line, {x, 0}), 0xFFFFFF) << x;
  for (const float x : {3.f, 8.f}) EXPECT_EQ(ColorAt(line, {x, 0}), 0) << x;
  // Clockwise on the screen from the right, the first and third quarters are drawn.
  for (const char* const name : {"dash/ring", "dash/arcs"}) {
    // A quarter of the outline is 2π x 100 / 4 = 157.08, one dash. The points lie 1.10 from the
    // centre, inside the stroke's 0.8 to 1.2 but outside the fill's radius of 1, so a gap shows
    // black.
    const Picture ring = Picture::Load(name);
    EXPECT_EQ(ColorAt(ring, {0.78f, -0.78f}), 0xFFFFFF) << name;
    EXPECT_EQ(ColorAt(ring, {-0.78f, -0.78f}), 0) << name;
    EXPECT_EQ(ColorAt(ring, {-0.78f, 0.78f}), 0xFFFFFF) << name;
    EXPECT_EQ(ColorAt(ring, {0.78f, 0.78f}), 0) << name;
  }
  EXPECT_EQ(ColorAt(Picture::Load("dash/ring")), 0x0000FF);

  const Picture rug = Picture::Load("dash/rug");
  const auto draw = [&] {
    return PaintOffscreen(rug.Bounds(), {537, 140}, [&](Painter& painter) { painter.Draw(rug, {}); }).pixels;
  };
  const std::vector<Pixel> first = draw();
  for (int time = 0; time < 4; time++) ASSERT_EQ(draw(), first) << time;
}

// A sheet lasts while a picture of it, or of art copied from it, is held, and once forgotten it is read again
// when next asked for.
TEST(Picture, ASheetIsReadAgainOnlyOnceNoPictureHoldsIt) {
  ContentOverlay content;
  const auto dotOf = [](std::string_view color) {
    return fmt::format(R"svg(<svg><symbol id="dot" viewBox="-50 -50 100 100"><circle r="50" fill="#{}"/>
        </symbol></svg>)svg",
                       color);
  };
  content.files["art/kit.svg"] = dotOf("FF0000");
  content.files["art/frame.svg"] =
      R"svg(<svg><symbol id="ring" viewBox="-50 -50 100 100"><use href="kit/dot"/></symbol></svg>)svg";
  Picture held = Picture::Load("kit/dot");
  Picture ring = Picture::Load("frame/ring");
  // Changing the file does nothing to the sheet already read: `held` and `ring` still depend on
  // it, so the next load is red.
  content.files["art/kit.svg"] = dotOf("0000FF");
  Picture::ForgetUnused();
  EXPECT_EQ(ColorAt(Picture::Load("kit/dot")), 0xFF0000);
  // From here `ring` alone holds art of the kit, through the dot copied into it.
  held = Picture();
  Picture::ForgetUnused();
  EXPECT_EQ(ColorAt(ring), 0xFF0000) << "the art that it copies in is read again";
  ring = Picture();
  Picture::ForgetUnused();
  EXPECT_EQ(ColorAt(Picture::Load("kit/dot")), 0x0000FF);
}

TEST(Picture, PropsAreOneUnitAcrossAndAliasesAreMirrored) {
  const Picture left = Picture::Load("props/backhand-index-pointing-left");
  const Picture right = Picture::Load("props/backhand-index-pointing-right");
  EXPECT_EQ(left.Bounds(), Box::Around(Vec2(0), Vec2(1)));
  const Vec2 palm(0.25f, -0.2f), mirrored(-0.25f, -0.2f);
  // Without this check, a picture that is symmetric at the palm would let the next one pass
  // unmirrored.
  EXPECT_NE(ColorAt(left, palm), ColorAt(left, mirrored));
  EXPECT_EQ(ColorAt(left, palm), ColorAt(right, mirrored));
}

TEST(Paints, DerivedShadesLookHandPicked) {
  const auto color = [](Pixel p) {
    return Color{(p >> 16) / 255.f, (p >> 8 & 255) / 255.f, (p & 255) / 255.f};
  };
  const std::pair<Pixel, Pixel> picked[] = {{0xFF8FA3, 0xEE6C87}, {0x4FA8F5, 0x368CDB}, {0xFFD7B5, 0xF2B98F},
                                            {0x3EC27A, 0x2A9B5E}, {0x2E2440, 0x231B33}, {0xD9D6E3, 0xB4AFC6},
                                            {0xFFFFFF, 0xE6E2F0}};
  for (const auto& [base, shade] : picked) {
    const Color got = Darker(color(base)), wanted = color(shade);
    for (const float miss : {got.r - wanted.r, got.g - wanted.g, got.b - wanted.b}) {
      // A channel may differ by 0.04, about 10 steps of 255.
      EXPECT_LT(std::abs(miss), 0.04f) << std::hex << base;
    }
  }
}

}  // namespace
}  // namespace Engine

/*
 * Checks that a renderer which records only when something may have changed misses no change and
 * does no needless work. On a drawn frame, `Draw` asks `window` for its list and `fresh` for a
 * full recording, and counts recorded frames, stale lists and false claims of stillness. `Tally`,
 * attached to an object of the scene, tells whether a recording took place. The test then walks
 * through changes to objects, input, scenes and the screen, and wants each to show and stillness
 * to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace Engine {
namespace {

// Counts the times that it is asked to draw, which is once for each frame that is recorded.
class Tally : public Drawable {
 public:
  void Draw(Painter&) override { ++draws; }
  int draws = 0;
};

// Two renderers make rasters of their own: a quad is the same if its pixels are.
bool Alike(const DrawList& a, const DrawList& b) {
  return std::ranges::equal(a, b, [](const Quad& x, const Quad& y) {
    // The same bitmap, or none on both sides, settles it at once; otherwise both must exist before
    // their widths and pixels are compared.
    const bool samePixels =
        x.bitmap == y.bitmap ||
        (x.bitmap && y.bitmap && x.bitmap->width == y.bitmap->width && x.bitmap->pixels == y.bitmap->pixels);
    return samePixels && x.source == y.source && x.place == y.place && x.pixels == y.pixels &&
           x.tint == y.tint && x.opaque == y.opaque;
  });
}

// A window records a frame only when something may have changed. Every frame here is also recorded afresh,
// and the two must agree.
class StillFrames : public testing::Test {
 protected:
  StillFrames() {
    Screen::Resize({540, 960});
    stage.content.files["art/t.svg"] = R"svg(<svg style="--c:#FFF">
      <symbol id="disc" viewBox="-50 -50 100 100"><circle r="50" fill="var(--c)"/></symbol>
      <symbol id="post" viewBox="-50 -200 100 200"><rect x="-50" y="-200" width="100" height="200" fill="var(--c)"/></symbol></svg>)svg";
    stage.Load(R"(
- {name: Events, EventSystem: {}}
- {name: Disc, sprite: t/disc, size: 2, paint: {c: FF0000}}
- {name: Back, sprite: t/post, size: [4, 1], color: 0000FF, order: -1}
- name: Canvas
  canvas: screen
  children:
  - {name: Panel, rect: [400, 200], at: [0, 700], image: t/disc}
  - {name: Label, rect: [600, 100], at: [0, -350], text: Hello}
  - {name: Go, rect: [300, 150], at: [0, -650], image: t/disc, Button: {}}
  - name: List
    rect: [1000, 400]
    Mask: {}
    ScrollList: {content: Rows}
    children:
    - {name: Rows, rect: {anchor: top-edge, size: [0, 3000]}, image: t/post})");
    // The tally sits on the disc, which stays on the stage throughout, and has to be set before
    // the first step, since `Draw` reads through it.
    tally = &stage["Disc"].Add<Tally>();
    stage.Step(30);
  }

  void Draw() {
    // Recording with `fresh` draws the tally too, so the count is read and compared before that
    // happens; afterwards it would seem that `window` had recorded on a still frame.
    const int before = tally->draws;
    shown = window.RecordWhenChanged();
    recorded += tally->draws != before;
    // What the window's loop goes by to let a still picture rest.
    if (tally->draws != before && window.WasStill()) ++wrongStills;
    if (!Alike(shown, fresh.Record())) ++staleFrames;
  }

  // Runs `change` inside a frame, as game code does.
  void InGame(std::function<void()> change) { After(0, Unowned(std::move(change))); }

  Renderer window{Pace::Stills}, fresh{Pace::Stills};
  DrawList shown;
  int recorded = 0, staleFrames = 0, wrongStills = 0;
  Tally* tally = nullptr;
  // Declared last, the stage is destroyed first, while the renderers and counters that its draw
  // callback uses still exist.
  Testing::Stage stage{{.draw = [this] { Draw(); }}};
};

TEST_F(StillFrames, AreLeftAsTheyWereAndEveryChangeShowsInTheNextFrame) {
  const auto centreOf = [&](std::string_view name) { return Camera::WorldToScreen(stage[name].Position()); };
  // The cases share one stage and depend on this order: the press stays down until the next case
  // releases it, and what an earlier case moved, hid or switched off remains so for the later
  // ones.
  const struct {
    std::string what;
    std::function<void()> change;
  } cases[] = {
      {"a move", [&] { InGame([&] {
                         stage["Disc"].localPosition = {1, 1};
                       }); }},
      {"a turn", [&] { InGame([&] { stage["Disc"].localAngle = 30; }); }},
      {"an order", [&] { InGame([&] { stage["Back"].order = 5; }); }},
      {"an alpha", [&] { InGame([&] { stage.Get<SpriteRenderer>("Disc").SetAlpha(0.5f); }); }},
      {"a picture",
       [&] { InGame([&] { stage.Get<SpriteRenderer>("Disc").SetPicture(Picture::Load("t/post")); }); }},
      {"a text", [&] { InGame([&] { stage.Get<Text>("Label").text = "Goodbye"; }); }},
      {"a rectangle's size", [&] { InGame([&] {
                                     stage.Get<Rect>("Panel").SetSizeDelta({600, 400});
                                   }); }},
      {"a switch", [&] { InGame([&] { stage.Get<SpriteRenderer>("Back").SetEnabled(false); }); }},
      {"a hidden object", [&] { InGame([&] { stage["Panel"].SetActive(false); }); }},
      {"a tween", [&] { InGame([&] {
                          Tween::MoveLocal(stage["Disc"], {-2, 0}, 0.3f);
                        }); }},
      {"a press", [&] { Input::Current().PressPointer(centreOf("Go")); }},
      {"a release", [&] { Input::Current().ReleasePointer(centreOf("Go")); }},
      {"a turn of the wheel",
       [&] {
         // The wheel turns whatever is under the pointer, so it is brought over the list first.
         Input::Current().MovePointer(centreOf("List"));
         Input::Current().TurnWheel(-3);
       }},
      {"a new scene", [&] { stage.Load("[{name: Cover, sprite: t/disc, size: 3, order: 9}]"); }},
      {"a resized screen",
       [&] {
         Screen::Resize({432, 960});
       }},
  };
  EXPECT_EQ(staleFrames, 0);
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    const DrawList before = shown;
    recorded = 0;
    change();
    // Forty frames leave room for the 0.3-second tween to end, as the second half of the loop
    // wants complete rest.
    stage.Step(40);
    EXPECT_EQ(staleFrames, 0);
    EXPECT_FALSE(Alike(shown, before)) << "the change shows";
    EXPECT_GT(recorded, 0);

    // The count starts again, since the frames above were meant to record.
    recorded = 0;
    stage.Step(20);
    EXPECT_EQ(recorded, 0) << "a still scene is not recorded again";
    EXPECT_TRUE(window.WasStill());
  }
  // This total spans the setup and all the cases.
  EXPECT_EQ(wrongStills, 0);
}

}  // namespace
}  // namespace Engine

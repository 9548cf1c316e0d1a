/*
 * Drives the interface with a simulated finger on a screen of 1080 by 1920 pixels and checks what
 * receives its touches. Load puts the objects under test on a screen canvas, next to an event
 * system whose Probe writes a ping to the Trace when a button's event calls it. Finger positions
 * are in screen pixels, and the finger steps the stage as it moves. The lists and fields are then
 * read directly, after letting the stage run where motion has to settle.
 */
#include "engine/ui/event_system.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "support/probe.h"
#include "support/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Trace;

// The centre of the screen that the fixture sets, where a rect without a place of its own lies.
constexpr Vec2 kMiddle{540, 960};

class EventSystemTest : public testing::Test {
 protected:
  EventSystemTest() { Screen::Resize({1080, 1920}); }

  void Load(const std::string& objects) {
    stage.Load("[{name: Events, EventSystem: {}, Probe: {}}, {name: Canvas, canvas: screen, children: [" +
               objects + "]}]");
    stage.Step();
  }
  // Objects have world positions but the finger takes screen ones, hence the conversion.
  Vec2 On(std::string_view name) const { return Camera::WorldToScreen(stage[name].Position()); }

  Testing::Stage stage{Testing::Probe::Settings()};
  Finger finger{[this] { stage.Step(); }};
};

constexpr const char* kButton = "{name: Go, rect: [200, 100], Button: {onClick: Events.Ping()}}";

TEST_F(EventSystemTest, FindsWhatCatchesThePointer) {
  Load("{name: Back, box: FFFFFF}");
  // A box catches the pointer even when fully transparent, and plain text does not. On a world
  // canvas a box lets the pointer through while a button catches it, unless its scale is 0 or a
  // mask cuts it off at the middle.
  const std::pair<const char*, const char*> cases[] = {
      {"canvas: screen, box: FFFFFF00", "Front"},
      {"canvas: screen, box: FFFFFF, order: -1", "Back"},
      {"canvas: screen, text: Hello", "Back"},
      {"canvas: screen, box: FFFFFF, CanvasGroup: {catchesPointer: false}", "Back"},
      {"canvas: world, rect: [300, 300], box: FFFFFF", "Back"},
      {"canvas: world, rect: [300, 300], Button: {}", "Front"},
      {"canvas: world, rect: [300, 300], Button: {}, scale: 0", "Back"},
      {"canvas: world, rect: [9, 9], at: 1, Mask: {}, children: [{rect: [900, 900], Button: {}}]", "Back"},
  };
  for (const auto& [front, expected] : cases) {
    Scene& scene = stage.Load(fmt::format("[{{name: Front, {}}}]", front));
    EXPECT_EQ(EventSystem::ObjectAt(kMiddle)->name, expected) << front;
    // Without this, the Front of one case would still lie there in the next.
    World::Current().CloseScene(scene);
  }
}

TEST_F(EventSystemTest, ATapBeginsAndEndsOnTheButton) {
  Load(kButton);
  // The button reaches 100 pixels to either side of the middle, so 300 leaves it and the 60 used
  // below does not.
  finger.Drag(kMiddle, kMiddle + Vec2(300, 0));
  finger.Drag(kMiddle + Vec2(300, 0), kMiddle);
  EXPECT_THAT(Trace::Take(), IsEmpty());
  finger.Drag(kMiddle, kMiddle + Vec2(60, 0));
  EXPECT_THAT(Trace::Take(), ElementsAre("ping"));
  EXPECT_TRUE(EventSystem::IsPointerOverInterface());
}

TEST_F(EventSystemTest, EachSwitchStopsTapsEvenInTheMiddleOfAPress) {
  Load(kButton);
  const std::function<void(bool)> switches[] = {
      [&](bool on) { stage["Events"].SetActive(on); },
      [&](bool on) { stage["Go"].SetActive(on); },
      [&](bool on) { stage.Get<Raycaster>("Canvas").SetEnabled(on); },
      [&](bool on) { stage.Get<Button>("Go").interactable = on; },
  };
  for (const auto& set : switches) {
    finger.Press(kMiddle);
    set(false);
    // The press began while the button still worked, but its release must not tap. Nor may it be
    // remembered: after switching on again, one tap gives one ping.
    finger.Release();
    finger.Tap(kMiddle);
    EXPECT_THAT(Trace::Take(), IsEmpty());
    set(true);
    finger.Tap(kMiddle);
    EXPECT_THAT(Trace::Take(), ElementsAre("ping"));
  }
}

TEST_F(EventSystemTest, LosingFocusOverAButtonIsNoTap) {
  Load(kButton);
  finger.Press(kMiddle);
  Input::Current().LoseFocus();
  stage.Step(2);
  EXPECT_THAT(Trace::Take(), IsEmpty());
}

TEST_F(EventSystemTest, AListScrollsGlidesAndSpringsBackWithoutTapping) {
  // The rows are one large button, so a scroll mistaken for a tap would show as a ping.
  Load(R"({name: List, rect: fill, ScrollList: {content: Rows}, children: [
            {name: Rows, rect: {anchor: top-edge, size: [0, 9000]}, Button: {onClick: Events.Ping()}}]})");
  const ScrollList& list = stage.Get<ScrollList>("List");

  finger.Press(kMiddle);
  finger.MoveTo(kMiddle + Vec2(0, 300));
  stage.Run(0.5);
  finger.Release();
  stage.Run(1);
  EXPECT_NEAR(list.Offset(), 300, 1) << "a finger that rests before it lifts does not fling";

  finger.Swipe(kMiddle, {0, 300});
  stage.Run(0.2);
  // This touch stops the glide and must not count as a tap on the rows.
  finger.Tap(kMiddle);
  const float caught = list.Offset();
  stage.Run(1);
  // The two moves of 300 make 600, so more than 150 of this came from the glide.
  EXPECT_GT(caught, 750);
  EXPECT_NEAR(list.Offset(), caught, 1);
  EXPECT_THAT(Trace::Take(), IsEmpty());

  Input::Current().TurnWheel(-100);
  stage.Run(2);
  // The wheel turns far past the end, and the list stops where the last row meets the lower edge:
  // 9000 - 1920 = 7080.
  EXPECT_NEAR(list.Offset(), 9000 - 1920, 0.01);
  finger.Drag(kMiddle, kMiddle + Vec2(0, 500));
  // Pulled beyond its range, the list follows for a part of the way and springs back once it is
  // let go.
  EXPECT_GT(list.Offset(), list.Range() + 50);
  stage.Run(2);
  EXPECT_NEAR(list.Offset(), list.Range(), 0.01);

  finger.Drag(kMiddle, kMiddle + Vec2(0, 10));
  EXPECT_THAT(Trace::Take(), ElementsAre("ping")) << "an unsteady tap is still a tap";
}

TEST_F(EventSystemTest, ADropdownReportsChangesAndCoversWhatIsBehindItsList) {
  Load(std::string("{name: Pick, rect: [400, 100], at: [0, 500], text: '', Dropdown: {options: [A, B]}}, ") +
       kButton);
  std::vector<int> chosen;
  stage.Get<Dropdown>("Pick").OnSelected = Unowned([&](int index) { chosen.push_back(index); });
  for (const char* target : {"B", "B", "Go"}) {
    finger.Tap(On("Pick"));
    // The options can be found just while the list is open, so the place of the target is looked
    // up after the first tap.
    finger.Tap(On(target));
    EXPECT_EQ(FindObject("A"), nullptr);
  }
  // Choosing B again is no change and reports nothing. The tap on Go closes the list that covers
  // it, without reaching the button.
  EXPECT_THAT(chosen, ElementsAre(1));
  EXPECT_EQ(stage.Get<Text>("Pick").text, "B");
  EXPECT_THAT(Trace::Take(), IsEmpty());

  finger.Tap(On("Pick"));
  // Hiding the dropdown must take its open list away too, or the list would still catch the tap on
  // Go.
  stage["Pick"].SetActive(false);
  finger.Tap(On("Go"));
  EXPECT_THAT(Trace::Take(), ElementsAre("ping"));
}

TEST_F(EventSystemTest, AnInputFieldTakesTypingOnlyWhileItHasTheFocus) {
  Load("{name: Word, rect: [400, 100], text: '', InputField: {}}");
  // A step follows the text before the key is pressed, so that a Backspace acts on what was just
  // typed.
  const auto type = [&](std::string_view text, Key key = Key::None) {
    Input::Current().TypeText(text);
    stage.Step();
    Input::Current().PressKey(key);
    stage.Step();
  };
  type("no");
  finger.Tap(kMiddle);
  // Backspace removes 猫 as one character, although it is three bytes long, and leaves mèo.
  type("mèo猫", Key::Backspace);
  type("!", Key::Enter);
  type("no");
  finger.Tap(kMiddle);
  // A tap outside the field takes the focus away, as Enter did before, so the last text is lost.
  finger.Tap({10, 10});
  type("no");
  EXPECT_EQ(stage.Get<InputField>("Word").text, "mèo!");
}

}  // namespace
}  // namespace Engine

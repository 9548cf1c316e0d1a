/*
 * Sends pointer gestures through a stage and compares the calls that handlers receive, in order.
 * `Toucher` writes its calls to `Trace` under its object's name, and `Trace::Take` hands over what
 * has gathered since it was last asked. Most gestures go through `Hand`; tests that need finer
 * timing talk to `Input` directly and then step the stage.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/pointer_delivery.h"
#include "support/hand.h"
#include "support/probe.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Toucher : public Component, public PointerHandler {
  void OnPointerPress() override { Trace::Add(GetObject().name + " press"); }
  void OnPointerDrag() override { Trace::Add(GetObject().name + " drag"); }
  void OnPointerRelease() override { Trace::Add(GetObject().name + " release"); }
};

// `Zone` lies in front of the rest but has no handler, so presses must pass through it to `Front`
// or `Back`.
class PointerTest : public testing::Test {
 protected:
  PointerTest() {
    stage.Load(R"(
- {name: Front, order: 1, collider: [2, 2], Toucher: }
- {name: Back, collider: [8, 8], Toucher: }
- {name: Zone, order: 2, collider: [8, 8]}
- {name: Lid, at: [3, 3], collider: {size: 1, blocker: true}})");
  }

  Stage stage{{.addTypes = [](TypeTable& types) { types.Add<Toucher>("Toucher"); }}};
  Hand hand{stage};
};

TEST_F(PointerTest, TheFrontmostHandlerKeepsTheWholeGesture) {
  hand.Press("Front");
  // This is 2 units past the edge of `Front` and over `Back`, yet the gesture stays with `Front`.
  hand.MoveTo({-3, 0});
  hand.Release();
  hand.MoveTo("Front");
  EXPECT_THAT(Trace::Take(), ElementsAre("Front press", "Front drag", "Front release"));
}

TEST_F(PointerTest, ABlockerSwallowsThePressUntilItIsSwitchedOff) {
  hand.Tap("Lid");
  EXPECT_THAT(Trace::Take(), IsEmpty());
  stage.Get<Component>("Lid").SetEnabled(false);
  hand.Press("Lid");
  EXPECT_THAT(Trace::Take(), ElementsAre("Back press"));
}

TEST_F(PointerTest, GesturesQuickerThanAFrameArriveWholeAndInOrder) {
  Input& input = Input::Current();
  input.PressPointer(hand.OnScreen("Front"));
  input.ReleasePointer(hand.OnScreen({-3, 0}));
  // The second press begins at x = -3, beyond Front's edge at -1, and so goes to `Back`.
  input.PressPointer(hand.OnScreen({-3, 0}));
  input.ReleasePointer(hand.OnScreen({-3, 0}));
  stage.Step(4);
  EXPECT_THAT(Trace::Take(),
              ElementsAre("Front press", "Front drag", "Front release", "Back press", "Back release"));
}

TEST_F(PointerTest, LosingFocusLetsGoOfEverything) {
  Input::Current().PressKey(Key::Space);
  hand.Press("Front");
  EXPECT_TRUE(Input::Current().IsKeyHeld(Key::Space));
  Input::Current().LoseFocus();
  stage.Step(2);
  EXPECT_THAT(Trace::Take(), ElementsAre("Front press", "Front release"));
  EXPECT_FALSE(Input::Current().IsKeyHeld(Key::Space));
}

TEST_F(PointerTest, AnObjectThatGoesWhileHeldHearsNoMore) {
  // `Front` has to go first: it covers the centre of `Back`, where the second press lands.
  for (const char* name : {"Front", "Back"}) {
    hand.Press(name);
    stage[name].SetActive(false);
    hand.MoveTo({1, 0});
    stage[name].Destroy();
    hand.MoveTo({2, 0});
    hand.Release();
    EXPECT_THAT(Trace::Take(), ElementsAre(name + std::string(" press")));
  }
}

}  // namespace
}  // namespace Testing

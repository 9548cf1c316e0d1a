#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/pointer_delivery.h"
#include "support/hand.h"
#include "support/probe.h"

namespace Testing {
namespace {

using namespace Engine;
using Lines = std::vector<std::string>;

class Touchable : public Component, public PointerHandler {
  void OnPointerPress() override { Trace::Add("press"); }
  void OnPointerRelease() override { Trace::Add(Pointer().wasCancelled ? "cancel" : "release"); }
};

// A level and a button, both over the whole screen.
class StandInAdsTest : public testing::Test {
 protected:
  StandInAdsTest() {
    stage.Load(R"(
- {name: Level, collider: [11, 20]}
- {name: Events, EventSystem: {}}
- {name: Screen, canvas: screen, Probe: {}, Button: {onClick: [self.Note(button)]}}
)");
    stage["Level"].Add<Touchable>();
  }

  std::shared_ptr<FullScreenAd> Loaded() {
    std::shared_ptr<FullScreenAd> ad;
    service.LoadFullScreen(AdFormat::Interstitial, "unit",
                           Unowned([&](const AdLoadResult& result) { ad = result.ad; }));
    // The result must not arrive inside the call. The step below delivers it while the local
    // variable that the callback fills is still alive.
    EXPECT_FALSE(ad);
    stage.Step();
    ad->OnClosed += Unowned([] { Trace::Add("closed"); });
    ad->OnFailedToOpen += Unowned([](const std::string& error) { Trace::Add(error); });
    return ad;
  }

  Stage stage{Probe::Settings()};
  Hand hand{stage};
  AdService& service = *Platform::Current().ads;
};

TEST_F(StandInAdsTest, AFullScreenAdTakesThePointerWithOrWithoutAnEventSystem) {
  for (const bool hasEvents : {true, false}) {
    stage["Events"].SetActive(hasEvents);
    // The pointer returned by Loaded is dropped here, yet the ad stays open until CloseAd is
    // tapped.
    Loaded()->Show();
    const Ticks before = Time::Now();
    hand.Tap({0, 0});
    // A drag that merely ends on CloseAd must not close the ad, and game time stands still
    // meanwhile.
    hand.Drag({0, 0}, "CloseAd");
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Trace::Take(), Lines{});
    hand.Tap("CloseAd");
    stage.Step();
    EXPECT_EQ(Trace::Take(), Lines{"closed"});
    EXPECT_GT(Time::Now(), before);
  }
  // The last round left the event system off, so the level answers and the button does not.
  hand.Tap({0, 0});
  EXPECT_EQ(Trace::Take(), (Lines{"press", "release"}));
}

TEST_F(StandInAdsTest, APressThatAnAdInterruptsIsCancelledAndDoesNotComeBack) {
  const auto ad = Loaded();
  hand.Press({0, 0});
  ad->Show();
  stage.Step(2);
  ad->Destroy();
  stage.Step(2);
  // The finger is still down, but the pointer counts as held again only after a new press.
  EXPECT_FALSE(Pointer().isHeld);
  hand.Release();
  EXPECT_EQ(Trace::Take(), (Lines{"press", "cancel", "closed"}));
}

TEST_F(StandInAdsTest, AnAdIsShownOnceAndNeverOverAnother) {
  const auto first = Loaded(), second = Loaded();
  first->Show();
  second->Show();
  first->Show();
  EXPECT_FALSE(first->CanShow());
  EXPECT_EQ(Trace::Take(), Lines{});
  stage.Step();
  // The second ad was refused, so destroying it reports no closing and leaves the first on the
  // screen.
  second->Destroy();
  EXPECT_EQ(Trace::Take(), (Lines{"another ad is on the screen", "the ad is used up"}));
  EXPECT_TRUE(stage["FullScreenAd"].IsShown());
}

TEST_F(StandInAdsTest, TheBannerTakesPressesOnItsStripButNotADragThatCrossesIt) {
  stage["Screen"].SetActive(false);
  const auto banner = service.CreateBanner("unit");
  hand.Tap({0, -9});
  EXPECT_EQ(Trace::Take(), Lines{});
  // The drag starts above the strip, so the level keeps it to the end and gets a release, not a
  // cancel.
  hand.Drag({0, -8}, {0, -9});
  EXPECT_EQ(Trace::Take(), (Lines{"press", "release"}));
}

}  // namespace
}  // namespace Testing

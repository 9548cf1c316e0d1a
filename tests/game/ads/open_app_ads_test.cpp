/*
 * Checks the ten-second window in which a start-up ad holds game time still, and what happens when
 * it ends.
 */
#include <gtest/gtest.h>

#include "support/ads_stage.h"

namespace Testing {
namespace {

TEST(OpenAppAds, TheStartUpAdGoesByItselfAfterTenSeconds) {
  AdsStage stage;
  stage.Launch(true);
  stage.Run(9.9);
  EXPECT_TRUE(stage.Shows("AppOpenAd"));
  // Game time has hardly moved in 9.9 seconds; of the eleven run in all, only the last counts.
  EXPECT_LT(ToSeconds(Time::Now()), 0.1);
  stage.Run(1.1);
  EXPECT_FALSE(stage.Shows("AppOpenAd"));
  EXPECT_NEAR(ToSeconds(Time::Now()), 1, 0.1);
}

TEST(OpenAppAds, ClosingTheAdEndsItsWindow) {
  AdsStage stage;
  stage.Start();
  Time::SetScale(0.5f);
  // A window still open would set the scale to 1 after ten seconds, as the next test shows.
  stage.Run(11);
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(OpenAppAds, AnAdThatLoadsAfterTheWindowIsStillShownAndStays) {
  AdsStage stage;
  stage.Service().loadSeconds = 12;
  stage.Launch(true);
  Time::SetScale(0);
  stage.Run(10.5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(stage.Shows("AppOpenAd"));
  // Loaded at 12 and still there at 25.5, the ad has outstayed the length of a window.
  stage.Run(15);
  EXPECT_TRUE(stage.Shows("AppOpenAd"));
}

TEST(OpenAppAds, TheEndOfTheWindowDoesNotLetTimeRunUnderAnotherAd) {
  AdsStage stage;
  stage.Service().failingLoads = {AdFormat::AppOpen};
  stage.Launch(true);
  stage.Run(8);
  EXPECT_EQ(stage.TakeErrors().size(), 2u);
  stage.Ads().ShowInterstitialAd(nullptr);
  const Ticks before = Time::Now();
  // Runs from 8 to 12, past the window's end at 10, while the interstitial holds time still.
  stage.Run(4);
  EXPECT_EQ(Time::Now(), before);
}

}  // namespace
}  // namespace Testing

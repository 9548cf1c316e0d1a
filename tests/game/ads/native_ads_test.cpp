/*
 * Follows native ads from their loading to the panels that show them and on to the revenue event.
 */
#include <gtest/gtest.h>

#include "game/ads/native_ads_ui.h"
#include "support/ads_stage.h"

namespace Testing {
namespace {

TEST(NativeAds, AnAdWaitsForAPanelAndReportsItsRevenueInDollarsWhateverTheCurrency) {
  AdsStage stage;
  stage.Service().earnings = {1'500'000, "EUR"};
  stage.Start();
  stage.Load(R"(
- canvas: screen
  children:
  - {name: First, use: ads/native-panel}
  - {name: Gone, use: ads/native-panel}
  - {name: Last, use: ads/native-panel}
)");
  stage.Run(1);
  // The ad loaded at the start is kept, and no second one is requested while no panel has asked.
  EXPECT_EQ(stage.Loads(AdFormat::Native), 1);

  NativeAdsUI& first = stage.Get<NativeAdsUI>("First");
  stage.Ads().LoadAndShowNativeAds({first, stage.Get<NativeAdsUI>("Gone"), stage.Get<NativeAdsUI>("Last")});
  // Gone is destroyed while it waits its turn and must use up no ad: First takes the one in store,
  // Last the second load, and the third is kept in turn.
  stage["Gone"].Destroy();
  stage.Step();
  EXPECT_TRUE(stage.Shows("First"));
  EXPECT_FALSE(stage.Shows("Last"));
  EXPECT_EQ(first.adCalltoAction->text, "Have a look");
  EXPECT_EQ(first.adAdvertiser->text, "Drizzle and Daughters");

  stage.Run(1);
  EXPECT_TRUE(stage.Shows("Last"));
  EXPECT_EQ(stage.Loads(AdFormat::Native), 3);
  const std::string event =
      R"(Analytics event ad_impression ad_source="admob" ad_format="Admob_Native Overlay" currency="USD" value=1.5)";
  // One event for each ad shown: 1,500,000 millionths become 1.5, and the EUR of the earnings does
  // not reach the event.
  EXPECT_EQ(stage.log.infos, std::vector(2, event));
}

}  // namespace
}  // namespace Testing

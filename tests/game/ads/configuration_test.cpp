/*
 * Checks two settings assets written as YAML: one copies ad switches into a data asset, the other
 * gives a button the link it opens.
 */
#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "game/ads/ads_control_so.h"
#include "support/hand.h"

namespace Testing {
namespace {

TEST(AdsControl, CopiesItsSwitchesOrWarnsThatItHasNowhereToPutThem) {
  Stage stage;
  stage.content.files["config/control.yaml"] = "{_adsData: ads-on, _interstitialEnabled: true}";
  const auto control = LoadAsset<AdsControlSO>("config/control");
  control->OnValidate();
  // Switches that the file leaves out are copied as false.
  EXPECT_FALSE(control->_adsData->controlBanner);
  EXPECT_TRUE(control->_adsData->controlInterstitial);
  EXPECT_FALSE(control->_adsData->controlRewarded);

  // With no data asset to write to, OnValidate must return after a warning; the exact list below
  // also shows that the first control raised none.
  AdsControlSO().OnValidate();
  EXPECT_EQ(stage.log.warnings, std::vector<std::string>{"Ads Data References not set in the Inspector!"});
}

TEST(PrivacyPolicy, TheButtonShowsWhereALinkIsSetAndOpensItOverHttps) {
  const struct {
    std::string link;
    // The whole list is compared, so one tap must open one page and no more.
    std::vector<std::string> opened;
  } cases[] = {{"", {}},
               {"muddles.test/privacy", {"https://muddles.test/privacy"}},
               {"https://https://muddles.test", {"https://muddles.test"}},
               {"file:///etc", {"https://file:///etc"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const auto browser = std::make_shared<SimulatedBrowser>();
    Stage stage({.platform = {.browser = browser}});
    // The quotes keep an empty link a string; without them YAML would read a null.
    stage.content.files["config/policy.yaml"] = "_privacyPolicyLink: '" + c.link + "'";
    stage.Load(R"(
- canvas: screen
  EventSystem: {}
  children: [{name: Privacy, rect: [400, 100], Button: {}, PolicyButton: {policy: config/policy}}]
)");
    Hand(stage).Tap("Privacy");
    EXPECT_EQ(stage["Privacy"].IsShown(), !c.link.empty());
    EXPECT_EQ(browser->opened, c.opened);
  }
}

}  // namespace
}  // namespace Testing

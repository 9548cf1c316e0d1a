/*
 * Plays the ads manager against a simulated ad service. A test begins with Start, or with Launch
 * where the start-up itself matters, then asks for ads, runs time forward and counts loads,
 * popups, log lines and continuations. Run advances real seconds, while Time::SetScale decides
 * whether game time moves along, which tells the two kinds of timer apart. Failures are chosen by
 * format in failingLoads and failingShows, which must be set before the load or show they are
 * meant for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/ads_stage.h"
#include "support/loopback_server.h"

namespace Testing {
namespace {

using Lines = std::vector<std::string>;

TEST(AdsManager, APlainStartShowsNoAdAsksNothingOfTheNetworkAndGrantsAtOnce) {
  AdsStage stage;
  stage.Launch(false);
  // Thirty seconds outlast the 25 idle ones after which an interstitial would come by itself, and
  // the next line is a return to the foreground.
  stage.Run(30);
  stage.runtime->SetPaused(false);
  stage.Ads().ShowInterstitialAd(stage.Continuation());
  stage.Ads().ShowRewardedAd(stage.Continuation());
  // Both continuations have run before another frame, so no ad stood in between.
  EXPECT_EQ(stage.continued, 2);
  stage.Run(1);
  EXPECT_TRUE(stage.Service().requested.empty());
  EXPECT_TRUE(stage.Net().requested.empty());
  EXPECT_FALSE(stage.Shows("StandInAds"));
}

TEST(AdsManager, EachFormatIsLoadedForItsOwnUnit) {
  AdsStage stage;
  stage.Start();
  Lines units;
  for (const auto& request : stage.Service().requested) units.push_back(request.unit);
  EXPECT_EQ(units, (Lines{"muddles-banner", "muddles-app-open", "muddles-native", "muddles-interstitial",
                          "muddles-rewarded", "muddles-app-open"}));
}

TEST(AdsManager, AnInterstitialContinuesWhenItIsClosedAndTheNextIsOnItsWay) {
  AdsStage stage;
  stage.Start();
  int loadsByThen = 0;
  // Adding to the counter instead of setting it also exposes a second call, which would raise the
  // sum above 2.
  stage.Ads().ShowInterstitialAd(Unowned([&] { loadsByThen += stage.Loads(AdFormat::Interstitial); }));
  stage.Run(3);
  stage.hand.Tap("InterstitialAd");
  EXPECT_EQ(loadsByThen, 0);
  stage.CloseAd();
  // Two loads are the first and its successor, so the next ad is requested before the continuation
  // runs.
  EXPECT_EQ(loadsByThen, 2);
  EXPECT_EQ(stage.log.infos,
            (Lines{"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
                   "Interstitial ad paid 2500 EUR.", "Interstitial ad was clicked.",
                   "Interstitial ad full screen content closed.",
                   "Interstitial ad loaded with response : stand-in for muddles-interstitial"}));
}

TEST(AdsManager, ARewardComesHalfASecondAfterTheCountdownAndNotForAnAdClosedEarly) {
  const struct {
    double closedAt;
    int grantedByThen, granted;
  } cases[] = {{4.5, 0, 0}, {5.2, 0, 1}, {5.45, 0, 1}, {5.7, 1, 1}};
  // The countdown lasts five seconds and the reward follows at 5.5. Closed at 4.5, nothing is due;
  // closed at 5.2 or 5.45, the grant is pending and still arrives; at 5.7 it has already been
  // given. The six seconds after closing would reveal a second grant.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closedAt);
    AdsStage stage;
    stage.Start();
    stage.Ads().ShowRewardedAd(stage.Continuation());
    stage.Run(c.closedAt);
    EXPECT_EQ(stage.continued, c.grantedByThen);
    stage.CloseAd();
    stage.Run(6);
    EXPECT_EQ(stage.continued, c.granted);
    EXPECT_EQ(stage.Loads(AdFormat::Rewarded), 2);
  }
}

TEST(AdsManager, AnAdThatFailsIsLoggedAndOnlyAnInterstitialThatWasLoadedContinues) {
  const struct {
    AdFormat format;
    // False makes the load fail; true lets it succeed and breaks the show instead.
    bool loads;
    // Continuations run by the first request; the second request, at the end, adds exactly one.
    int continued;
    std::string error;
  } cases[] = {
      {AdFormat::Interstitial, false, 0, "interstitial ad failed to load an ad with error : no ad to be had"},
      {AdFormat::Rewarded, false, 0, "Rewarded ad failed to load an ad with error : no ad to be had"},
      {AdFormat::Interstitial, true, 1,
       "Interstitial ad failed to open full screen content with error : the ad is broken"},
      {AdFormat::Rewarded, true, 0,
       "Rewarded ad failed to open full screen content with error : the ad is broken"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    AdsStage stage;
    (c.loads ? stage.Service().failingShows : stage.Service().failingLoads) = {c.format};
    stage.Start();
    const auto show =
        c.format == AdFormat::Rewarded ? &AdsManager::ShowRewardedAd : &AdsManager::ShowInterstitialAd;
    (stage.Ads().*show)(stage.Continuation());
    stage.Run(7);
    EXPECT_EQ(stage.continued, c.continued);
    EXPECT_EQ(stage.Popups(), c.loads ? 0 : 1);
    // A show that fails uses up its ad, so another is requested; a load that fails is not repeated
    // within these seven seconds.
    EXPECT_EQ(stage.Loads(c.format), c.loads ? 2 : 1);
    EXPECT_EQ(stage.TakeErrors(), Lines{c.error});

    (stage.Ads().*show)(stage.Continuation());
    EXPECT_EQ(stage.continued, c.continued + 1)
        << "the gate closes even so, and lets the next request through";
  }
}

TEST(AdsManager, AContinuationWhoseScreenHasGoneIsDropped) {
  AdsStage stage;
  stage.Start();
  Object& screen = Object::Create("Screen");
  stage.Ads().ShowInterstitialAd(Bind(&screen, [&] { ++stage.continued; }));
  screen.Destroy();
  // A frame lets the destruction take effect before the ad closes; the next ad is loaded
  // regardless.
  stage.Step();
  stage.CloseAd();
  EXPECT_EQ(stage.continued, 0);
  EXPECT_EQ(stage.Loads(AdFormat::Interstitial), 2);
}

TEST(AdsManager, AGateCountsRealSecondsFromItsLastOpening) {
  AdsStage stage;
  stage.Start();
  Time::SetScale(0);
  // Takes a point on the real clock, not a duration, so the time that other steps use up does not
  // shift the later checks.
  const auto runTo = [&](double seconds) { stage.Run(seconds - ToSeconds(Time::RealNow())); };
  runTo(5);
  stage.Ads().ShowInterstitialAd(nullptr);
  runTo(20.7);
  EXPECT_FALSE(stage.Ads().CanShowInter);
  runTo(21.5);
  EXPECT_TRUE(stage.Ads().CanShowInter);

  stage.CloseAd();
  stage.Ads().ShowInterstitialAd(nullptr);
  stage.CloseAd();
  stage.Ads().ShowRewardedAd(nullptr);
  // Both gates were used at about 21.5. The interstitial gate had opened less than a second before
  // and must still wait; the reward gate's last opening lies so far back that its wait is over.
  runTo(22.9);
  EXPECT_FALSE(stage.Ads().CanShowInter);
  EXPECT_TRUE(stage.Ads().CanShowReward) << "it has been open since the start";
}

TEST(AdsManager, AnInterstitialComesAfter25SecondsOfGameTimeWithoutATap) {
  AdsStage stage;
  stage.Start();
  stage.Run(20);
  stage.hand.Tap({0, 0});
  // The tap at 20 starts the count again: 24.5 seconds follow, the five at scale 0 do not count,
  // and 0.6 more make 25.1.
  stage.Run(24.5);
  Time::SetScale(0);
  stage.Run(5);
  EXPECT_FALSE(stage.Shows("InterstitialAd"));
  Time::SetScale(1);
  stage.Run(0.6);
  EXPECT_TRUE(stage.Shows("InterstitialAd"));
}

TEST(AdsManager, EverySceneLoadBringsABannerAtOnceAndAnotherASecondLater) {
  AdsStage stage;
  stage.Start();
  // Two seconds let a delayed banner from the start arrive before the list is cleared, so the
  // counts below belong to this scene load.
  stage.Run(2);
  stage.Service().requested.clear();
  stage.Load("[]");
  stage.Run(0.9);
  EXPECT_EQ(stage.Loads(AdFormat::Banner), 1);
  stage.Run(0.2);
  EXPECT_EQ(stage.Loads(AdFormat::Banner), 2);
  EXPECT_TRUE(stage.Shows("BannerAd"));

  stage.Ads().LoadAndShowBanner();
  // Destroyed in the frame that asked for it: a load still under way must not bring the strip
  // back.
  stage.Ads().DestroyBanner();
  stage.Step(2);
  EXPECT_FALSE(stage.Shows("AdStrip"));
}

TEST(AdsManager, AReturnToTheForegroundShowsAnAdIfOneIsLoadedAndElseNothing) {
  AdsStage stage;
  stage.Start();
  stage.runtime->SetPaused(true);
  EXPECT_FALSE(stage.Shows("AppOpenAd"));
  stage.runtime->SetPaused(false);
  EXPECT_TRUE(stage.Shows("AppOpenAd"));

  // Set before CloseAd, because closing the ad is what requests the next one.
  stage.Service().failingLoads = {AdFormat::AppOpen};
  stage.CloseAd();
  EXPECT_EQ(stage.TakeErrors(), Lines{"app open ad failed to load an ad with error : no ad to be had"});
  stage.runtime->SetPaused(false);
  stage.Step(2);
  EXPECT_FALSE(stage.Shows("AppOpenAd"));
  EXPECT_EQ(stage.Popups(), 0);
}

TEST(AdsManager, ThePollWarnsOnceForEachLossAndReloadsTheAdsOnEachReturn) {
  // Atomic, since replies may be made on another thread while the test changes the status.
  std::atomic<int> status = 200;
  const LoopbackServer server([&](const auto&) { return LoopbackServer::Reply{status}; });
  struct Online : Network {
    // Constant, so only the page's status can tell the poll that the connection is lost.
    Reachability Reach() override { return Reachability::LocalNetwork; }
    std::shared_ptr<const WebRequest> Get(std::string url, double limit) override {
      return newest = real->Get(url, limit);
    }
    WebResponse GetAndWait(std::string url, double limit) override { return real->GetAndWait(url, limit); }
    void DeliverResponses() override { real->DeliverResponses(); }

    std::unique_ptr<Network> real = OpenSystemNetwork();
    std::shared_ptr<const WebRequest> newest;
  };
  const auto network = std::make_shared<Online>();
  AdsStage stage({.platform = {.network = network}});
  stage.Start();
  stage.Ads().connectivityPage = server.Url("/ping");
  Time::SetScale(0);
  stage.Run(3);
  EXPECT_FALSE(network->newest) << "the poll waits in game time";
  Time::SetScale(1);

  // Popups and loads are running totals. 503 twice gives one warning, the 200 after it one reload,
  // and 404 counts as a new loss.
  const struct {
    int status, popups, loads;
  } polls[] = {{200, 0, 1}, {503, 1, 1}, {503, 1, 1}, {200, 1, 2}, {200, 1, 2}, {404, 2, 2}};
  for (const auto& poll : polls) {
    status = poll.status;
    // Cleared first, so that a pointer found below means a new request.
    network->newest.reset();
    stage.Run(1.5);
    ASSERT_FALSE(network->newest);
    for (int frame = 0; frame < 40 && !network->newest; ++frame) stage.Step();
    // Ending the test here keeps the loop below from following a null pointer.
    ASSERT_TRUE(network->newest);
    Time::SetScale(0);
    // The reply takes wall-clock time; with game time stopped, the frames stepped meanwhile do not
    // use up the wait before the next poll.
    for (; !network->newest->done; stage.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Time::SetScale(1);
    stage.Step(3);
    EXPECT_EQ(stage.Popups(), poll.popups);
    EXPECT_EQ(stage.Loads(AdFormat::Rewarded), poll.loads);
  }
  EXPECT_EQ(server.Targets(), Lines(std::size(polls), "/ping"));
}

TEST(AdsManager, AdsThatCouldNotLoadOfflineAreThereAfterTheConnectionReturns) {
  AdsStage stage;
  stage.Net().reachability = Reachability::None;
  stage.Launch(true);
  stage.Run(3);
  EXPECT_EQ(stage.TakeErrors().size(), 4u);
  EXPECT_EQ(stage.Popups(), 1);
  stage.Net().reachability = Reachability::Carrier;
  stage.Run(2);
  // The loads at launch failed, so an ad can appear only if the return of the connection loaded
  // one.
  stage.Ads().ShowRewardedAd(nullptr);
  EXPECT_TRUE(stage.Shows("RewardedAd"));
}

}  // namespace
}  // namespace Testing

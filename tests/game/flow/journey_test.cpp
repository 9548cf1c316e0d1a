// One player's way through every screen.
#include <gmock/gmock.h>

#include "engine/ui/groups.h"
#include "game/flow/played_game.h"

namespace Testing {
namespace {

void TakeTheGift(PlayedGame& game) {
  EXPECT_TRUE(game.Shows("GiftMark"));
  // The first visit brings two hints. On the second the button is at half alpha, and the count has
  // to stay at 2 although it is tapped again.
  for (int visit = 0; visit < 2; ++visit) {
    game.Tap("Gift");
    game.Run(0.5);
    EXPECT_EQ(game.Get<CanvasGroup>("Receive").alpha, visit == 0 ? 1 : 0.5f);
    game.Tap("Receive");
    game.SitThroughAd();
    EXPECT_EQ(game.preferences->GetInt("hnt"), 2);
  }
  EXPECT_EQ(game.Scenes(), "MainScene Gift") << "a second gift on one day is refused";
  game.Tap("CloseGift");
  EXPECT_FALSE(game.Shows("GiftMark"));
}

void ChangeTheSettings(PlayedGame& game) {
  game.Tap("Settings");
  game.Run(0.5);
  game.Tap("Music");
  EXPECT_EQ(game.preferences->GetInt("MuteMusic"), 1);
  EXPECT_EQ(game.preferences->GetInt("MuteSFX"), 0);
  // Emptied so that the next two checks see the sounds of their own tap alone.
  game.sound->started.clear();
  game.Tap("Sound");
  EXPECT_EQ(game.preferences->GetInt("MuteSFX"), 1);
  EXPECT_THAT(game.sound->started, testing::IsEmpty()) << "no click as the effects go quiet";
  game.Tap("Sound");
  EXPECT_THAT(game.sound->started, testing::ElementsAre("audio/click"));
  game.Tap("Languages");
  // German stays chosen for the rest of the journey and after the restart, which is why later
  // texts read ZEIT, Tagesgeschenk and Demnächst.
  game.Tap("German");
  EXPECT_EQ(game.TextOf("UnlockAll"), "Alle freischalten");
  game.Tap("CloseSettings");
}

void LookAtALockedLevel(PlayedGame& game) {
  game.Tap(game.Tile(1));
  game.Run(0.5);
  game.Tap("CloseUnlock");
  EXPECT_FALSE(game.Shows("UnlockPanel"));
  EXPECT_EQ(game.Tiles(), "LEVEL 1, LEVEL 2#, LEVEL 3#, LEVEL 4#, Demnächst");
}

// Three videos unlock everything, and the count outlives a restart. The popup is left open, so the
// caller either closes it or goes on from there.
void WatchVideosToUnlockAll(PlayedGame& game, int videos) {
  game.Tap("UnlockAll");
  game.Run(0.5);
  for (int video = 0; video < videos; ++video) {
    game.Tap("GoOn");
    game.SitThroughAd();
  }
}

void ExpectLevel(PlayedGame& game, int number) {
  game.AwaitScreen();
  // A failed ASSERT leaves this helper only, and the journey goes on with its next step.
  ASSERT_EQ(game.Scenes(), "GameScene");
  EXPECT_EQ(game.TextOf("LevelTitle"), fmt::format("LEVEL : {}", number));
  // A countdown that had begun under the loading screen would show less than 197 by now.
  game.Run(3.5);
  EXPECT_EQ(game.TextOf("Timer"), "ZEIT : 197") << "the countdown starts once, at the loading's end";
}

void WinWithAHint(PlayedGame& game) {
  EXPECT_EQ(game.TextOf("LevelDetails"), "Tagesgeschenk");
  EXPECT_FALSE(game.Shows("ProgressBox") || game.Shows("WeightBox"));
  game.Tap("HintButton");
  EXPECT_EQ(game.TextOf("HintText"), "Noch mal");
  EXPECT_EQ(game.preferences->GetInt("hnt"), 1);
  // The hint popup lies over the level and takes this tap, so the key does not win yet.
  game.Tap("Key");
  EXPECT_FALSE(game.Shows("WinPopup"));
  game.Run(0.5);
  game.Tap("CloseHintButton");
  game.Tap("Key");
  EXPECT_TRUE(game.Shows("WinPopup"));
  // One flag for each catalogue entry: winning the first level opened the second.
  EXPECT_EQ(game.preferences->GetString("lat"), "True~True~False~False~False");
  // The card with the button comes two seconds after a win that has neither an ending nor a spoken
  // line.
  game.Run(2.5);
  game.Tap("NextButton");
}

void RunOutOfTime(PlayedGame& game) {
  EXPECT_EQ(game.TextOf("ProgressText"), "0/4");
  EXPECT_EQ(game.TextOf("WeightText"), "80kg");
  // Goes second by second so that an ad is closed soon after it appears. The limit of 210 ends the
  // loop even if the popup does not come.
  for (int second = 0; second < 210 && !game.Shows("LosePopup"); ++second) {
    game.Run(1);
    game.SitThroughAd();
  }
  EXPECT_EQ(game.TextOf("Timer"), "ZEIT : 0");
  // The level starts again by itself three seconds after the loss, so the caller finds the loading
  // screen.
  game.Run(3);
}

class Journey : public testing::TestWithParam<Conditions> {};

TEST_P(Journey, GoesThroughEveryScreenAndKeepsItsProgress) {
  const Surroundings device;
  {
    // This game ends with the block, before the second one starts. Both get the same device, whose
    // preferences carry the progress over.
    PlayedGame game(GetParam(), device);
    game.AwaitScreen();
    ASSERT_EQ(game.Scenes(), "MainScene");
    TakeTheGift(game);
    ChangeTheSettings(game);
    LookAtALockedLevel(game);
    WatchVideosToUnlockAll(game, 1);
    game.Tap("CloseUnlockAll");

    game.Tap(game.Tile(0));
    ExpectLevel(game, 1);
    WinWithAHint(game);
    ExpectLevel(game, 2);
    RunOutOfTime(game);
    ExpectLevel(game, 2);
    game.Tap("ReplayButton");
    ExpectLevel(game, 2);
    game.Tap("SkipButton");
    // The title counts catalogue entries, and the third is withdrawn, so 4 follows 2. The same
    // level's tile reads LEVEL 3.
    ExpectLevel(game, 4);
    game.Tap("HomeButton");
    game.AwaitScreen();
    EXPECT_EQ(game.Scenes(), "MainScene");
    // Both sides are compared as booleans: a game without ads must make no request at all, and one
    // with ads at least one.
    EXPECT_EQ(game.network->requested.empty(), !GetParam().ads);
    EXPECT_EQ(game.adsSeen > 3, GetParam().ads);
  }

  PlayedGame game(GetParam(), device);
  game.AwaitScreen();
  // The win opened the second level and the skip opened the fourth catalogue entry, which is the
  // third tile.
  EXPECT_EQ(game.Tiles(), "LEVEL 1, LEVEL 2, LEVEL 3, LEVEL 4#, Demnächst");
  EXPECT_FALSE(game.Shows("GiftMark"));
  // The second video in all, after the one before the restart.
  WatchVideosToUnlockAll(game, 1);
  EXPECT_EQ(game.TextOf("Offer"), "Watch 1 more video to unlock all levels");
  EXPECT_EQ(game.TextOf("Watched"), "2/3");
  game.Tap("GoOn");
  game.SitThroughAd();
  EXPECT_EQ(game.Scenes(), "MainScene");
  EXPECT_EQ(game.Tiles(), "LEVEL 1, LEVEL 2, LEVEL 3, LEVEL 4, Demnächst");
  EXPECT_FALSE(game.Shows("UnlockAll"));
}

INSTANTIATE_TEST_SUITE_P(Flow, Journey,
                         testing::Values(Conditions{.frameRate = 30}, Conditions{},
                                         Conditions{.frameRate = 144}, Conditions{.online = false},
                                         Conditions{.ads = true}, Conditions{.ads = true, .frameRate = 144}),
                         [](const auto& test) {
                           // Gives names such as NoAdsOfflineAt60. They have to differ from each
                           // other and may hold no punctuation.
                           return fmt::format("{}{}At{}", test.param.ads ? "Ads" : "NoAds",
                                              test.param.online ? "" : "Offline", test.param.frameRate);
                         });

}  // namespace
}  // namespace Testing

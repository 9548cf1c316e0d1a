/*
 * Plays the finished screens by pointer and checks their timing, popups, texts and layout. Each
 * test starts its own game, usually waits for the menu or goes straight into a level, and then
 * runs an exact number of seconds between taps. Two spans recur in these numbers: a change of
 * screen swaps scenes after three seconds and ends after four, and a lost level replays by itself
 * after three. The layout tests share one walk that opens the popups of the menu and the game
 * screen and calls a check on both.
 */
#include <gmock/gmock.h>

#include "engine/core/unicode.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/flow/constants.h"
#include "game/flow/game/game_view.h"
#include "game/flow/played_game.h"
#include "game/flow/popup_helpers.h"
#include "game/gameplay/base_level.h"
#include "game/services/player_service.h"

namespace Testing {
namespace {

using Game::Scripts::GameCore::BaseLevel;
using Game::Scripts::SceneController::Game::GameView;
using Utilities::PopupHelpers;

TEST(Transition, SwapsAfterThreeSecondsAndTakesNoInputUntilTheFourth) {
  PlayedGame game;
  std::vector<std::string> captions;  // each change, after the frames since the one before
  // 174 frames are 2.9 s at 60 frames a second, just short of the swap.
  for (int frame = 0, since = 0; frame < 174; ++frame, ++since) {
    game.Step();
    const std::string caption = FindObject("LoadingCaption") ? game.TextOf("LoadingCaption") : "";
    // Every string ends with an empty one, so without the space a caption that disappears would go
    // unnoticed.
    if (captions.empty() || !captions.back().ends_with(" " + caption)) {
      captions.push_back(fmt::format("{} {}", since, caption));
      since = 0;
    }
  }
  EXPECT_THAT(captions, testing::ElementsAre("0 Loading", "60 Loading.", "30 Loading..", "30 Loading...",
                                             "30 Loading"));
  EXPECT_EQ(game.Scenes(), "Entry Loading");
  game.Run(0.2);
  EXPECT_EQ(game.Scenes(), "Loading MainScene");
  // The menu is already there to be seen, but the loading screen still takes the input.
  game.Tap("Settings");
  EXPECT_FALSE(game.Shows("SettingsPanel"));
  game.Run(1);
  EXPECT_EQ(game.Scenes(), "MainScene");
  game.Tap("Settings");
  EXPECT_TRUE(game.Shows("SettingsPanel"));
}

TEST(Transition, LeavesAPopupThatOpensDuringItOnTopAndClosable) {
  for (const bool online : {true, false}) {
    // The moments lie before the swap, right around it at three seconds, and between it and the
    // end at four.
    for (const double seconds : {0.0, 1.0, 2.98, 3.0, 3.5, 3.95}) {
      SCOPED_TRACE(fmt::format("online: {}, after {} s", online, seconds));
      PlayedGame game({.online = online});
      game.Run(seconds);
      PopupHelpers::Show(Constants::NotConnectScene);
      // Every case is looked at after the same 4.5 s. Offline the game opens this notice itself as
      // well, and still a single one may be on the stack.
      game.Run(4.5 - seconds);
      ASSERT_EQ(game.Scenes(), "MainScene NotConnectWifi");
      game.Tap("CloseOffline");
      // That the settings open shows that nothing unseen is left to catch taps.
      game.Tap("Settings");
      EXPECT_TRUE(game.Shows("SettingsPanel"));
    }
  }
}

TEST(GameScreen, LeavesOnlyOnceWhenAButtonBeatsTheReplayAfterALoss) {
  for (const auto& [button, screen] :
       {std::pair{"LoseHomeButton", "MainScene"}, {"TryAgainButton", "GameScene"}}) {
    PlayedGame game;
    game.StartLevel(0);
    game.Tap("Trap");
    game.Run(1.5);
    game.Tap(button);
    // The button's change of screen runs from 1.5 s to 5.5 s after the loss. A replay starting at
    // 3 s as well would keep a loading screen up until 7 s, and this check comes at about 5.7 s.
    game.Run(4.2);
    EXPECT_EQ(game.Scenes(), screen);
  }
}

TEST(GameScreen, ALossSoundsFailedAndReplaysAfterThreeSecondsOnAScreenWithNoHintOpen) {
  PlayedGame game;
  game.StartLevel(0);
  game.sound->started.clear();
  game.Tap("Trap");
  EXPECT_THAT(game.sound->started, testing::Contains("audio/failed"));
  EXPECT_THAT(game.sound->started, testing::Not(testing::Contains("audio/wrong")));
  // The flag belongs to the service, not to the screen, so the reference stays good across the
  // reload and the new screen has to clear the flag.
  auto& hintFlag = Game::Scripts::Services::PlayerService::Instance()->IsOpenHint;
  hintFlag = true;  // as a hint left open when the level was lost
  game.Run(2.9);
  EXPECT_EQ(game.Scenes(), "GameScene");
  // With the two frames that the tap took, this is just past three seconds.
  game.Run(0.1);
  EXPECT_EQ(game.Scenes(), "GameScene Loading");
  game.Run(3);
  EXPECT_EQ(game.Scenes(), "Loading GameScene");
  EXPECT_FALSE(hintFlag);
  game.Run(1.5);
  game.Tap("Key");
  EXPECT_TRUE(game.Shows("WinPopup"));
}

TEST(GameScreen, VideoClosedEarlyGivesNothing) {
  for (const char* button : {"HintButton", "SkipButton"}) {
    PlayedGame game({.ads = true});
    game.StartLevel(0);
    game.Tap(button);
    // Tapped at once, not through SitThroughAd, which would wait until the reward is earned.
    game.Tap("CloseAd");
    game.Run(1);
    EXPECT_FALSE(game.Shows("HintPopup"));
    EXPECT_EQ(game.Scenes(), "GameScene");
  }
}

TEST(GameScreen, OfflineWithAdsShowsTheNoticeAndLetsTheSecondTryThrough) {
  PlayedGame game({.ads = true, .online = false});
  game.StartLevel(0);
  game.Tap("HomeButton");
  EXPECT_EQ(game.Scenes(), "GameScene NotConnectWifi");
  game.Run(0.5);
  game.Tap("CloseOffline");
  // The notice holds up the first try only; the second leaves without an ad.
  game.Tap("HomeButton");
  game.AwaitScreen();
  EXPECT_EQ(game.Scenes(), "MainScene");
  // Each permits no other error, but it also passes when there is none.
  EXPECT_THAT(game.TakeErrors(), testing::Each(testing::HasSubstr("failed to load an ad")));
}

TEST(GameScreen, HintWithoutAPopupLeavesTheLevelPlayable) {
  PlayedGame game;
  // This is the level whose hint has no text.
  game.StartLevel(1);
  game.Tap("HintButton");
  EXPECT_FALSE(game.Shows("HintPopup"));
  game.Tap("Key");
  EXPECT_TRUE(game.Shows("WinPopup"));
}

TEST(GameScreen, CountsOnAfterTheLastWinAndThenOffersThatLevelAgain) {
  // Half the usual frame rate halves the steps that the 210 s take.
  PlayedGame game({.frameRate = 30});
  game.StartLevel(3);
  game.Tap("Key");
  // The win popup already covers this button, so the tap must not leave the level.
  game.Tap("HomeButton");
  game.Run(210);
  EXPECT_EQ(game.TextOf("Timer"), "TIME : 0") << "the popup covers the bar before it is seen";
  EXPECT_FALSE(game.Shows("LosePopup"));
  game.Tap("NextButton");
  game.AwaitScreen();
  // The last catalogue entry has index 4, so its title reads 5 although its tile is the fourth.
  EXPECT_EQ(game.TextOf("LevelTitle"), "LEVEL : 5");
}

TEST(GameScreen, BannerHoldsThenFadesAndStartsOverForANewLine) {
  PlayedGame game;
  game.StartLevel(0);
  GameView& view = game.Get<GameView>("GameScreen");
  // A reference, so each check below reads the current value.
  const float& alpha = game.Get<CanvasGroup>("Notification").alpha;
  view.ShowNoti("Hint");
  game.Run(4);
  EXPECT_THAT(alpha, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
  view.ShowNoti("Next");
  game.Run(2.9);
  // An empty line changes nothing: the text before it stays, at full strength.
  view.ShowNoti("");
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(game.TextOf("Notification"), "Next");

  // Puts the key under the banner, so that the tap has to go through it.
  game["Key"].SetPosition(game["Notification"].Position() - Vec2(0, 0.5f));
  game.Tap("Key");
  EXPECT_TRUE(game.Shows("WinPopup")) << "taps pass through the banner";
  game.Run(3.2);
  EXPECT_EQ(alpha, 0);
}

TEST(GameScreen, LineSaidUnderTheLoadingScreenHoldsFromWhenItIsSeen) {
  PlayedGame game;
  game.AwaitScreen();
  game.Tap(game.Tile(0));
  game.Run(3.5);
  ASSERT_EQ(game.Scenes(), "Loading GameScene");
  game.Get<GameView>("GameScreen").ShowNoti("Who took my umbrella?");
  game.Run(1);
  ASSERT_EQ(game.Scenes(), "GameScene");
  // By now 3.3 s have passed since the line was said, but only about 2.8 s since the loading
  // screen went.
  game.Run(2.3);
  EXPECT_EQ(game.Get<CanvasGroup>("Notification").alpha, 1);
}

// The popup takes the pointer at once, but its card waits for the ending and for the last line to be read.
TEST(GameScreen, WinCardWaitsForTheEndingAndTheLastLine) {
  const std::string longLine = "Up it goes, and the whole town is waving from the harbour wall!";
  // The times are in seconds, and cardAt counts from the win.
  struct Case {
    std::string said;
    float ending;
    double cardAt;
  };
  const double reading = GameView::ReadingSeconds(ToLower(longLine));
  // Makes sure that the long line really needs longer. With equal reading times a fixed delay
  // could pass both cases.
  ASSERT_GT(reading, GameView::ReadingSeconds("Yes!") + 2);
  // A letter of the scripts that write a word in one or two of them counts as three.
  EXPECT_FLOAT_EQ(GameView::ReadingSeconds("猫が"), GameView::ReadingSeconds("abcdef"));
  // The card waits for the longer of the ending and the reading time, and for two seconds if there
  // is neither.
  for (const Case& c : {Case{"", 0, 2},
                        {"", 3.5f, 3.5},
                        {"Yes!", 0, GameView::ReadingSeconds("yes!")},
                        {longLine, 0, reading},
                        {longLine, 6.5f, 6.5}}) {
    SCOPED_TRACE(fmt::format("'{}', ending {}", c.said, c.ending));
    PlayedGame game;
    game.StartLevel(0);
    game.Get<BaseLevel>("Level").endingSeconds = c.ending;
    game.Get<GameView>("GameScreen").ShowNoti(c.said);
    game.Tap("Key");
    EXPECT_TRUE(game.Shows("WinPopup"));
    // Looks 0.15 s before and 0.15 s after the expected moment, which leaves room for the two
    // frames of the tap.
    game.Run(c.cardAt - 0.15);
    EXPECT_FALSE(game.Shows("WinCard"));
    game.Run(0.3);
    EXPECT_TRUE(game.Shows("WinCard"));
  }
}

TEST(GameScreen, LoseCardSaysWhy) {
  {
    PlayedGame game({.frameRate = 30});
    game.StartLevel(0);
    game.Run(201);
    ASSERT_TRUE(game.Shows("LoseCard"));
    EXPECT_EQ(game.TextOf("LoseReason"), "Time is up!");
  }
  // A line said before the player's last move is about something else.
  const std::string ouch = "Ouch, that flame is hot";
  for (const auto& [said, movesAfter, reason] : {std::tuple{ouch, false, ToLower(ouch)},
                                                 {ouch, true, "That was the wrong move!"},
                                                 {"", false, "That was the wrong move!"}}) {
    PlayedGame game;
    game.StartLevel(0);
    game.Get<GameView>("GameScreen").ShowNoti(said);
    if (movesAfter) game.Tap("Room");
    // Called directly, because a tap on the trap would itself be a move after the line.
    game.Get<BaseLevel>("Level").OnLose();
    game.Run(1);
    ASSERT_TRUE(game.Shows("LoseCard"));
    EXPECT_EQ(game.TextOf("LoseReason"), reason);
    // The line stands on the card now, and the banner no longer crosses the card's title.
    EXPECT_EQ(game.Get<CanvasGroup>("Notification").alpha, 0);
  }
}

// The reward comes half a second after the video's end: time enough for a quick player to press something
// else.
TEST(Menu, LateRewardDoesNoHarm) {
  // Closes the video just after its end, so the reward is earned but has not yet arrived at the
  // next tap.
  const auto closeVideoAtItsEnd = [](PlayedGame& game, const char* button) {
    game.Run(0.5);
    game.Tap(button);
    game.Run(5.05);
    game.Tap("CloseAd");
  };
  PlayedGame game({.ads = true});
  game.AwaitScreen();
  game.Tap("Gift");
  closeVideoAtItsEnd(game, "Receive");
  // The popup is gone when its reward comes, and the menu must remain as it was.
  game.Tap("CloseGift");
  game.Run(22);  // until videos are offered again
  EXPECT_EQ(game.Scenes(), "MainScene");

  game.Tap(game.Tile(1));
  closeVideoAtItsEnd(game, "Unlock");
  // Pressed again before the reward of the first press. One loading screen and one newly opened
  // level may come of both.
  game.Tap("Unlock");
  game.Run(1);
  EXPECT_EQ(game.Scenes(), "MainScene Loading");
  EXPECT_EQ(game.preferences->GetString("lat"), "True~True~False~False~False") << "the level that starts";
}

TEST(Menu, PrivacyButtonShowsOnlyWithALink) {
  for (const std::string link : {"", "muddles.example/privacy"}) {
    PlayedGame game;
    // Written after the entry scene's first frame, which is early enough because the policy is
    // read later.
    game.content.files["config/policy.yaml"] = fmt::format("_privacyPolicyLink: '{}'", link);
    game.AwaitScreen();
    game.Tap("Settings");
    EXPECT_EQ(game.Shows("Privacy"), !link.empty());
  }
}

TEST(Menu, LastLanguageCanBeChosenAboveTheAdBanner) {
  PlayedGame game({.ads = true});
  game.AwaitScreen();
  game.Tap("Settings");
  game.Run(0.5);
  game.Tap("Languages");
  game.hand.finger.Swipe(game.hand.OnScreen("Italian"), {0, 500});
  // The list has to come to rest, since the next tap aims at the place where the entry is then.
  game.Run(3);
  game.Tap("Korean");
  EXPECT_EQ(game.TextOf("Languages"), "Korean");
}

TEST(Menu, StoredLanguageOutsideTheTwelveShowsAsEnglish) {
  // Valid numbers run from 0 to 11, so 12 is the first one beyond them.
  for (const int stored : {-3, 12, 99}) {
    Surroundings device;
    device.preferences->SetInt("Language", stored);
    PlayedGame game({}, device);
    game.AwaitScreen();
    game.Tap("Settings");
    game.Run(0.5);
    EXPECT_EQ(game.TextOf("Languages"), "English");
    // Choosing a language must still work from such a start.
    game.Tap("Languages");
    game.Tap("French");
    EXPECT_EQ(game.TextOf("LanguageLabel"), "Langue");
  }
}

// Calls `look` on the menu and on the game screen, each with all its popups open.
void VisitEveryScreen(PlayedGame& game, const std::function<void()>& look) {
  game.AwaitScreen();
  for (const char* panel : {"SettingsPanel", "UnlockPanel"}) game[panel].SetActive(true);
  for (const char* popup : {Constants::GiftScene, Constants::UnlockAll, Constants::NotConnectScene}) {
    PopupHelpers::Show(popup);
  }
  game.Run(0.5);
  look();
  // Closes from the top down, as the notice was opened last and lies over the others.
  for (const char* close : {"CloseOffline", "CloseUnlockAll", "CloseGift", "CloseSettings"}) game.Tap(close);
  game.Tap(game.Tile(0));
  game.AwaitScreen();
  // Switched on directly, without a hint, a win or a loss being played.
  for (const char* popup : {"HintPopup", "WinPopup", "LosePopup"}) game[popup].SetActive(true);
  game.Run(1.5);
  look();
}

TEST(Layout, EveryLabelFitsInEveryLanguage) {
  for (int language = 0; language < 12; ++language) {
    // A new device for each round, so that nothing but the language is stored on it.
    Surroundings device;
    device.preferences->SetInt("Language", language);
    PlayedGame game({.frameRate = 30}, device);
    VisitEveryScreen(game, [] {
      for (Text* label : FindComponents<Text>()) {
        // A label fails if its text is too large for its box or if the font lacks one of its
        // letters.
        const TextFit fit = label->Fit();
        EXPECT_FALSE(fit.overflowed || fit.missingGlyph) << label->text;
      }
    });
  }
}

TEST(Layout, ButtonsStayClearOfEdgesCutoutAndAdBanner) {
  for (const float height : {960.f, 1080.f, 1260.f}) {
    // The cutout takes 200 by 50 from the upper left corner. The size is set before the game
    // starts, so its screens are laid out for it.
    Screen::Resize({540, height}, {Box{{0, height - 50}, {200, height}}});
    PlayedGame game({.ads = true, .frameRate = 30});
    VisitEveryScreen(game, [&] {
      Box safe = Screen::SafeArea();
      const Object& banner = game["AdStrip"];
      // The safe area does not account for the ad banner, so its lower edge is raised to the
      // banner's upper one.
      safe.min.y = Camera::WorldToScreen(banner.WorldTransform() * Rect::AreaOf(banner).max).y;
      for (const Button* button : FindComponents<Button>()) {
        const Box area = button->GetObject().WorldTransform() * Rect::AreaOf(button->GetObject());
        // Both are upright boxes, so two opposite corners inside mean that the whole button is
        // inside.
        EXPECT_TRUE(safe.Contains(Camera::WorldToScreen(area.min)) &&
                    safe.Contains(Camera::WorldToScreen(area.max)))
            << button->GetObject().Path() << " at a height of " << height;
      }
    });
  }
  // The screen is shared with the tests that run after this one.
  Screen::Resize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace Testing

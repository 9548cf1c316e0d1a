#include "game/flow/game/game_view.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/localization/language_manager.h"

namespace Game::Scripts::SceneController::Game {
namespace {

constexpr float kBannerHold = 3;
constexpr float kBannerFade = 3;

// The cards of the popups come no sooner than this after the level's end, so that its last picture is seen.
// A loss replays 3 s after it happens, which leaves the rest of that for reading the card.
constexpr double kWinCardDelay = 2, kLoseCardDelay = 0.5;
constexpr float kCardCoverFade = 0.3f;
// Reading a line: a moment to look up, then so long a letter. A stranger looks up every few seconds, not at
// once, and the ending is what the level was played for. A letter of the scripts that write a word in
// one or two of them counts as three.
constexpr float kGlance = 1.8f, kPerLetter = 0.06f, kLongestRead = kBannerHold + kBannerFade;
constexpr unsigned kFirstIdeographic = 0x2E80;  // CJK radicals, then kana, ideographs and Hangul
constexpr float kIdeographWeight = 3;
// A line this fresh at a loss is taken to say why.
constexpr double kFreshLine = kBannerHold + kBannerFade;

constexpr Ticks kNever = std::numeric_limits<Ticks>::max();

std::string Translate(const std::string& key) {
  return Localization::LanguageManager::Instance()->GetMeaning(key);
}

}  // namespace

void GameView::Describe(Schema<GameView>& schema) {
  schema.Field("textCurrentLevel", &GameView::textCurrentLevel);
  schema.Field("textCurrentLevelDetails", &GameView::textCurrentLevelDetails);
  schema.Field("textTimer", &GameView::textTimer);
  schema.Field("progress", &GameView::progress);
  schema.Field("progressText", &GameView::progressText);
  schema.Field("iconWin", &GameView::iconWin);
  schema.Field("winPopup", &GameView::winPopup);
  schema.Field("losePopup", &GameView::losePopup);
  schema.Field("notiGroup", &GameView::notiGroup);
  schema.Field("notiText", &GameView::notiText);
  schema.Field("hintPopup", &GameView::hintPopup);
  schema.Field("hintText", &GameView::hintText);
  schema.Field("weightGO", &GameView::weightGO);
  schema.Field("weightText", &GameView::weightText);
  schema.Field("winCard", &GameView::winCard);
  schema.Field("loseCard", &GameView::loseCard);
  schema.Field("loseReason", &GameView::loseReason);
}

float GameView::ReadingSeconds(std::string_view line) {
  float letters = 0;
  for (const char32_t point : CodePoints(line)) letters += point >= kFirstIdeographic ? kIdeographWeight : 1;
  return std::min(kGlance + kPerLetter * letters, kLongestRead);
}

void GameView::OnCreate() {
  notiGroup->alpha = 0;
  for (Ref<Object> popup : {hintPopup, winPopup, losePopup}) popup->SetActive(false);
}

void GameView::OnFrame() {
  if (Pointer().wasReleased) lastMoveAt = Time::Now();
}

void GameView::SetUpGameView(const Data::LevelData& level, int secondsLeft) {
  _time = ToUpper(Translate("TIME"));
  textCurrentLevel->text = fmt::format("{} : {}", ToUpper(Translate("LEVEL")), level.Index() + 1);
  textCurrentLevelDetails->text = Translate(level.GameDetails());
  CountdownTime(secondsLeft);
  // Known now, so that its picture is made with the level's rather than in the frame of the win.
  iconWin->picture = level.Icon();
}

void GameView::CountdownTime(int secondsLeft) {
  textTimer->text = fmt::format("{} : {}", _time, secondsLeft);
}

void GameView::SetProgress(int done, int total) { progressText->text = fmt::format("{}/{}", done, total); }

void GameView::ShowWeight(int weight) {
  weightText->text = fmt::format("{}kg", weight);
  weightGO->SetActive(true);
}

void GameView::ShowNoti(const std::string& key) {
  if (key.empty()) return;
  notiText->text = Translate(key);
  Tween::Kill(*notiGroup);
  notiGroup->alpha = 1;
  if (isInView) {
    HoldBanner();
  } else {
    lineReadBy = kNever;
  }
}

void GameView::ComeIntoView() {
  if (std::exchange(isInView, true) || lineReadBy != kNever) return;
  HoldBanner();
}

void GameView::HoldBanner() {
  lineShownAt = Time::Now();
  lineReadBy = lineShownAt + ToTicks(ReadingSeconds(notiText->text));
  FadeBanner(1, kBannerHold).OnComplete(Bind(this, [this] { FadeBanner(0, kBannerFade); }));
}

Tween GameView::FadeBanner(float alpha, float seconds) {
  return Tween::Field(*notiGroup, notiGroup->alpha, alpha, seconds);
}

void GameView::ShowHint(const std::string& key) {
  if (key.empty()) return;
  hintPopup->SetActive(true);
  hintText->text = Translate(key);
}

void GameView::OpenWin(const Picture& icon, float endingSeconds) {
  iconWin->picture = icon;
  winPopup->SetActive(true);
  const double delay = std::max<double>(kWinCardDelay, endingSeconds);
  StartRoutine(Reveal(winPopup, winCard, Time::Now() + ToTicks(delay), true));
}

void GameView::OpenLose(const std::string& reason) {
  // A line said before the player's last move is about an earlier step.
  const bool saidWhy = lineShownAt > 0 && lineShownAt >= lastMoveAt && lineReadBy != kNever &&
                       Time::Now() - lineShownAt <= ToTicks(kFreshLine);
  if (!reason.empty()) {
    loseReason->text = Translate(reason);
  } else if (saidWhy) {
    loseReason->text = notiText->text;
  } else {
    loseReason->text = Translate("That was the wrong move!");
  }
  losePopup->SetActive(true);
  // The reason is on the card, so the banner need not be waited for.
  StartRoutine(Reveal(losePopup, loseCard, Time::Now() + ToTicks(kLoseCardDelay), false));
}

Routine GameView::Reveal(Ref<Object> popup, Ref<Object> card, Ticks notBefore, bool waitsForLine) {
  co_await Until([this, notBefore, waitsForLine] {
    return Time::Now() >= std::max(notBefore, waitsForLine ? lineReadBy : 0);
  });
  popup->Get<Animator>().Play("now");
  card->SetActive(true);
  // Its line has been read, or stands on the card: the banner would only cross the card's title.
  Tween::Kill(*notiGroup);
  FadeBanner(0, kCardCoverFade);
}

}  // namespace Game::Scripts::SceneController::Game

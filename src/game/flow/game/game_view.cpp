#include "game/flow/game/game_view.h"

#include "engine/core/unicode.h"
#include "engine/scene/schema.h"
#include "game/localization/language_manager.h"

namespace Game::Scripts::SceneController::Game {
namespace {

constexpr float kBannerHold = 3;
constexpr float kBannerFade = 3;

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
}

void GameView::OnCreate() {
  notiGroup->alpha = 0;
  for (Ref<Object> popup : {hintPopup, winPopup, losePopup}) popup->SetActive(false);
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

void GameView::OpenWin(const Picture& icon) {
  iconWin->picture = icon;
  winPopup->SetActive(true);
}

}  // namespace Game::Scripts::SceneController::Game

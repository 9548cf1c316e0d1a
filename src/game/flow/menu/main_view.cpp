#include "game/flow/menu/main_view.h"

#include "engine/platform/platform.h"
#include "engine/scene/schema.h"
#include "game/localization/language_manager.h"

namespace Halcyra::Scripts::SceneController::Main {

void MainView::Describe(Schema<MainView>& schema) {
  schema.Field("topPanel", &MainView::topPanel);
  schema.Field("scrollView", &MainView::scrollView);
  schema.Field("canvas", &MainView::canvas);
  schema.Field("unlockLevel", &MainView::unlockLevel);
  schema.Field("image", &MainView::image);
  schema.Field("settings", &MainView::settings);
  schema.Field("lang", &MainView::lang);
  schema.Field("on", &MainView::on);
  schema.Field("off", &MainView::off);
  schema.Action("OnChangeLanguage", &MainView::OnChangeLanguage);
}

void MainView::CloseAll() {
  unlockLevel->SetActive(false);
  settings->SetActive(false);
}

void MainView::OpenUnlock(const Picture& icon) {
  unlockLevel->SetActive(true);
  image->picture = icon;
}

void MainView::OpenSetting(bool isMusicOn, bool isSoundOn) {
  settings->SetActive(true);
  LANGS
  Music(isMusicOn);
  Sound(isSoundOn);
}

void MainView::ShowSwitch(size_t index, bool isOn) {
  on.at(index)->SetActive(isOn);
  off.at(index)->SetActive(!isOn);
}

void MainView::OnChangeLanguage(int index) { Localization::LanguageManager::Instance()->ChangeLang(index); }

void MainView::AvoidCutouts(const Box& safeArea) {
  CUTOUTS
}

}  // namespace Halcyra::Scripts::SceneController::Main

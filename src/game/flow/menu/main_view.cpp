/*
 * Shows and hides the menu's panels and fits its bars to the screen. It keeps no settings of its
 * own: the controller passes in which sounds are on, and the language list is filled anew from the
 * stored preference whenever the settings open.
 */
#include "game/flow/menu/main_view.h"

#include "engine/graphics/screen.h"
#include "engine/platform/platform.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_list.h"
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
  // A second opening still has the handler of the first. It is taken off while the list is
  // refilled, so that nothing done here can pass for the player's choice.
  lang->OnSelected = nullptr;
  lang->options.clear();
  for (const auto& [name, language] : NamesOf(Languages{})) lang->options.emplace_back(name);
  const int stored = Prefs().GetInt(Localization::LanguageManager::kLanguageKey);
  // An index past the end falls back to the first option: with five options, a stored 5 selects 0.
  lang->Select(stored < std::ssize(lang->options) ? stored : 0);
  lang->OnSelected = Bind(this, &MainView::OnChangeLanguage);
  Music(isMusicOn);
  Sound(isSoundOn);
}

void MainView::ShowSwitch(size_t index, bool isOn) {
  // Both lists need an entry for each switch, as at() throws on a missing one.
  on.at(index)->SetActive(isOn);
  off.at(index)->SetActive(!isOn);
}

void MainView::OnChangeLanguage(int index) { Localization::LanguageManager::Instance()->ChangeLang(index); }

void MainView::AvoidCutouts(const Box& safeArea) {
  // Screen pixels become canvas units: 120 pixels of 2400 on a canvas 1920 high give 96. The panel
  // grows by that much and the list's top edge drops by the same. The depth is added to the
  // present sizes, so a second call would add it again.
  const Vec2 depth(0, safeArea.min.y * canvas->Size().y / Screen::Size().y);
  topPanel->SetSizeDelta(topPanel->SizeDelta() + depth);
  scrollView->SetOffsetMax(scrollView->OffsetMax() - depth);
}

void MainView::Reveal(const Object& tile) { scrollView->GetObject().Get<ScrollList>().Reveal(tile); }

}  // namespace Halcyra::Scripts::SceneController::Main

/*
 * Builds the list of tiles from the catalogue and the player's unlock flags, then turns presses
 * into scene changes. A press records its catalogue index in currentLevel, and either leaves for
 * the game or opens the offer, from which GoOn unlocks that same index. OnCreate has to fetch the
 * services before SpawnLevel uses them, and OnFirstFrame counts on the tiles being there.
 * PlayCurrentLevel puts the index into the parameter bag, where ShowLastPlayed looks for it on the
 * next visit.
 */
#include "game/flow/menu/main_controller.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "game/ads/ads_manager.h"
#include "game/flow/click_sound.h"
#include "game/flow/constants.h"
#include "game/flow/popup_helpers.h"
#include "game/flow/popup_parameter.h"

namespace Halcyra::Scripts::SceneController::Main {
namespace {

using Corvel::Audio::AudioName;
using Corvel::Audio::AudioType;
using Utilities::PopupHelpers;

// The callback goes into the shared bag before the scene is asked for, so that it is there when
// the popup looks. It replaces the QuitOption left by an earlier popup.
void ShowPopup(const char* scenePath, Callback<> onClose) {
  PlayClick();
  PopupHelpers::PassParamPopup().AddAction(Utilities::ActionType::QuitOption, std::move(onClose));
  PopupHelpers::Show(scenePath);
}

}  // namespace

void MainController::Describe(Schema<MainController>& schema) {
  schema.Field("view", &MainController::view);
  schema.Field("levelPrefab", &MainController::levelPrefab);
  schema.Field("comingSoon", &MainController::comingSoon);
  schema.Field("parentLevel", &MainController::parentLevel);
  schema.Field("unlockAllBtn", &MainController::unlockAllBtn);
  schema.Field("notiGift", &MainController::notiGift);
  schema.Action("GoOn", &MainController::GoOn);
  schema.Action("OpenSetting", &MainController::OpenSetting);
  schema.Action("CloseUnlock", &MainController::CloseUnlock);
  schema.Action("Sound", &MainController::Sound);
  schema.Action("Music", &MainController::Music);
  schema.Action("OpenUnlockALlLevel", &MainController::OpenUnlockALlLevel);
  schema.Action("Gift", &MainController::Gift);
}

void MainController::OnCreate() {
  audioManager = Corvel::Audio::AudioManager::Instance();
  resourceService = Game::Scripts::Services::ResourceService::Instance();
  playerService = Game::Scripts::Services::PlayerService::Instance();
  SpawnLevel();
  view->CloseAll();
}

void MainController::OnFirstFrame() {
  RefreshGiftMark();
  audioManager->PlayMusic(AudioName::BGM_Menu);
  view->AvoidCutouts(SafeArea());
  RefreshUnlockAllButton();
  ShowLastPlayed();
}

// Back from a level, the list opens where the player left it rather than at its top.
void MainController::ShowLastPlayed() {
  // With nothing stored this is 0, so a first visit looks for the tile of catalogue index 0.
  const int last = PopupHelpers::PassParamPopup().GetObject<int>(Constants::LevelKey);
  const auto tile = std::ranges::find_if(
      listLevelDisplay, [last](Ref<LevelDisplay> display) { return display->Level() == last; });
  // A level can be without a tile, as SpawnLevel passes over inactive entries.
  if (tile == listLevelDisplay.end()) return;
  // The tiles are new, so the grid is laid out now: Reveal needs to know where the tile stands.
  parentLevel->Get<Grid>().Arrange();
  view->Reveal((*tile)->GetObject());
}

void MainController::SpawnLevel() {
  const auto& catalogue = resourceService->Catalogue();
  // Has to precede the loop, where ListLevelActive.at(index) throws if the list is too short for
  // the index.
  playerService->InitLevel(catalogue.GetLevelCount());
  for (int index = 0; index < catalogue.GetLevelCount(); ++index) {
    const auto* entry = catalogue.GetLevelByIndex(index);
    if (!entry || !entry->IsActive()) continue;
    auto& display = SpawnTile(levelPrefab).Get<LevelDisplay>();
    // The list's size before the push is the tile's position. If entry 1 is inactive, entry 2 gets
    // position 1, yet still reports 2 when pressed.
    display.Initialized(index, static_cast<int>(listLevelDisplay.size()), entry->Icon(),
                        !playerService->ListLevelActive.at(index), Bind(this, &MainController::ClickLevel));
    listLevelDisplay.push_back(display);
  }
  // Spawned after the levels and kept out of listLevelDisplay, so neither the unlocking nor the
  // search for the last level meets it.
  SpawnTile(comingSoon);
}

Object& MainController::SpawnTile(const Template& tile) {
  Object& spawned = Pool::Spawn(tile);
  spawned.SetParent(&*parentLevel);
  spawned.localScale = Vec2(1);
  return spawned;
}

void MainController::ClickLevel(int index) {
  PlayClick();
  // Recorded for a locked level too, since GoOn has no other way to know which one was offered.
  currentLevel = index;
  if (playerService->ListLevelActive.at(index)) {
    PlayCurrentLevel();
  } else {
    view->OpenUnlock(resourceService->Catalogue().GetLevelByIndex(index)->Icon());
  }
}

void MainController::GoOn() {
  // Nothing is unlocked until the callback runs. It reads currentLevel at that moment, not when
  // the ad was asked for.
  AdsManager::Instance()->ShowRewardedAd(Bind(this, [this] {
    PlayClick();
    playerService->UnlockLevel(currentLevel);
    StartLevel();
  }));
}

void MainController::StartLevel() {
  PlayClick();
  PlayCurrentLevel();
}

void MainController::PlayCurrentLevel() {
  // Tested before the bag is written, so that a late call cannot change LevelKey under the
  // transition already under way.
  if (std::exchange(isLeaving, true)) return;
  PopupHelpers::PassParamPopup().SaveObject(Constants::LevelKey, currentLevel);
  PopupHelpers::LoadSceneWithLoaidng(Constants::GameScene, GetObject().GetScene());
}

void MainController::OpenSetting() {
  PlayClick();
  view->OpenSetting(!audioManager->IsMuteAudio(AudioType::BGM), !audioManager->IsMuteAudio(AudioType::SFX));
}

void MainController::CloseUnlock() {
  PlayClick();
  view->CloseAll();
}

void MainController::Sound() {
  // The manager is switched first, and the view then shows the state read back from it, so the two
  // cannot drift apart.
  audioManager->Sound();
  PlayClick();
  view->Sound(!audioManager->IsMuteAudio(AudioType::SFX));
}

void MainController::Music() {
  audioManager->Music();
  PlayClick();
  const bool isOn = !audioManager->IsMuteAudio(AudioType::BGM);
  view->Music(isOn);
  if (isOn) {
    audioManager->PlayMusic(AudioName::BGM_Menu);
  } else {
    audioManager->StopMusic(AudioName::BGM_Menu);
  }
}

void MainController::OpenUnlockALlLevel() {
  ShowPopup(Constants::UnlockAll, Bind(this, [this] {
              // The popup can close without the unlock, so the service is asked first. The tiles
              // took their locks from the flags when they were spawned and do not follow later
              // changes by themselves.
              if (playerService->IsUnlockAllLevel()) {
                for (Ref<LevelDisplay> display : listLevelDisplay) display->Unlock();
              }
              RefreshUnlockAllButton();
            }));
}

void MainController::Gift() { ShowPopup(Constants::GiftScene, Bind(this, &MainController::RefreshGiftMark)); }

void MainController::RefreshGiftMark() { notiGift->SetActive(playerService->GetDay() >= 1); }

void MainController::RefreshUnlockAllButton() { unlockAllBtn->SetActive(!playerService->IsUnlockAllLevel()); }

Box MainController::SafeArea() {
  const Box area = Screen::SafeArea();
  if (area.min.y != 0) return area;
  // Takes the lower of the area's top edge and the cutouts' bottom edges. On a screen 2400 high,
  // with an area from 0 to 2300 and a cutout starting at 2280, that is 2280. The box is then moved
  // up by 120, so its min.y is 120 and its max.y 2420, beyond the screen: it serves as a depth for
  // AvoidCutouts, not as a place to draw in.
  float lowestEdge = area.Size().y;
  for (const Box& cutout : Cutouts()) lowestEdge = std::min(lowestEdge, cutout.min.y);
  const Vec2 lift(0, Screen::Size().y - lowestEdge);
  return {area.min + lift, area.max + lift};
}

const std::vector<Box>& MainController::Cutouts() { return Screen::Cutouts(); }

}  // namespace Halcyra::Scripts::SceneController::Main

// Runs the main menu: builds the list of levels anew on every visit, and answers the menu's buttons.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/audio/audio_manager.h"
#include "game/flow/menu/level_display.h"
#include "game/flow/menu/main_view.h"
#include "game/services/player_service.h"
#include "game/services/resource_service.h"

namespace Halcyra::Scripts::SceneController::Main {

class MainController : public Component {
 public:
  static void Describe(Schema<MainController>& schema);

  // Plays an unlocked level; for a locked one, offers the video that GoOn shows.
  void ClickLevel(int index);
  void GoOn();
  void StartLevel();

  void OpenSetting();
  // Closes either panel.
  void CloseUnlock();
  void Sound();
  void Music();

  void OpenUnlockALlLevel();
  void Gift();

  // The screen's safe area, but where it reaches the bottom its y is the depth of what covers the top.
  static Box SafeArea();
  static const std::vector<Box>& Cutouts();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SpawnLevel();
  void ShowLastPlayed();
  Object& SpawnTile(const Template& tile);
  void PlayCurrentLevel();
  void RefreshGiftMark();
  void RefreshUnlockAllButton();

  Ref<MainView> view;
  Template levelPrefab;
  Template comingSoon;
  Ref<Object> parentLevel;
  Ref<Object> unlockAllBtn;
  Ref<Object> notiGift;

  Ref<::Game::Scripts::Services::ResourceService> resourceService;
  Ref<Corvel::Audio::AudioManager> audioManager;
  Ref<::Game::Scripts::Services::PlayerService> playerService;
  int currentLevel = 0;  // the catalogue index of the tile last pressed
  std::vector<Ref<LevelDisplay>> listLevelDisplay;
  bool isLeaving = false;  // a video's reward comes late, and must not start a second transition
};

}  // namespace Halcyra::Scripts::SceneController::Main

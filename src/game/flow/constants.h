// The paths of the game's scenes, and the names under which they find what they share.
#pragma once

#include <array>

struct Constants {
  static constexpr const char* EntryScene = "_Game/Scenes/Entry";
  static constexpr const char* LoadingScene = "_Game/Scenes/Loading";
  static constexpr const char* MainScene = "_Game/Scenes/MainScene";
  static constexpr const char* GameScene = "_Game/Scenes/GameScene";
  static constexpr const char* NotConnectScene = "_Game/Scenes/NotConnectWifi";
  static constexpr const char* GiftScene = "_Game/Scenes/Gift";
  static constexpr const char* UnlockAll = "_Game/Scenes/UnlockAll";
  // Every scene above: the game cannot go on without any of them.
  static constexpr std::array<const char*, 7> FlowScenes = {
      EntryScene, LoadingScene, MainScene, GameScene, NotConnectScene, GiftScene, UnlockAll};

  // The tag of the parameter bag's object, and the bag's key for the catalogue index of the level to play.
  static constexpr const char* ParamsTag = "Params";
  static constexpr const char* LevelKey = "levelIndex";

  static constexpr const char* FormatDateTime = "dd/MM/yyyy HH:mm:ss";
};

// The menu's bars and its two panels: the offer to unlock a level, and the settings.
#pragma once

#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Main {

class MainView : public Component {
 public:
  static void Describe(Schema<MainView>& schema);

  void CloseAll();
  void OpenUnlock(const Picture& icon);
  void OpenSetting(bool isMusicOn, bool isSoundOn);
  void Music(bool isOn) { ShowSwitch(0, isOn); }
  void Sound(bool isOn) { ShowSwitch(1, isOn); }
  void OnChangeLanguage(int index);
  // Makes room at the top: as many screen pixels as the y of `safeArea`.
  void AvoidCutouts(const Box& safeArea);
  // Scrolls the list so that a tile of it stands as near to the middle as the list allows.
  void Reveal(const Object& tile);

 private:
  void ShowSwitch(size_t index, bool isOn);

  Ref<Rect> topPanel;
  Ref<Rect> scrollView;
  Ref<Rect> canvas;
  Ref<Object> unlockLevel;
  Ref<Image> image;
  Ref<Object> settings;
  Ref<Dropdown> lang;
  // The two looks of the switches: music first, then sound effects.
  std::vector<Ref<Object>> on;
  std::vector<Ref<Object>> off;
};

}  // namespace Halcyra::Scripts::SceneController::Main

// Navigation. Scenes are stacked as they are opened, and only the interface of the top one takes input.
// Loading and unloading happen at the start of the next frame.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/prelude.h"

namespace Parameters {
class PopupParameter;
}

namespace Utilities {

class PopupHelpers {
 public:
  // Opens a scene on top. One that is opened during a transition stays above the screen that arrives.
  static void Show(std::string path);
  // Each hands the input back to what is then on top. Without an argument it closes the active scene.
  static void Close(Scene& scene);
  static void Close(std::string_view sceneName);
  static void Close();

  // Without an argument, the top scene.
  static void SetSceneActive(Scene& scene);
  static void SetSceneActive();
  static void SetEventSystem(Scene&, bool) {}

  // Replaces the screen `from` behind the loading screen: the swap comes after 3 s, input returns after 4 s.
  static void LoadSceneWithLoaidng(std::string path, Scene& from);

  // The run's one parameter bag, made on first use.
  static Parameters::PopupParameter& PassParamPopup();
};

}  // namespace Utilities

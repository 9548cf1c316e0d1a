#include "app/game_window.h"

#include "engine/scene/scene_stack.h"
#include "game/flow/constants.h"
#include "game/game_types.h"

namespace App {

using namespace Engine;

// Opens the window, starts the runtime and then loads the entry scene. The draw callback uses
// window and renderer, so both are declared before the runtime and outlive it.
GameWindow::GameWindow(const Settings& settings)
    : window("Muddles", settings.size),
      runtime({.addTypes = Game::AddGameTypes,
               .seed = settings.seed,
               .draw =
                   [this, afterShow = settings.afterShow] {
                     window.Show(renderer.RecordWhenChanged());
                     if (afterShow) afterShow();
                   },
               .platform = Platform::OfThisMachine(settings.dataFolder)}) {
  // Set before the load, so that the entry scene finds the options in place.
  Game::LaunchOptions::Current() = settings.launch;
  SceneStack::Current().LoadNow(Constants::EntryScene);
}

}  // namespace App

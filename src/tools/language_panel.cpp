/*
 * Opens a window on the language test scene and plays it until the loop returns.
 */
#include "tools/language_panel.h"

#include "app/loop.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_stack.h"
#include "game/game_types.h"

namespace Tools {

using namespace Engine;

int LanguageTest(CommandLine& line) {
  if (!line.Parse()) return 0;
  Window window("Muddles: language test", Screen::kDefaultSize);
  Renderer renderer(Pace::Live);
  // The drawing function refers to window and renderer, so both are declared before the runtime
  // and outlive it.
  Runtime runtime({.addTypes = Game::AddGameTypes, .draw = [&] { window.Show(renderer.Record()); }});
  SceneStack::Current().LoadNow("LanguageTest");
  App::Play(runtime, window);
  return 0;
}

}  // namespace Tools

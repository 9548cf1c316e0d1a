/*
 * Runs the game without a window on a scene that writes the texts, for a single step of no length,
 * and turns the outcome into an exit status.
 */
#include "tools/export_texts.h"

#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/scene/scene_stack.h"
#include "game/game_types.h"
#include "game/localization/get_and_write_all_string.h"

namespace Tools {

int ExportTexts(CommandLine& line) {
  std::string dataFolder = UserDataFolder("muddles");
  line.FolderOption("--data-dir", dataFolder, "Where All_Strings.txt and GameDetails.txt are written");
  if (!line.Parse()) return 0;
  if (dataFolder.empty()) throw std::runtime_error("--data-dir must name a folder");

  Runtime runtime({.addTypes = Game::AddGameTypes, .platform = {.dataFolder = dataFolder}});
  SceneStack::Current().LoadNow("ExportTexts");
  Log::SetVerbose(true);  // the log tells where the files are
  runtime.Step(0);
  Log::SetVerbose(false);
  // at(0) throws if the scene holds no such component, rather than reading past the end.
  return FindComponents<GetAndWriteAllString>().at(0)->HasWritten() ? 0 : 1;
}

}  // namespace Tools

/*
 * Builds and wakes the prefab of each catalogue level, then sweeps the world for goal components
 * and collects their texts by goal kind. The sweep must come after the loop over the levels,
 * because it finds goals only among components that exist by then. Descriptions come straight from
 * the catalogue entries and need no built level.
 */
#include "game/localization/get_and_write_all_string.h"

#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/schema.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drag_and_drop_ui.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"
#include "game/gameplay/goals/rotate_object_by_degree.h"
#include "game/gameplay/goals/wipe_action.h"

namespace {

using namespace GameCore;

// Takes pointers to members, so that one loop serves goals with different text fields. Empty texts
// are skipped, while repeated ones are kept.
template <class Kind>
void AppendTexts(std::string& lines, std::initializer_list<std::string Kind::*> fields) {
  for (const Kind* goal : FindComponents<Kind>()) {
    for (const auto field : fields) {
      if (!(goal->*field).empty()) lines += goal->*field + '\n';
    }
  }
}

std::string GoalTexts() {
  std::string lines;
  // A pointer to a member of the base Goal converts to one of the derived kind, so inherited and
  // own fields can share a list.
  AppendTexts<Click>(lines, {&Goal::noti, &Goal::hint});
  AppendTexts<DragAndDrop>(lines, {&DragGoal::dropZoneName, &Goal::noti, &Goal::hint});
  AppendTexts<DragAndDropUI>(lines, {&DragGoal::dropZoneName, &Goal::noti, &Goal::hint});
  AppendTexts<DropArea>(lines, {&Goal::noti, &DropArea::noti1, &Goal::hint});
  AppendTexts<DropAreaChangeSkin>(lines, {&Goal::noti, &Goal::hint});
  AppendTexts<RotateObjectByDegree>(lines, {&Goal::noti, &Goal::hint});
  AppendTexts<WipeAction>(lines, {&WipeAction::objectWipe, &Goal::noti, &Goal::hint});
  return lines;
}

void Save(const char* name, const std::string& text) {
  const std::string path = Platform::Current().dataFolder + name;
  WriteFileAtomically(path, text);
  Log::Info("File saved at: {}", path);
}

}  // namespace

void GetAndWriteAllString::Describe(Schema<GetAndWriteAllString>& schema) {
  schema.Field("gameLevelData", &GetAndWriteAllString::gameLevelData);
}

void GetAndWriteAllString::OnValidate(Validation& validation) const {
  validation.Require(gameLevelData != nullptr, "gameLevelData must name the level catalogue");
}

void GetAndWriteAllString::OnFirstFrame() {
  std::string details;
  for (const auto& level : gameLevelData->LevelDatas()) {
    level.PrefabData().Build().Wake();
    details += level.GameDetails() + '\n';
  }
  Save("/All_Strings.txt", GoalTexts());
  Save("/GameDetails.txt", details);
  // Reached only when both saves have returned, so an exception on the way leaves it false.
  hasWritten_ = true;
}

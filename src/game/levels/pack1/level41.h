// A level that its scene plays alone: event lists call OnWin and OnLose, and Say for any line. It has no
// hint. The lists are for the author's own overview; nothing depends on them.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"

class Level41 final : public GameCore::BaseLevel {
 public:
  static void Describe(Schema<Level41>& schema);

 private:
  GameCore::List<GameCore::DragAndDrop> lstDragAndDrop;
  GameCore::List<GameCore::DropArea> dropAreas;
  GameCore::List<Skeleton> skeletons;
  std::vector<std::string> lstNoti;
};

/*
 * Counts right answers in both counters and wrong ones in `countAnswer` alone, and gives no
 * verdict until `num` have come in: with the default of 9, eight right and one wrong lose.
 */
#include "game/levels/pack1/level21.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void Level21::Describe(Schema<Level21>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("dragAndDrops", &Level21::dragAndDrops);
  schema.Field("dropAreas", &Level21::dropAreas);
  schema.Field("num", &Level21::num);
  schema.Action("Right", &Level21::Right);
  schema.Action("Wrong", &Level21::Wrong);
}

void Level21::Right() {
  ++countRight;
  ++countAnswer;
  CheckWin();
}

void Level21::Wrong() {
  ++countAnswer;
  CheckWin();
}

void Level21::CheckWin() {
  if (countAnswer >= num) countRight < num ? OnLose() : OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels

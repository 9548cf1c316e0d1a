/*
 * Binds the level's lists to their scene fields and registers no action of its own.
 */
#include "game/levels/pack1/level41.h"

#include "engine/scene/schema.h"

void Level41::Describe(Schema<Level41>& schema) {
  schema.Base<BaseLevel>();
  schema.Field("lstDragAndDrop", &Level41::lstDragAndDrop);
  schema.Field("dropAreas", &Level41::dropAreas);
  schema.Field("skeletons", &Level41::skeletons);
  schema.Text("lstNoti", &Level41::lstNoti);
}

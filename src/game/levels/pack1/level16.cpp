/*
 * Connects the sticks to the background, throws objects on request and counts placed sticks up to
 * the win. OnFirstFrame has to bind the sticks before a drag can hold the background still.
 */
#include "game/levels/pack1/level16.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level16::Describe(Schema<Level16>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("parentNew", &Level16::parentNew);
  schema.Required("spawnPos", &Level16::spawnPos);
  schema.Required("hint", &Level16::hint);
  schema.Field("objToSpawns", &Level16::objToSpawns);
  schema.Required("dragBG", &Level16::dragBG);
  schema.Required("dragSticks", &Level16::dragSticks);
  schema.Action("Spawn", &Level16::Spawn);
  schema.Action("CompleteDrag", &Level16::CompleteDrag);
  schema.Action("CloseHint", &Level16::CloseHint);
}

void Level16::OnFirstFrame() {
  for (const auto& stick : dragSticks) stick->OnDrag = Bind(this, &Level16::ActiveBG);
}

void Level16::Spawn() {
  if (!SetNext(objToSpawns, countSpawn, true)) return;
  // SetNext has already advanced the counter, so the object just shown is one behind it: after the
  // first call `countSpawn` is 1 and the entry is 0.
  Object& thrown = *objToSpawns[countSpawn - 1];
  thrown.SetPosition(spawnPos->Position());
  thrown.SetParent(&*parentNew);
  Tween::MoveY(thrown, thrown.Position().y + Random().Real(5, 10), 0.4f);
}

void Level16::CompleteDrag() {
  if (CountCompletion(countDrag, dragSticks.size())) OnWin();
}

void Level16::Hint() { Show(hint); }

void Level16::CloseHint() {
  // Hint leaves the flag as it is, so closing the picture is what clears it.
  ClearHintFlag();
  Hide(hint);
}

}  // namespace Game::Scripts::GameCore::Levels

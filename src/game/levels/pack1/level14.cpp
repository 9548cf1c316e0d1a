/*
 * Answers a hint request with the marker of a cover that is still shut, or else with the cat
 * hunt's own hint, and hides the markers before the hunt sets itself up.
 */
#include "game/levels/pack1/level14.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level14::Describe(Schema<Level14>& schema) {
  schema.Base<CatHuntLevel>();
  schema.Required("main", &Level14::main);
  schema.Field("hints", &Level14::hints);
  schema.Field("clicks", &Level14::clicks);
  schema.Required("dragBG", &Level14::dragBG);
  schema.Action("IncreaseHint", &Level14::IncreaseHint);
  schema.Action("IncreaseHintT", &Level14::IncreaseHintT);
}

void Level14::OnValidate(Validation& validation) const {
  CatHuntLevel::OnValidate(validation);
  RequireAtLeast(validation, "clicks", clicks.size(), hints.size());
}

void Level14::OnCreate() {
  Hide(hints);
  CatHuntLevel::OnCreate();
}

void Level14::Hint() {
  ClearHintFlag();  // or the covers could not be tapped while a marker shows
  // Indexing `clicks` by a position in `hints` relies on the size check in OnValidate.
  for (size_t i = 0; hintCountT > 0 && i < hints.size(); ++i) {
    if (!clicks[i] || clicks[i]->IsComplete) continue;
    if (hints[i]) return DragBG::ShowMarker(*hints[i]);
    // The first shut cover decides alone: if its marker is empty, no later cover is tried and the
    // cats are hinted.
    break;
  }
  CatHuntLevel::Hint();
}

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Compares the position of each row with the expected index at the same place in the other list,
 * so the order of `rows` in the scene is part of the answer. The hint is merely shown and hidden
 * and has no effect on the result.
 */
#include "game/levels/pack1/level40.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level40::Describe(Schema<Level40>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("rows", &Level40::rows);
  schema.Field("expectedIndexes", &Level40::expectedIndexes);
  schema.Required("hint", &Level40::hint);
  schema.Action("OnCickCheck", &Level40::OnCickCheck);
  schema.Action("CloseHint", &Level40::CloseHintPicture);
}

void Level40::OnValidate(Validation& validation) const {
  RequireCount(validation, "expectedIndexes", expectedIndexes.size(), rows.size());
  // Stops at the shorter list, so unequal counts cannot run past either end: with 3 rows and 4
  // indexes, only 0 to 2 are checked.
  for (size_t i = 0; i < std::min(rows.size(), expectedIndexes.size()); ++i)
    CheckIndex(expectedIndexes[i], rows[i]->GetObject().name, rows[i]->Count());
}

bool Level40::AreRowsIndexesMatching() const {
  // Unequal lengths count as a wrong combination, and the loop below relies on equal ones to index
  // both lists.
  if (expectedIndexes.size() != rows.size()) {
    Log::Error("Số lượng phần tử của rows và expectedIndexes không khớp.");
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    Log::Info("{}-{}", rows[i]->IndexCurrent(), expectedIndexes[i]);
    if (rows[i]->IndexCurrent() != expectedIndexes[i]) return false;
  }
  return true;
}

void Level40::Hint() { Show(hint); }

void Level40::CloseHintPicture() { Hide(hint); }

}  // namespace Game::Scripts::GameCore::Levels

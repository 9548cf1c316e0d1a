/*
 * Runs a hunt in which each cat reports its index when found. The reports feed both the count that
 * decides the win and the flags that pick the next hint.
 */
#include "game/levels/pack1/cat_hunt_level.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void CatHuntLevel::Describe(Schema<CatHuntLevel>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("cats", &CatHuntLevel::cats);
  schema.Required("wrongPrefab", &CatHuntLevel::wrongPrefab);
  schema.Required("inCorrect", &CatHuntLevel::inCorrect);
}

void CatHuntLevel::OnValidate(Validation& validation) const {
  validation.Require(HasProgress, "'HasProgress' must be set");
  // EndHunt fetches this collider to switch it off.
  validation.Require(inCorrect->GetObject().Find<BoxCollider>(), "'inCorrect' needs a box collider");
}

void CatHuntLevel::OnCreate() {
  // Sized before the cats get their callback, because OnClickCat looks its id up here and `at`
  // throws for one out of range.
  dictComplete.assign(cats.size(), false);
  for (size_t i = 0; i < cats.size(); ++i)
    cats[i]->Initialized(static_cast<int>(i), Bind(this, &CatHuntLevel::OnClickCat));
  DeactivateOnEnd(cats);
  inCorrect->onWrong = Bind(this, &CatHuntLevel::SpawnWrong);
}

void CatHuntLevel::OnClickCat(int id) {
  if (CountWithProgress(numComplete, cats.size())) {
    OnWin();
    EndHunt();
  }
  dictComplete.at(id) = true;
}

void CatHuntLevel::EndHunt() { inCorrect->GetObject().Get<BoxCollider>().SetEnabled(false); }

void CatHuntLevel::Hint() {
  for (size_t i = 0; i < dictComplete.size(); ++i) {
    // With cats 0 and 2 found, the hint is that of cat 1. When all are found, nothing happens.
    if (!dictComplete[i]) return cats[i]->Hint();
  }
}

}  // namespace Game::Scripts::GameCore::Levels

/*
 * Lets the shared hunt finish its own ending first, then stops the player from dragging the
 * background.
 */
#include "game/levels/pack1/level26.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore::Levels {

void Level26::Describe(Schema<Level26>& schema) {
  schema.Base<CatHuntLevel>();
  schema.Required("dragBG", &Level26::dragBG);
}

void Level26::EndHunt() {
  CatHuntLevel::EndHunt();
  dragBG->SetCanDrag(false);
}

}  // namespace Game::Scripts::GameCore::Levels

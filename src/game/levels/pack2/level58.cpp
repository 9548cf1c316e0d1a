/*
 * Peels `tang` layer by layer, with one index shared by two parallel lists.
 */
#include "game/levels/pack2/level58.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level58::Describe(Schema<Level58>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("tang", &Level58::tang);
  schema.Required("handle", &Level58::handle);
  schema.Action("TatTang", &Level58::TatTang);
}

void Level58::OnValidate(Validation& validation) const {
  SecondPackLevel::OnValidate(validation);
  // A longer `handle` does no harm, but a shorter one would let TatTang index past its end.
  RequireAtLeast(validation, "handle", handle.size(), tang.size());
}

void Level58::TatTang() {
  // SetNext has already moved countStep on: the first call hides tang[0], leaves 1, and so shows
  // handle[0].
  if (SetNext(tang, countStep, false)) Show(handle[countStep - 1]);
}

void Level58::CompleteDrop() {
  Log::Info("a");
  SecondPackLevel::CompleteDrop();
}

}  // namespace Game::Scripts::GameCore::Levels

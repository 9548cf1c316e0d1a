/*
 * Fills places in order with pictures that the caller chooses, so place and picture are indexed
 * apart.
 */
#include "game/levels/pack2/level62.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level62::Describe(Schema<Level62>& schema) {
  schema.Base<SecondPackLevel>();
  schema.Required("chans", &Level62::chans);
  schema.Required("chanSRs", &Level62::chanSRs);
  schema.Required("chansSprites", &Level62::chansSprites);
  schema.Action("ActiveChan", &Level62::ActiveChan,
                [](Level62& self, int id) { CheckIndex(id, "chansSprites", self.chansSprites.size()); });
}

void Level62::OnValidate(Validation& validation) const {
  SecondPackLevel::OnValidate(validation);
  // ActiveChan uses one index for both lists, so their lengths must match.
  RequireCount(validation, "chanSRs", chanSRs.size(), chans.size());
}

void Level62::ActiveChan(int id) {
  // Tested before SetNext, so that a bad id uses up no place.
  if (id < 0 || id >= std::ssize(chansSprites)) return;
  // On a first call with id 2, chans[0] is shown and chanSRs[0] gets chansSprites[2].
  if (SetNext(chans, countStep, true)) chanSRs[countStep - 1]->SetPicture(chansSprites[id]);
}

}  // namespace Game::Scripts::GameCore::Levels

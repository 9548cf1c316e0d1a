/*
 * Plays two actions, the mother's and the baby's, that the scene may call in either order. Each
 * sets its own flag and looks at the other's to tell whether it is the second: the first to finish
 * shows the trigger for the other, the second hides it.
 */
#include "game/levels/pack1/level20.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level20::Describe(Schema<Level20>& schema) {
  schema.Base<StepsLevel>();
  schema.Required("mom", &Level20::mom);
  schema.Required("baby", &Level20::baby);
  schema.Required("triggerMom", &Level20::triggerMom);
  schema.Required("triggerBaby", &Level20::triggerBaby);
  schema.Action("DoMom", &Level20::DoMom);
  schema.Action("DoBaby", &Level20::DoBaby);
}

void Level20::OnValidate(Validation& validation) const {
  StepsLevel::OnValidate(validation);
  RequireAnimations(validation, mom, {"action1", "idle1.1", "idle1.2", "idle2.1", "idle2.2"});
  RequireAnimations(validation, baby, {"action", "idle_action1", "idle1"});
}

void Level20::DoMom() {
  momState = true;
  // `isSecond` is copied at the call, so a DoBaby during this animation does not change what its
  // end does.
  mom->Play("action1", false, Bind(this, [this, isSecond = babyState] {
              SetShown(triggerBaby, !isSecond);
              mom->Play("idle2.1", true);
              baby->Play("idle1", true);
            }));
  baby->Play("idle_action1", false);
}

void Level20::DoBaby() {
  babyState = true;
  // The mother's idles depend on whether she has acted: "idle1.2" and then "idle1.1" before,
  // "idle2.2" and then "idle2.1" after.
  mom->Play(momState ? "idle2.2" : "idle1.2", false);
  baby->Play("action", false, Bind(this, [this, isSecond = momState] {
               SetShown(triggerMom, !isSecond);
               mom->Play(isSecond ? "idle2.1" : "idle1.1", true);
               baby->Play("idle1", true);
             }));
}

}  // namespace Game::Scripts::GameCore::Levels

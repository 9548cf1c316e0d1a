/*
 * Describes the texts and the switch that goals share, and carries out the delayed showing and
 * hiding of objects after a success.
 */
#include "game/gameplay/goal.h"

#include "engine/core/scheduler.h"
#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore {

void Goal::Describe(Schema<Goal>& schema) {
  schema.Text("noti", &Goal::noti);
  schema.Text("hint", &Goal::hint);
}

void SwitchedGoal::Describe(Schema<SwitchedGoal>& schema) {
  schema.Base<Goal>();
  schema.Action("DeActive", &SwitchedGoal::DeActive);
}

void DelayedToggles::Describe(Schema<DelayedToggles>& schema) {
  schema.Field("objToActiveWithDelay", &DelayedToggles::objToActiveWithDelay);
  schema.Field("objToDeActiveWithDelay", &DelayedToggles::objToDeActiveWithDelay);
  schema.Field("timeDelay", &DelayedToggles::timeDelay);
}

void DelayedToggles::ActiveObjWithDelay(Component& owner) const {
  // The callback is bound to `owner` but captures `this`, so the toggles must be part of that
  // component, as they are in Click.
  After(timeDelay, Bind(&owner, [this] {
          for (const Ref<Object> object : objToActiveWithDelay) object->SetActive(true);
          // Hiding comes second, so an object in both lists ends up hidden.
          for (const Ref<Object> object : objToDeActiveWithDelay) object->SetActive(false);
        }));
}

}  // namespace Game::Scripts::GameCore

/*
 * Adds up the time during which an object with the right tag overlaps this one and completes the
 * goal when the total reaches the required duration. Progress is kept between contacts, so wiping
 * may be interrupted.
 */
#include "game/gameplay/goals/wipe_action.h"

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore {

void WipeAction::Describe(Schema<WipeAction>& schema) {
  schema.Base<Goal>();
  schema.Field("onEnded", &WipeAction::onEnded);
  schema.Field("requiredWipeDuration", &WipeAction::requiredWipeDuration);
  schema.Field("objectWipe", &WipeAction::objectWipe);
}

void WipeAction::OnValidate(Validation& validation) const {
  const Collider* collider = GetObject().Find<Collider>();
  validation.Require(collider && collider->isTrigger, "what is wiped needs a collider with trigger: true");
  validation.Require(!objectWipe.empty(), "objectWipe is missing");
}

void WipeAction::OnOverlapStep(Collider& other) {
  // Once complete, further overlap is ignored, so the sound, event and notification are not
  // repeated by continued wiping.
  if (IsComplete || other.GetObject().tag != objectWipe) return;
  wipeTime += kOverlapStep;
  if (wipeTime < ToTicks(requiredWipeDuration)) return;
  PlayCorrectSound();
  onEnded();
  OnNotiShow(noti);
  IsComplete = true;
}

}  // namespace Game::Scripts::GameCore

/*
 * Lets scene data drive skeletons and animators: each component publishes its fields or actions
 * through Describe, and an action then makes a call on its target. The two skeleton components
 * hold a reference and have OnValidate check their names against it. AnimationController finds the
 * Animator on its own object instead, and its state name comes with each action and is checked
 * there.
 */
#include "game/gameplay/helpers/animation_triggers.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/schema.h"
#include "game/gameplay/requirements.h"

using namespace Game::Scripts::GameCore;

void AnimTrigger::Describe(Schema<AnimTrigger>& schema) {
  schema.Field("skeleton", &AnimTrigger::skeleton);
  schema.Field("animName", &AnimTrigger::animName);
  schema.Field("loop", &AnimTrigger::loop);
  schema.Action("Trigger", &AnimTrigger::Trigger);
}

void AnimTrigger::OnValidate(Validation& validation) const {
  validation.Require(!animName.empty(), "animName is missing");
  RequireAnimations(validation, skeleton, {animName});
}

void AnimTrigger::Trigger() { skeleton->Play(animName, loop); }

void DeleteObjectSkeleton::Describe(Schema<DeleteObjectSkeleton>& schema) {
  schema.Field("skeleton", &DeleteObjectSkeleton::skeleton);
  schema.Field("objectName", &DeleteObjectSkeleton::objectName);
  schema.Action("Delete", &DeleteObjectSkeleton::Delete);
  schema.Action("Restore", &DeleteObjectSkeleton::Restore);
}

void DeleteObjectSkeleton::OnValidate(Validation& validation) const {
  validation.Require(!objectName.empty(), "objectName is missing");
  RequireSlots(validation, skeleton, {objectName});
}

// Restore depends on this step: only an attachment with the same name as its slot is noted.
// Otherwise prevAttachmentName stays empty and Restore does nothing.
void DeleteObjectSkeleton::OnFirstFrame() {
  if (skeleton->HasAttachment(objectName, objectName)) prevAttachmentName = objectName;
}

void DeleteObjectSkeleton::Delete() { skeleton->ClearSlot(objectName); }

void DeleteObjectSkeleton::Restore() {
  if (!prevAttachmentName.empty()) skeleton->SetAttachment(objectName, prevAttachmentName);
}

void AnimationController::Describe(Schema<AnimationController>& schema) {
  schema.Action(
      "PlayAnimation", &AnimationController::PlayAnimation,
      [](const AnimationController& self, const std::string& state) {
        // A state that exists passes silently; for a missing one the check throws, naming both the
        // object and the state.
        if (self.GetObject().Get<Animator>().HasState(state)) return;
        throw std::invalid_argument(fmt::format("'{}' has no state '{}'", self.GetObject().name, state));
      });
  schema.Action("DisableThis", &AnimationController::DisableThis);
  schema.Action("DestroyThis", &AnimationController::DestroyThis);
}

void AnimationController::PlayAnimation(const std::string& animationName) {
  GetObject().Get<Animator>().Play(animationName);
}

/*
 * Gives levels their load-time checks for colliders and for skeleton content. The skeleton checks
 * share one loop and differ only in the word for the message and the Skeleton method they hand to
 * it.
 */
#include "game/gameplay/requirements.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"

namespace Game::Scripts::GameCore {
namespace {

void RequireEach(Validation& validation, Ref<Skeleton> skeleton, Names names, std::string_view kind,
                 bool (Skeleton::*has)(std::string_view) const) {
  for (const std::string_view name : names) {
    if (name.empty()) continue;
    // Leaves the loop as well, since the next line goes through the skeleton. With no skeleton,
    // the names {"", "idle"} give one message, about 'idle'.
    if (!skeleton) return validation.Require(false, fmt::format("the {} '{}' needs a skeleton", kind, name));
    validation.Require((*skeleton.*has)(name),
                       fmt::format("'{}' has no {} '{}'", skeleton->GetObject().name, kind, name));
  }
}

}  // namespace

void RequireCollider(Validation& validation, const Component& component) {
  const Object& object = component.GetObject();
  // The message carries the object's name, so that the faulty object can be found in the scene.
  validation.Require(object.Find<Collider>() != nullptr, fmt::format("'{}' needs a collider", object.name));
}

void RequireAnimations(Validation& validation, Ref<Skeleton> skeleton, Names animations) {
  RequireEach(validation, skeleton, animations, "animation", &Skeleton::HasAnimation);
}

void RequireSkins(Validation& validation, Ref<Skeleton> skeleton, Names skins) {
  RequireEach(validation, skeleton, skins, "skin", &Skeleton::HasSkin);
}

void RequireSlots(Validation& validation, Ref<Skeleton> skeleton, Names slots) {
  RequireEach(validation, skeleton, slots, "slot", &Skeleton::HasSlot);
}

}  // namespace Game::Scripts::GameCore

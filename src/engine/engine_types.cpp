/*
 * Registers what content can name: the actions of objects and the engine's component types. The
 * actions and the object motions go into the one object schema, the components into the type
 * table. The strings are the names that content uses, so renaming one here breaks the content that
 * has it.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/object_motions.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_mass.h"
#include "engine/platform/stand_in/ad_overlay.h"
#include "engine/scene/type_table.h"
#include "engine/ui/interface_types.h"

namespace Engine {
namespace {

// The unary plus turns a lambda without captures into a plain function pointer, whose type spells
// out the object and the argument that the action takes.
void AddObjectActions(Schema<Object> schema) {
  schema.Action("SetActive", &Object::SetActive);
  schema.Action(
      "Show", +[](Object& object) { object.SetActive(true); });
  schema.Action(
      "Hide", +[](Object& object) { object.SetActive(false); });
  schema.Action(
      "SetTag", +[](Object& object, const std::string& tag) { object.tag = tag; });
  schema.Action(
      "SetOrder", +[](Object& object, int order) { object.order = order; });
  // The parent comes as a reference and so must be an existing object; this action has no way to
  // say "no parent".
  schema.Action(
      "SetParent", +[](Object& object, Object& parent) { object.SetParent(&parent); });
  schema.Action(
      "PlaceAt", +[](Object& object, Object& place) { object.SetPosition(place.Position()); });
  // Mirrors the yaw, so a second flip restores it: 0 becomes 180 and then 0 again, 30 becomes 150
  // and then 30.
  schema.Action(
      "Flip", +[](Object& object) { object.localYaw = 180 - object.localYaw; });
}

}  // namespace

void AddEngineTypes(TypeTable& types) {
  AddObjectActions(types.ObjectSchema());

  AddObjectMotions(types.ObjectSchema());
  types.Add<Animator>("Animator");
  Animator::AddShorthand(types);
  types.Add<Skeleton>("Skeleton");
  types.Add<BoneFollower>("BoneFollower");

  AddInterfaceTypes(types);
  types.Add<Material>("Material");
  types.Add<SpriteRenderer>("SpriteRenderer");
  AddColliderTypes(types);
  types.Add<AdOverlay>("AdOverlay");
  types.Add<PointMass>("PointMass");
  types.Add<TriggerVolume>("TriggerVolume");
}

}  // namespace Engine

/*
 * Completes a box on a press, unless the interface has the pointer or CanClick is off.
 */
#include "game/gameplay/items/item_target_type_tap.h"

#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore::ItemBehavior {

void ItemTargetTypeTap::Describe(Schema<ItemTargetTypeTap>& schema) {
  schema.Base<BaseItemTarget>();
  schema.Field("CanClick", &ItemTargetTypeTap::CanClick);
}

void ItemTargetTypeTap::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  validation.Require(static_cast<bool>(Box2D), "Box2D is missing");
}

void ItemTargetTypeTap::OnPointerPress() {
  if (InterfaceHasPointer() || !CanClick) return;
  PlayCorrectSound();
  // The box goes off before CompleteTarget runs callbackEnd, so a callback that turns it on again
  // has the last word.
  EnableBox(false);
  CompleteTarget();
}

}  // namespace Game::Scripts::GameCore::ItemBehavior

/*
 * Gives item targets their shared content fields, a fallback for the box and a switch for it.
 */
#include "game/gameplay/items/base_item_target.h"

#include "engine/scene/schema.h"
#include "game/foundation/extensions/other_extentions.h"

namespace Game::Scripts::GameCore {

void BaseItemTarget::Describe(Schema<BaseItemTarget>& schema) {
  schema.Field("Box2D", &BaseItemTarget::Box2D);
  schema.Field("Col2ds", &BaseItemTarget::Col2ds);
  schema.Field("id", &BaseItemTarget::id);
  schema.Action("EnableBox", &BaseItemTarget::EnableBox);
  schema.Action("CompleteTarget", &BaseItemTarget::CompleteTarget);
}

void BaseItemTarget::OnLoaded() {
  // The search runs only when content has named no box.
  if (!Box2D) Box2D = GetObject().Find<BoxCollider>();
}

// IsActive is set whatever the status; IsNotDisableBox2D keeps the status itself.
void BaseItemTarget::EnableBox(bool status) {
  IsNotDisableBox2D = status;
  IsActive = true;
  OtherExtentions::SetActive(Box2D, status);
}

}  // namespace Game::Scripts::GameCore

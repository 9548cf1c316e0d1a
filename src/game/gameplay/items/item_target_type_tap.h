// A box that hides itself when it is tapped, until its level shows it again. It does not heed the hint flag.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/items/base_item_target.h"

namespace Game::Scripts::GameCore::ItemBehavior {

class ItemTargetTypeTap : public BaseItemTarget, public PointerHandler {
 public:
  static void Describe(Schema<ItemTargetTypeTap>& schema);

  void CompleteTarget() override { callbackEnd(); }

  void OnValidate(Validation& validation) const override;

  bool CanClick = true;

 private:
  void OnPointerPress() override;
};

}  // namespace Game::Scripts::GameCore::ItemBehavior

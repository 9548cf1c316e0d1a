// Fires an event list at every tap, unless a hint is open. It makes no sound and is no step of the level.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"

class ClickSpawn : public Component, public PointerHandler {
 public:
  static void Describe(Schema<ClickSpawn>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnPointerPress() override;

  EventList onClicked;
};

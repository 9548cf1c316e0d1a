// Advances the queue of a Level63 once, when its object is first shown.
#pragma once

#include "game/gameplay/goal.h"
#include "game/levels/pack2/level63.h"

class Clock final : public Component {
 public:
  static void Describe(Schema<Clock>& schema);

 private:
  void OnCreate() override { level63->MoveManWaitingLine(); }

  Ref<GameCore::Levels::Level63> level63;
};

// Two ways for a mark to go once it has been seen.
#pragma once

#include "game/foundation/prelude.h"

// Goes back to the object pool.
class Wrong : public Component {
 public:
  static void Describe(Schema<Wrong>& schema);
  void Despawn();
};

// Is only hidden, some seconds after the call.
class DelayDespawn : public Component {
 public:
  static void Describe(Schema<DelayDespawn>& schema);
  void Despawn() { StartRoutine(HideLater()); }

 private:
  Routine HideLater();

  float timeDespawn = 0;
};

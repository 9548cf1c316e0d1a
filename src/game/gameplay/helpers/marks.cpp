/*
 * Takes a mark away through the pool, or hides it after a wait.
 */
#include "game/gameplay/helpers/marks.h"

#include "engine/scene/schema.h"
#include "engine/scene/template.h"

void Wrong::Describe(Schema<Wrong>& schema) { schema.Action("Despawn", &Wrong::Despawn); }

void Wrong::Despawn() { Pool::Despawn(GetObject()); }

void DelayDespawn::Describe(Schema<DelayDespawn>& schema) {
  schema.Field("timeDespawn", &DelayDespawn::timeDespawn);
  schema.Action("Despawn", &DelayDespawn::Despawn);
}

// Each Despawn starts a wait of its own, so a second call does not put off the first.
Routine DelayDespawn::HideLater() {
  co_await Seconds(timeDespawn);
  GetObject().SetActive(false);
}

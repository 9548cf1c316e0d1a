/*
 * Publishes to scene data three ways to run event lists: by name, in turn, or after a number of
 * calls.
 */
#include "game/gameplay/helpers/cue.h"

#include "engine/scene/schema.h"

namespace Game::Scripts::GameCore {

void Cue::Describe(Schema<Cue>& schema) {
  schema.Field("events", &Cue::events);
  schema.Field("atStart", &Cue::atStart);
  schema.Shorthand("cue", "events");
  schema.Option("atStart");
  schema.Action("Run", &Cue::Run);
}

void Series::Describe(Schema<Series>& schema) {
  schema.Field("turns", &Series::turns);
  schema.Shorthand("series", "turns");
  schema.Action("Next", &Series::Next);
  schema.Action("Skip", &Series::Skip);
}

void Counter::Describe(Schema<Counter>& schema) {
  schema.Field("goal", &Counter::goal);
  schema.Field("onReached", &Counter::onReached);
  schema.Action("Count", &Counter::Count);
}

// Count raises its number before comparing, so with a goal of 0 the first call would already pass
// it. With 3, the third call fires.
void Counter::OnValidate(Validation& validation) const {
  validation.Require(goal > 0, "a counter needs a goal of 1 or more");
}

}  // namespace Game::Scripts::GameCore

/*
 * Plays three delayed changes of scenery, each registered as a scene action. Two are swaps that
 * share one coroutine; the third hides the rope from a delayed callback.
 */
#include "game/levels/pack1/level42.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level42::Describe(Schema<Level42>& schema) {
  schema.Base<LateWinLevel>();
  schema.Required("girlAfterBath", &Level42::girlAfterBath);
  schema.Required("bath", &Level42::bath);
  schema.Required("rope", &Level42::rope);
  schema.Required("newTowel", &Level42::newTowel);
  schema.Required("towelInBottle", &Level42::towelInBottle);
  schema.Action("ShowGirlAfterBath", &Level42::ShowGirlAfterBath);
  schema.Action("AfterUsingRope", &Level42::AfterUsingRope);
  schema.Action("AfterWashingTheTowel", &Level42::AfterWashingTheTowel);
}

void Level42::OnValidate(Validation& validation) const {
  LateWinLevel::OnValidate(validation);
  RequireAnimations(validation, girlAfterBath, {"action6"});
}

// Takes its references by value: the coroutine goes on after its caller has returned, and only
// copies in its frame last that long.
Routine Level42::ReplaceLater(Ref<Object> before, Ref<Object> after, float seconds) {
  co_await Seconds(seconds);
  // Both calls run in the same resumption, so no wait falls between them.
  Show(after);
  Hide(before);
}

void Level42::AfterUsingRope() {
  Delay(1, Bind(this, [this] {
          SetSkeletonState(girlAfterBath, "action6", true);
          Hide(rope);
        }));
}

}  // namespace Game::Scripts::GameCore::Levels

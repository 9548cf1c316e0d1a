/*
 * Moves objects with targets and speeds from scene data. Moving and Death glide by tween and
 * SetLocalPos jumps, each through an action, while InfiniteRotationZ turns at every frame without
 * one.
 */
#include "game/gameplay/helpers/movers.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

void Moving::Describe(Schema<Moving>& schema) {
  schema.Field("posToMove", &Moving::posToMove);
  schema.Field("timeMove", &Moving::timeMove);
  schema.Action("Move", &Moving::Move);
}

// posToMove is a place in the parent's space, not a distance: from (1, 0) to a target of (4, 0) it
// travels 3.
void Moving::Move() { Tween::MoveLocal(GetObject(), posToMove, timeMove).With(Ease::Linear); }

void SetLocalPos::Describe(Schema<SetLocalPos>& schema) {
  schema.Field("localPos", &SetLocalPos::localPos);
  schema.Action("SetLocalPosition", &SetLocalPos::SetLocalPosition);
}

void InfiniteRotationZ::Describe(Schema<InfiniteRotationZ>& schema) {
  schema.Field("rotationSpeed", &InfiniteRotationZ::rotationSpeed);
}

namespace Game::Scripts::GameCore::Levels {

void Death::Describe(Schema<Death>& schema) {
  schema.Field("movePos", &Death::movePos);
  schema.Field("timeMove", &Death::timeMove);
  schema.Action("Move", &Death::Move);
}

void Death::Move() { Tween::MoveLocal(GetObject(), movePos, timeMove).With(Ease::Linear); }

}  // namespace Game::Scripts::GameCore::Levels

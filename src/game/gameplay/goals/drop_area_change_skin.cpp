/*
 * Accepts the first item that arrives while the zone is active, puts the configured skin on the
 * skeleton, and rejects whatever comes later. The item hears of it through `onComplete` or
 * `onFailed`, called before ChangeAnim returns.
 */
#include "game/gameplay/goals/drop_area_change_skin.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/schema.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore {

void DropAreaChangeSkin::Describe(Schema<DropAreaChangeSkin>& schema) {
  schema.Base<SwitchedGoal>();
  schema.Field("actionTrigger", &DropAreaChangeSkin::actionTrigger);
  schema.Field("skeleton", &DropAreaChangeSkin::skeleton);
  schema.Field("skinToChange", &DropAreaChangeSkin::skinToChange);
}

void DropAreaChangeSkin::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  validation.Require(!skinToChange.empty(), "skinToChange is missing");
  RequireSkins(validation, skeleton, {skinToChange});
}

void DropAreaChangeSkin::ChangeAnim(const EventList& onEnded, const Callback<>& onComplete,
                                    const Callback<>& onFailed) {
  if (!isActive) return;
  // Checked after `isActive`, so a deactivated zone stays silent even when it already has its
  // item. Once the flag is set, an active zone sends further items back without sound or
  // notification.
  if (changeSkin) return onFailed();
  PlayCorrectSound();
  WearCombinedSkin(*skeleton, {skinToChange});
  IsComplete = true;
  OnNotiShow(noti);
  onEnded();
  onComplete();
  actionTrigger();
  changeSkin = true;
}

}  // namespace Game::Scripts::GameCore

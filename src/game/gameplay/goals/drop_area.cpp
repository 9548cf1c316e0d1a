/*
 * Judges each arriving item and runs the zone's reactions to it. ChangeAnim counts the drop, picks
 * the animation step with that count, and answers through the item's callbacks before it fires its
 * own events. PlayContinuation is handed to the skeleton along with the step's animation and finds
 * its follow-up through the same counter. OnValidate checks beforehand the list lengths on which
 * both rely.
 */
#include "game/gameplay/goals/drop_area.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/schema.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore {

void DropArea::Describe(Schema<DropArea>& schema) {
  schema.Base<SwitchedGoal>();
  schema.Base<DelayedToggles>();
  schema.Field("customTag", &DropArea::customTag);
  schema.Field("actionTrigger", &DropArea::actionTrigger);
  schema.Field("actionTrigger1", &DropArea::actionTrigger1);
  schema.Field("skeleton", &DropArea::skeleton);
  schema.Field("animToChanges", &DropArea::animToChanges);
  schema.Field("animContinuous", &DropArea::animContinuous);
  schema.Field("loops", &DropArea::loops);
  schema.Field("loopsContinues", &DropArea::loopsContinues);
  schema.Text("noti1", &DropArea::noti1);
  schema.Field("noNeedAnim", &DropArea::noNeedAnim);
  schema.Field("infinity", &DropArea::infinity);
  schema.Field("deActiveWhenEnd", &DropArea::deActiveWhenEnd);
}

void DropArea::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  validation.Require(noNeedAnim || infinity || !animToChanges.empty(),
                     "this zone would take nothing: give it noNeedAnim, infinity or animToChanges");
  validation.Require(loops.size() >= animToChanges.size(), "loops is shorter than animToChanges");
  for (size_t step = 0; step < animToChanges.size(); ++step) {
    // With noNeedAnim the first drop plays nothing, so entry 0 may be empty. The flag is cleared
    // by that drop, and the second one plays entry 1.
    validation.Require(!animToChanges[step].empty() || (step == 0 && noNeedAnim),
                       "an entry of animToChanges is empty");
    RequireAnimations(validation, skeleton, {animToChanges[step]});
  }
  for (size_t step = 0; step < animContinuous.size(); ++step) {
    // PlayContinuation reads loopsContinues only for entries that are not empty, so only those
    // need a partner.
    validation.Require(animContinuous[step].empty() || step < loopsContinues.size(),
                       "loopsContinues is shorter than animContinuous");
    RequireAnimations(validation, skeleton, {animContinuous[step]});
  }
}

void DropArea::ChangeAnim(const EventList& onEnded, const Callback<>& onComplete, const Callback<>& onFailed,
                          int id) {
  if (!isActive) return;
  // The counter starts at -1, so the first drop is step 0. Drops taken through noNeedAnim or
  // infinity advance it as well.
  const auto step = static_cast<size_t>(++currentAnim);
  if (!infinity && !noNeedAnim) {
    onFailed();
    if (step >= animToChanges.size()) return onFailed();
    skeleton->Play(animToChanges[step], loops.at(step), Bind(this, &DropArea::PlayContinuation));
  }

  // Set by the first accepted drop, even if later steps are still to come. From then on
  // IsZoneClosedAt no longer reports this zone as closed.
  IsComplete = true;
  OnNotiShow(id != 0 ? noti1 : noti);
  onEnded();
  onComplete();
  ActiveObjWithDelay(*this);
  PlayCorrectSound();
  (id != 0 ? actionTrigger1 : actionTrigger)();
  noNeedAnim = false;
  // Comes last because `onComplete` still uses the zone: DropSuccess centres the item on the
  // bounds of its collider.
  if (deActiveWhenEnd) GetObject().SetActive(false);
}

void DropArea::PlayContinuation() {
  const auto step = static_cast<size_t>(currentAnim);
  if (step < animContinuous.size() && !animContinuous[step].empty()) {
    skeleton->Play(animContinuous[step], loopsContinues.at(step));
  }
}

}  // namespace Game::Scripts::GameCore

/*
 * Makes a tap on an object complete a step of the level. A tap passes the lock, the input gate and
 * the goal's own state; one that counts starts the toggles, sound, events and animation, and one
 * that the state turns down may wobble the object.
 */
#include "game/gameplay/goals/click.h"

#include "engine/physics/collider.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/schema.h"
#include "game/gameplay/goals/refusal.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore {

void Click::Describe(Schema<Click>& schema) {
  schema.Base<SwitchedGoal>();
  schema.Base<DelayedToggles>();
  schema.Field("onComplete", &Click::onComplete);
  schema.Field("skeleton", &Click::skeleton);
  schema.Field("animToChange", &Click::animToChange);
  schema.Field("animToChange1", &Click::animToChange1);
  schema.Field("loop", &Click::loop);
  schema.Field("loop1", &Click::loop1);
  schema.Field("infinity", &Click::infinity);
  schema.Field("lockWhenFirtClick", &Click::lockWhenFirtClick);
  schema.Field("isClick", &Click::isClick);
  schema.Action("SetIsClick", &Click::SetIsClick);
}

void Click::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  RequireAnimations(validation, skeleton, {animToChange, animToChange1});
}

void Click::OnPointerPress() {
  // Comes before the other tests, so after the first counted tap the goal stays silent, without a
  // wobble, even with `infinity` set.
  if (lockWhenFirtClick && lockClick) return;
  Log::Info("CLick");
  if (!IsInputGateOpen()) return;
  if (!infinity && (!isActive || isClick)) return Balk();

  ActiveObjWithDelay(*this);
  PlayCorrectSound();
  // Set before the events fire, so an entry of onComplete that calls SetIsClick with false has the
  // last word, and the goal can take another tap.
  isClick = true;
  onComplete();
  OnNotiShow(noti);
  OnComplete();
  lockClick = IsComplete = true;
  Animate();
}

void Click::Balk() {
  const Collider* collider = GetObject().Find<Collider>();
  // A finished goal or level gives no wobble; a goal that is locked through SetIsClick or switched
  // off still can.
  if (IsComplete || IsLevelOver(GetObject()) || !collider || !IsAThing(collider->Bounds())) return;
  recoil.Wobble(*this, GetObject());
}

void Click::Animate() {
  if (!skeleton || !skeleton->HasAnimation(animToChange)) return;
  skeleton->Play(animToChange, loop, Bind(this, [this] {
                   if (!animToChange1.empty()) skeleton->Play(animToChange1, loop1);
                 }));
}

}  // namespace Game::Scripts::GameCore

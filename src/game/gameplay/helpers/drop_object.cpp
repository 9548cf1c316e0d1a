/*
 * Lets a load be pulled off and dropped once, passing each stage on through event lists and
 * callbacks. A press runs onBegin, switches the sprite on and reports the named slots; a release
 * reports the start point and weight, passes on the notice and begins the fall. An accepted
 * release clears isActive, which closes the object to later presses.
 */
#include "game/gameplay/helpers/drop_object.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace {

constexpr float kFall = 20;

}  // namespace

void DropObject::Describe(Schema<DropObject>& schema) {
  schema.Field("useOffset", &DropObject::useOffset);
  schema.Field("dropDuration", &DropObject::dropDuration);
  schema.Field("weight", &DropObject::weight);
  schema.Text("noti", &DropObject::noti);
  schema.Text("hint", &DropObject::hint);
  schema.Field("objectName", &DropObject::objectName);
  schema.Field("objectName1", &DropObject::objectName1);
  schema.Field("spriteRenderer", &DropObject::spriteRenderer);
  schema.Field("onEnded", &DropObject::onEnded);
  schema.Field("onBegin", &DropObject::onBegin);
}

void DropObject::OnValidate(Validation& validation) const { GameCore::RequireCollider(validation, *this); }

void DropObject::OnCreate() {
  // A renderer named in content is kept. None may be found, which is why the press tests it again.
  if (!spriteRenderer) spriteRenderer = GetObject().Find<SpriteRenderer>();
}

bool DropObject::TakesInput() const { return !GameCore::IsHintOpen() && isActive; }

void DropObject::OnPointerPress() {
  isDragging = TakesInput();
  if (!isDragging) return;
  onBegin();
  // Read after onBegin, so it starts from wherever that list has left the object.
  offset = GetObject().Position() - PointerInWorld();
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  for (const std::string& slot : {objectName, objectName1}) {
    if (!slot.empty()) OnDeleteSlotName(slot);
  }
}

void DropObject::OnPointerDrag() {
  if (isDragging && TakesInput()) GetObject().SetPosition(PointerInWorld() + (useOffset ? offset : Vec2(0)));
}

void DropObject::OnPointerRelease() {
  if (!isDragging || !TakesInput()) return;
  // Cleared before the callbacks, so a level that asks IsActive or IsPending from OnDrop already
  // gets false.
  isActive = isDragging = false;
  OnDrop(startPosition, weight);
  OnShowNoti(noti);
  GameCore::PlayCorrectSound();
  onEnded();
  // The fall starts from the height of release: let go at 4, it ends at -16.
  Tween::MoveY(GetObject(), GetObject().Position().y - kFall, dropDuration).With(Ease::Linear);
}

void WeightText::Describe(Schema<WeightText>& schema) { schema.Field("weightText", &WeightText::weightText); }

void WeightText::Initialized(const std::string& weight) { weightText->text = weight; }

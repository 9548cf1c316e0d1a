#include "game/gameplay/goals/drag_and_drop.h"

#include "engine/animation/object_motions.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"

namespace Game::Scripts::GameCore {
namespace {

constexpr int kLift = 50;
// A release this near its press is a tap, not a drag.
constexpr float kTapReach = 0.3f;

}  // namespace

void DragAndDrop::Describe(Schema<DragAndDrop>& schema) {
  schema.Base<DragGoal>();
  schema.Custom("spriteRenderer", [](DragAndDrop& self, const Value& value, Reader& reader) {
    self.spriteRenderer = ReadAs<Ref<Object>>(value, reader);
  });
  schema.Field("returnStartPosWhenDrop", &DragAndDrop::returnStartPosWhenDrop);
}

void DragAndDrop::OnValidate(Validation& validation) const { RequireCollider(validation, *this); }

void DragAndDrop::OnFirstFrame() {
  SetStartPos();
  if (Lifted()) sortingOrder = Lifted()->order;
}

void DragAndDrop::SetStartPos() { startPosition = PositionIn(GetObject(), useLocal); }

Vec2 DragAndDrop::GetMouseWorldPosition() const { return PointerInWorld(); }

bool DragAndDrop::TakesInput() const { return IsInputGateOpen() && isActive; }

void DragAndDrop::OnPointerPress() {
  Log::Info("a");
  if (setStartPosWhenClick) SetStartPos();
  isDragging = TakesInput();
  if (!isDragging) {
    if (IsInputGateOpen()) Balk();
    return;
  }
  recoil.Stop(*this, GetObject());
  SettleSwells(GetObject());
  pressedAt = PointerInWorld();
  offset = GetObject().Position() - pressedAt;
  GetObject().localScale = Vec2(scale);
}

void DragAndDrop::OnPointerDrag() {
  if (!isDragging || !TakesInput()) return;
  GetObject().SetPosition(PointerInWorld() + (useOffset ? offset : Vec2(0)));
  onBeginDrag();
  if (Lifted()) Lifted()->order = sortingOrder + kLift;
}

void DragAndDrop::OnPointerRelease() {
  // Without the first test, the tap that closes a hint would drop the item that lies below the button.
  if (!isDragging || !TakesInput()) return;
  isDragging = false;
  if (!isCanDrop) return RefuseAt(PointerInWorld());
  const bool isTap = Distance(PointerInWorld(), pressedAt) < kTapReach;
  const bool foundZone = OfferAt(PointerInWorld(), ZoneKinds::Any);
  LogRelease(foundZone);
  // A tap on a thing that can be carried gets a little bounce, so that it is seen to be there for the taking.
  if (isTap && !foundZone) Bounce(GetObject());
}

void DragAndDrop::Drop() {
  GlideBack({[this] { return PositionIn(GetObject(), useLocal); },
             [this](Vec2 place) { PlaceIn(GetObject(), useLocal, place); }});
  onDropFailed();
  if (Lifted()) Lifted()->order = sortingOrder;
  GetObject().localScale = Vec2(1);
}

void DragAndDrop::DropSuccess() {
  DragGoal::DropSuccess();
  if (returnStartPosWhenDrop) PlaceIn(GetObject(), useLocal, startPosition);
}

}  // namespace Game::Scripts::GameCore

/*
 * Carries an item from press to release and settles it in a zone or back at its start. An accepted
 * press sets isDragging, without which the later steps do nothing. The release looks for a zone
 * and gives HandOver two answers, DropSuccess and Drop; Drop also serves when no zone is found.
 * After DropSuccess, IsComplete closes the item to input.
 */
#include "game/gameplay/helpers/drag_stick.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/gameplay/goals/refusal.h"
#include "game/gameplay/goals/zone_scan.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"

using namespace GameCore;

void DragStick::Describe(Schema<DragStick>& schema) {
  schema.Field("dropZoneName", &DragStick::dropZoneName);
  schema.Field("onDrop", &DragStick::onDrop);
  schema.Field("useOffset", &DragStick::useOffset);
  schema.Field("useLocal", &DragStick::useLocal);
  schema.Action("DeActive", &DragStick::DeActive);
  schema.Action("Drop", &DragStick::Drop);
}

void DragStick::OnValidate(Validation& validation) const { RequireCollider(validation, *this); }

void DragStick::OnFirstFrame() { startPosition = PositionIn(GetObject(), useLocal); }

bool DragStick::TakesInput() const { return !IsHintOpen() && !IsComplete; }

void DragStick::OnPointerPress() {
  // isActive is read only here, so DeActive during a drag does not interrupt it.
  isDragging = TakesInput() && isActive;
  if (!isDragging) return;
  // A glide home may still be running and would work against the pointer.
  recoil.Stop(*this, GetObject());
  offset = GetObject().Position() - PointerInWorld();
  OnDrag(true);
}

void DragStick::OnPointerDrag() {
  if (!isDragging || !TakesInput()) return;
  GetObject().SetPosition(PointerInWorld() + (useOffset ? offset : Vec2(0)));
  OnDrag(true);
}

void DragStick::OnPointerRelease() {
  if (!isDragging || !TakesInput()) return;
  // isSentBack is cleared before the hand-over, so if it is true afterwards, Drop has run during
  // this release.
  isDragging = isSentBack = false;
  const Vec2 point = PointerInWorld();
  Collider* zone = FindZone(point, dropZoneName, ZoneNames::TagsOnly);
  // Stored before HandOver, since DropSuccess reads its bounds.
  dropZone = zone;
  if (zone) {
    HandOver(*zone, {onDrop, Bind(this, &DragStick::DropSuccess), Bind(this, &DragStick::Drop)},
             ZoneKinds::Any);
  } else {
    Drop();
  }
  if (isSentBack && !IsComplete)
    ReactToRefusal(GetObject(), point, !zone && IsZoneClosedAt(GetObject(), dropZoneName, point));
  LogRelease(zone != nullptr);
}

void DragStick::Drop() {
  OnDrag(false);
  isSentBack = true;
  // The glide reads and writes in the space in which startPosition was taken, as useLocal decides
  // for all three.
  recoil.GlideBack(*this, GetObject(), startPosition,
                   {[this] { return PositionIn(GetObject(), useLocal); },
                    [this](Vec2 place) { PlaceIn(GetObject(), useLocal, place); }});
  GetObject().localScale = Vec2(1);
}

void DragStick::DropSuccess() {
  recoil.Stop(*this, GetObject());
  OnDrag(false);
  IsComplete = true;
  GetObject().SetPosition(dropZone->Bounds().Centre());
  OnComplete();
  GetObject().localScale = Vec2(1);
}

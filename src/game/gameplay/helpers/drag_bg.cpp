/*
 * Pans a background with the pointer, or glides it to a hint's marker. Both ways pass through
 * WithinLimits, and neither moves it while canDrag is false.
 */
#include "game/gameplay/helpers/drag_bg.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace {

constexpr float kGlideSeconds = 0.4f;

// With limits (-3, 3), 5 becomes 3 and -4 becomes -3.
float Within(float value, Vec2 limits) { return value < limits.x ? limits.x : std::min(value, limits.y); }

}  // namespace

void DragBG::Describe(Schema<DragBG>& schema) {
  schema.Field("limitX", &DragBG::limitX);
  schema.Field("limitY", &DragBG::limitY);
  schema.Field("canDrag", &DragBG::canDrag);
  schema.Action("SetCanDrag", &DragBG::SetCanDrag);
}

void DragBG::ShowMarker(Object& marker) {
  marker.SetActive(true);
  DragBG* background = marker.FindAbove<DragBG>();
  if (!background || !background->canDrag) return;
  Object& object = background->GetObject();
  // The marker's place is worked out in the background's parent space and subtracted, which would
  // bring the marker to the parent's origin. With the background at (2, 0) and the marker at (5,
  // 1), the target is (-3, -1), before limits.
  const Vec2 centred = object.localPosition -
                       object.LocalTransform() * (object.WorldTransform().Inverse() * marker.Position());
  Tween::MoveLocal(object, background->WithinLimits(centred), kGlideSeconds).With(Ease::InOutSine);
}

Vec2 DragBG::WithinLimits(Vec2 position) const {
  return {Within(position.x, limitX), Within(position.y, limitY)};
}

void DragBG::OnFrame() {
  if (!canDrag) return;
  Vec2& position = GetObject().localPosition;
  if (Pointer().wasPressed) {
    _offset = position - PointerInWorld();
    _isDragging = true;
  }
  if (_isDragging && Pointer().isHeld) position = WithinLimits(PointerInWorld() + _offset);
  if (Pointer().wasReleased) _isDragging = false;
}

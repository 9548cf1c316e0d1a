#include "game/gameplay/helpers/drag_bg.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace {

float Within(float value, Vec2 limits) { return value < limits.x ? limits.x : std::min(value, limits.y); }

}  // namespace

void DragBG::Describe(Schema<DragBG>& schema) {
  schema.Field("limitX", &DragBG::limitX);
  schema.Field("limitY", &DragBG::limitY);
  schema.Field("canDrag", &DragBG::canDrag);
  schema.Action("SetCanDrag", &DragBG::SetCanDrag);
}

void DragBG::OnFrame() {
  if (!canDrag) return;
  Vec2& position = GetObject().localPosition;
  if (Pointer().wasPressed) {
    _offset = position - PointerInWorld();
    _isDragging = true;
  }
  if (_isDragging && Pointer().isHeld) {
    const Vec2 wanted = PointerInWorld() + _offset;
    position = {Within(wanted.x, limitX), Within(wanted.y, limitY)};
  }
  if (Pointer().wasReleased) _isDragging = false;
}

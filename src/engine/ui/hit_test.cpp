#include "engine/core/draw_order.h"
#include "engine/core/run_local.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/groups.h"
#include "engine/ui/handlers.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

// Most shown objects have none of these, so the few that have are kept aside.
bool MayCatch(const Object& object) {
  return object.Find<Graphic>() || object.Find<InterfaceTapHandler>() || object.Find<InterfaceDragHandler>();
}

struct Catchers : ShownSelection {
  Catchers() : ShownSelection(MayCatch) {}
};

bool Catches(const Object& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsLive()) continue;
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if ((graphic && graphic->CatchesPointer()) || dynamic_cast<const InterfaceTapHandler*>(component.get()) ||
        dynamic_cast<const InterfaceDragHandler*>(component.get())) {
      return true;
    }
  }
  return false;
}

// Whether the canvas, the groups and the masks above the object let the pointer reach it.
bool IsExposed(const Object& object, Vec2 point) {
  const Raycaster* raycaster = object.FindAbove<Raycaster>();
  if (!raycaster || !raycaster->IsLive()) return false;
  const Graphic* graphic = object.Find<Graphic>();
  const bool maskable = !graphic || graphic->maskable;
  for (const Object* above = &object; above; above = above->Parent()) {
    const CanvasGroup* group = above->Find<CanvasGroup>();
    if (group && group->IsLive() && !group->catchesPointer) return false;
    const Mask* mask = above->Find<Mask>();
    if (maskable && mask && mask->IsLive() && !AreaContains(*above, point)) return false;
  }
  return true;
}

}  // namespace

Object* EventSystem::ObjectAt(Vec2 screenPoint) {
  // Nothing moves while the pointer is tested, and most candidates share the objects above them.
  const Object::StillScope still;
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  const auto under = [point](const Object& object) { return AreaContains(object, point) && Catches(object); };
  for (Object* object : FrontToBack(RunLocal<Catchers>().Objects(), under)) {
    if (IsExposed(*object, point)) return object;
  }
  return nullptr;
}

}  // namespace Engine

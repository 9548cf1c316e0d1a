/*
 * Lets the player drag an item of the interface to a drop area. When a drag starts, the item moves
 * from its parent to a shared holder object and follows the pointer in world coordinates. On
 * release it returns to its parent first and is then refused or offered to the zones. Drop glides
 * it back to the start position.
 */
#include "game/gameplay/goals/drag_and_drop_ui.h"

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace Game::Scripts::GameCore {
namespace {

constexpr std::string_view kHolderName = "Holder";

// The holder of the item's own level comes first: while a level is replayed, the screen that is closing holds
// a holder of the same name, which goes with it.
Object* FindHolder(const Object& item) {
  const Object* top = &item;
  while (top->Parent()) top = top->Parent();
  Object* found = nullptr;
  top->Visit([&](Object& object) {
    // The first match is kept, and hidden holders are passed over.
    if (!found && object.IsShown() && object.name == kHolderName) found = &object;
  });
  // Falls back to a search by name outside the item's own tree.
  return found ? found : FindObject(kHolderName);
}

}  // namespace

void DragAndDropUI::Describe(Schema<DragAndDropUI>& schema) {
  schema.Base<DragGoal>();
  schema.Field("spriteRenderer", &DragAndDropUI::spriteRenderer);
}

void DragAndDropUI::OnValidate(Validation& validation) const {
  validation.Require(GetObject().Find<Rect>() && GetObject().FindAbove<Canvas>(),
                     "an interface item needs a rectangle and a canvas above it");
}

void DragAndDropUI::OnCreate() {
  // Remembered here because a drag changes the item's parent, and the release must find the way
  // back.
  parent = GetObject().Parent();
  holder = FindHolder(GetObject());
  if (!holder) Log::Error("{} needs a shown object named {}", GetObject().name, kHolderName);
}

void DragAndDropUI::SetStartPos() { startPosition = GetObject().Get<Rect>().AnchoredPosition(); }

Vec2 DragAndDropUI::GetMouseWorldPosition(const InterfaceDrag& drag) {
  return Camera::ScreenToWorld(drag.position);
}

void DragAndDropUI::HangBelow(Object& newParent, bool maskable) {
  GetObject().SetParent(&newParent);
  for (Graphic* graphic : GetObject().FindAllBelow<Graphic>()) graphic->maskable = maskable;
}

void DragAndDropUI::OnDragStart(const InterfaceDrag&) {
  if (!isActive) return Balk();
  recoil.Stop(*this, GetObject());
  // Must come before the item changes parents: an anchored position is relative to the parent, and
  // the glide back is measured under the original one.
  if (setStartPosWhenClick) SetStartPos();
  HangBelow(*holder, false);
  isDragging = true;
  GetObject().localScale = Vec2(scale);
  onBeginDrag();
}

void DragAndDropUI::OnDrag(const InterfaceDrag& drag) {
  if (isActive && isDragging) GetObject().SetPosition(GetMouseWorldPosition(drag));
}

void DragAndDropUI::OnDragEnd(const InterfaceDrag& drag) {
  if (!isActive || !isDragging) return;
  // The item is back under its own parent before it is refused or offered, so that a glide back
  // works in the same coordinates as `startPosition`.
  HangBelow(*parent, true);
  isDragging = false;
  if (!isCanDrop) return RefuseAt(GetMouseWorldPosition(drag));
  Log::Info("a");
  // Narrower than DragAndDrop, which offers its item to zones of any kind.
  OfferAt(GetMouseWorldPosition(drag), ZoneKinds::DropAreaOnly);
}

void DragAndDropUI::Drop() {
  // The glide reads and writes the anchored position, to match what SetStartPos stored.
  GlideBack({[this] { return GetObject().Get<Rect>().AnchoredPosition(); },
             [this](Vec2 place) { GetObject().Get<Rect>().SetAnchoredPosition(place); }});
  onDropFailed();
  if (spriteRenderer) spriteRenderer->order = sortingOrder;
  GetObject().localScale = Vec2(1);
}

}  // namespace Game::Scripts::GameCore

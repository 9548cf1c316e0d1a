// An item of the interface, usually in a tray, that the player drags to a DropArea of the scene. While it is
// dragged it hangs below the object named "Holder", in front of its neighbours and outside their mask.
#pragma once

#include "engine/ui/handlers.h"
#include "game/gameplay/goals/drag_goal.h"

namespace Game::Scripts::GameCore {

class DragAndDropUI : public DragGoal, public InterfaceDragHandler {
 public:
  static void Describe(Schema<DragAndDropUI>& schema);

  void SetStartPos() override;
  void Drop() override;
  static Vec2 GetMouseWorldPosition(const InterfaceDrag& drag);

  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { SetStartPos(); }
  void OnDragStart(const InterfaceDrag& drag) override;
  void OnDrag(const InterfaceDrag& drag) override;
  void OnDragEnd(const InterfaceDrag& drag) override;
  void HangBelow(Object& newParent, bool maskable);

  // Its order is reset whenever the item is sent back.
  Ref<Object> spriteRenderer;
  Ref<Object> parent, holder;
};

}  // namespace Game::Scripts::GameCore

// An item of the scene that the player drags to its zone. Once accepted it can still be dragged, and count
// again, until it is hidden or deactivated.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goals/drag_goal.h"

namespace Game::Scripts::GameCore {

class DragAndDrop : public DragGoal, public PointerHandler {
 public:
  static void Describe(Schema<DragAndDrop>& schema);

  void SetStartPos() override;
  void Drop() override;
  void DropSuccess() override;
  Vec2 GetMouseWorldPosition() const;

  void OnValidate(Validation& validation) const override;

 protected:
  void OnFirstFrame() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;

 private:
  bool TakesInput() const;
  Ref<Object> Lifted() const { return spriteRenderer.value_or(GetObject()); }

  // What comes to the front while the item is dragged: the whole item unless content names a picture, or `~`
  // for nothing.
  std::optional<Ref<Object>> spriteRenderer;
  bool returnStartPosWhenDrop = false;
  Vec2 offset{0};
  Vec2 pressedAt{0};
};

}  // namespace Game::Scripts::GameCore

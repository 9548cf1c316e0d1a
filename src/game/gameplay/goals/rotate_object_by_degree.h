// A step that is made by turning an object, whose lower end follows the pointer, into a window of angles.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"

namespace Game::Scripts::GameCore {

class RotateObjectByDegree : public Component, public SwitchedGoal, public PointerHandler {
 public:
  static void Describe(Schema<RotateObjectByDegree>& schema);

  void OnValidate(Validation& validation) const override;

  Callback<> OnComplete;
  Callback<Object&> OnHelp;

 private:
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;
  bool TakesInput() const;
  void Succeed();

  EventList onDrop, onBeginDrag, onDropFailed;
  // The angle, which runs from -90 to 270, must lie strictly between x and y.
  Vec2 rotateStop{0};
  bool disapearWhenDrop = false;
  bool isDragging = false;
};

}  // namespace Game::Scripts::GameCore

// An item that is dragged to a zone with its tag, once, and tells its level while it is in the hand.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "engine/physics/collider.h"
#include "game/gameplay/goal.h"
#include "game/gameplay/goals/recoil.h"

class DragStick : public Component, public PointerHandler {
 public:
  static void Describe(Schema<DragStick>& schema);

  void DeActive() { isActive = false; }
  // The zone's two answers.
  void Drop();
  void DropSuccess();

  void OnValidate(Validation& validation) const override;

  // True when it is taken and at every step, false when it is let go.
  Callback<bool> OnDrag;
  Callback<> OnComplete;
  bool IsComplete = false;

 private:
  void OnFirstFrame() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;
  bool TakesInput() const;

  std::string dropZoneName;
  EventList onDrop;
  bool useOffset = false;
  bool useLocal = false;
  Vec2 startPosition{0}, offset{0};
  bool isDragging = false;
  Ref<Collider> dropZone;
  bool isActive = true;
  // A stick that is sent back glides there; set by Drop during a release.
  GameCore::Recoil recoil;
  bool isSentBack = false;
};

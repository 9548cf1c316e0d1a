/*
 * Turns the object after the pointer and completes the step as soon as the angle falls inside the
 * window. Press decides whether a drag counts, each drag event sets the angle, and release turns
 * the object upright again unless Succeed has already ended the step by clearing `isActive`.
 */
#include "game/gameplay/goals/rotate_object_by_degree.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"
#include "game/gameplay/staging.h"

namespace Game::Scripts::GameCore {

void RotateObjectByDegree::Describe(Schema<RotateObjectByDegree>& schema) {
  schema.Base<SwitchedGoal>();
  schema.Field("onDrop", &RotateObjectByDegree::onDrop);
  schema.Field("onBeginDrag", &RotateObjectByDegree::onBeginDrag);
  schema.Field("onDropFailed", &RotateObjectByDegree::onDropFailed);
  schema.Field("rotateStop", &RotateObjectByDegree::rotateStop);
  schema.Field("disapearWhenDrop", &RotateObjectByDegree::disapearWhenDrop);
}

void RotateObjectByDegree::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  // Compares the part of the window that can be reached. A window from -200 to -100 gives -90 <
  // -100 and is reported.
  validation.Require(std::max(rotateStop.x, -90.0f) < std::min(rotateStop.y, 270.0f),
                     "rotateStop holds no angle between -90 and 270");
}

bool RotateObjectByDegree::TakesInput() const { return IsInputGateOpen() && isActive; }

void RotateObjectByDegree::OnPointerPress() {
  isDragging = TakesInput();
  if (isDragging) onBeginDrag();
}

void RotateObjectByDegree::OnPointerDrag() {
  if (!isDragging || !TakesInput()) return;
  const Vec2 toPointer = PointerInWorld() - GetObject().Position();
  // atan2 is 0 to the right and -90 straight down. Adding 90 makes a pointer below the object
  // angle 0, its upright position, and one to the right 90.
  const float angle = std::atan2(toPointer.y, toPointer.x) * kDegreesPerRadian + 90;
  if (angle > rotateStop.x && angle < rotateStop.y) Succeed();
  GetObject().SetAngle(angle);
}

void RotateObjectByDegree::Succeed() {
  isActive = false;
  if (disapearWhenDrop) GetObject().SetActive(false);
  IsComplete = true;
  OnNotiShow(noti);
  OnComplete();
  PlayCorrectSound();
  onDrop();
}

void RotateObjectByDegree::OnPointerRelease() {
  // After a success TakesInput is false, so the object keeps the angle it was turned to.
  if (!isDragging || !TakesInput()) return;
  isDragging = false;
  GetObject().SetAngle(0);
  onDropFailed();
  GetObject().localScale = Vec2(1);
}

}  // namespace Game::Scripts::GameCore

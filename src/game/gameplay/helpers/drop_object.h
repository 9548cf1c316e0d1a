// The pieces of the levels in which a load is thrown off.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"

namespace Engine {
class SpriteRenderer;
class Text;
}  // namespace Engine

// Something that the player pulls off a character and lets go anywhere, once; it then falls out of the
// picture.
class DropObject : public Component, public PointerHandler {
 public:
  static void Describe(Schema<DropObject>& schema);

  int Weight() const { return weight; }
  // True until it has been dropped.
  bool IsActive() const { return isActive; }
  bool IsPending() const { return isActive; }
  const std::string& Hint() const { return hint; }

  void OnValidate(Validation& validation) const override;

  // With the point of the world where it started, and its weight.
  Callback<Vec2, int> OnDrop;
  Callback<const std::string&> OnShowNoti;
  // When it is taken, for each of the two slots that is named.
  Callback<const std::string&> OnDeleteSlotName;

  // The skeleton's slots that show it until then.
  std::string objectName, objectName1;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { startPosition = GetObject().Position(); }
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;
  bool TakesInput() const;

  bool useOffset = false;
  float dropDuration = 3;
  int weight = 0;
  std::string noti, hint;
  Ref<SpriteRenderer> spriteRenderer;  // switched on when it is taken
  EventList onEnded, onBegin;
  bool isActive = true;
  bool isDragging = false;
  Vec2 offset{0}, startPosition{0};
};

// The label that floats up from a dropped load.
class WeightText : public Component {
 public:
  static void Describe(Schema<WeightText>& schema);

  void Initialized(const std::string& weight);

 private:
  Ref<Text> weightText;
};

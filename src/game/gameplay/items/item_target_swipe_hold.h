// A step that is made by dragging far enough in one direction from a press on the object. It plays no sound.
#pragma once

#include "engine/input/pointer_delivery.h"
#include "game/gameplay/goal.h"
#include "game/gameplay/items/base_item_target.h"

namespace Game::Scripts::GameCore::ItemBehavior {

class ItemTargetSwipeHold : public BaseItemTarget, public Goal, public PointerHandler {
 public:
  // No swipe is ever one of the last three.
  enum class SwipeDirection { Up, Down, Left, Right, Horizotal, Vertical, ALL };

  static void Describe(Schema<ItemTargetSwipeHold>& schema);

  void OnValidate(Validation& validation) const override;

  Callback<const std::string&> OnShowHint;

 private:
  void OnPointerPress() override;
  void OnPointerDrag() override;

  SwipeDirection _SwipeDirection = SwipeDirection::Up;
  // Compared with the square of the swipe's length.
  float MinimumSwipeDistance = 1;
  EventList OnComplete;
  Vec2 StartTouchPos{0}, CurrnetTouchPos{0};
};

EnumNames<ItemTargetSwipeHold::SwipeDirection> NamesOf(ItemTargetSwipeHold::SwipeDirection);

}  // namespace Game::Scripts::GameCore::ItemBehavior

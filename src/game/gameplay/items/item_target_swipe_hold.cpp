/*
 * Turns a press and the drags after it into one finished step. The press stores a start point,
 * each drag measures from it, and the first drag that is long enough in the set direction fires
 * OnComplete and the notice.
 */
#include "game/gameplay/items/item_target_swipe_hold.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/gameplay/input_gate.h"
#include "game/gameplay/requirements.h"

namespace Game::Scripts::GameCore::ItemBehavior {
namespace {

using enum ItemTargetSwipeHold::SwipeDirection;

// An exact diagonal counts as vertical.
ItemTargetSwipeHold::SwipeDirection DirectionOf(Vec2 swipe) {
  if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x > 0 ? Right : Left;
  return swipe.y > 0 ? Up : Down;
}

}  // namespace

EnumNames<ItemTargetSwipeHold::SwipeDirection> NamesOf(ItemTargetSwipeHold::SwipeDirection) {
  return {{"Up", Up},       {"Down", Down},           {"Left", Left},
          {"Right", Right}, {"Horizotal", Horizotal}, {"Vertical", Vertical},
          {"ALL", ALL}};
}

void ItemTargetSwipeHold::Describe(Schema<ItemTargetSwipeHold>& schema) {
  schema.Base<BaseItemTarget>();
  schema.Base<Goal>();
  schema.Field("_SwipeDirection", &ItemTargetSwipeHold::_SwipeDirection);
  schema.Field("MinimumSwipeDistance", &ItemTargetSwipeHold::MinimumSwipeDistance);
  schema.Field("OnComplete", &ItemTargetSwipeHold::OnComplete);
}

void ItemTargetSwipeHold::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  // Leans on the enum's order: Up to Right are 0 to 3, and the values DirectionOf cannot return
  // come after them.
  validation.Require(_SwipeDirection <= Right, "a swipe can only be Up, Down, Left or Right");
}

void ItemTargetSwipeHold::OnPointerPress() { StartTouchPos = PointerInWorld(); }

void ItemTargetSwipeHold::OnPointerDrag() {
  if (IsHintOpen()) return;
  CurrnetTouchPos = PointerInWorld();
  const Vec2 swipe = CurrnetTouchPos - StartTouchPos;
  // No root is taken, so a setting of 4 asks for a drag of 2 units; a drag of exactly that length
  // passes.
  if (swipe.x * swipe.x + swipe.y * swipe.y < MinimumSwipeDistance) return;
  // A wrong direction costs nothing: the start point stays, so the player can turn back within the
  // same press.
  if (IsComplete || DirectionOf(swipe) != _SwipeDirection) return;
  OnComplete();
  OnNotiShow(noti);
  IsComplete = true;
}

}  // namespace Game::Scripts::GameCore::ItemBehavior

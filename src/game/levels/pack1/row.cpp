/*
 * Turns a press and a release into one slide. `isTweening` is set when a slide starts and cleared
 * when the incoming child arrives; swipes between are dropped, not queued.
 */
#include "game/levels/pack1/row.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

using namespace GameCore;
using namespace GameCore::Levels;

namespace {

constexpr float kSlideTime = 0.5f;

}  // namespace

void Row::Describe(Schema<Row>& schema) { schema.Required("children", &Row::children); }

void Row::OnValidate(Validation& validation) const {
  RequireCollider(validation, *this);
  // With one child, the leaving and the incoming object would be the same.
  RequireAtLeast(validation, "children", children.size(), 2);
}

void Row::OnFirstFrame() { ShowCurrentChild(0); }

void Row::ShowCurrentChild(float x) {
  currentChild = children[indexCurrent];
  Show(currentChild);
  currentChild->localPosition = {x, 0};
}

void Row::OnPointerPress() { startTouchPosition = PointerInWorld(); }

void Row::OnPointerRelease() { DetectSwipe(startTouchPosition, PointerInWorld()); }

void Row::DetectSwipe(Vec2 start, Vec2 end) {
  if (!isTweening && end.x != start.x) MoveToNextChild(end.x > start.x);
}

void Row::MoveToNextChild(bool swipeRight) {
  isTweening = true;
  const float away = swipeRight ? 12 : -12;
  // Kept apart because ShowCurrentChild overwrites `currentChild` before the slide ends.
  const Ref<Object> leaving = currentChild;
  Tween::MoveLocal(*leaving, {away, 0}, kSlideTime);
  // Adding Count() - 1 steps back without going negative: of 4 children, leftwards from 0 gives 3
  // % 4 = 3.
  indexCurrent = (indexCurrent + (swipeRight ? 1 : Count() - 1)) % Count();
  ShowCurrentChild(-away);
  Tween::MoveLocal(*currentChild, Vec2(0), kSlideTime).OnComplete(Bind(this, [this, leaving] {
    Hide(leaving);
    isTweening = false;
  }));
}

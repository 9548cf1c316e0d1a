/*
 * Builds tweens of interface components; Move goes through the rectangle's setter, while Fill and
 * Fade hand Tween::Field the member itself.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Engine::InterfaceTween {

Tween Move(Rect& rect, Vec2 position, float seconds) {
  // `from` is read when the tween is made, so a later move of the rectangle does not shift the
  // start.
  return Tween::Value(rect, seconds, [&rect, from = rect.AnchoredPosition(), position](float t) {
    rect.SetAnchoredPosition(Lerp(from, position, t));
  });
}

Tween MoveY(Rect& rect, float y, float seconds) {
  return Move(rect, {rect.AnchoredPosition().x, y}, seconds);
}

Tween Fill(Image& image, float fill, float seconds) { return Tween::Field(image, image.fill, fill, seconds); }

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Tween::Field(group, group.alpha, alpha, seconds);
}

}  // namespace Engine::InterfaceTween

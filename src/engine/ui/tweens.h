// Tweens of the interface; the component is the target that Tween::Kill takes. Images and texts fade with
// Tween::Fade.
#pragma once

#include "engine/animation/tween.h"

namespace Engine {

class CanvasGroup;
class Image;
class Rect;

namespace InterfaceTween {

// To an anchored position.
Tween Move(Rect& rect, Vec2 position, float seconds);
Tween MoveY(Rect& rect, float y, float seconds);
Tween Fill(Image& image, float fill, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);

}  // namespace InterfaceTween
}  // namespace Engine

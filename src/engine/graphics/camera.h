// The one camera. It looks at the world's origin unless a scene has moved it, and always shows 19.2 units of
// height; screens taller than 9:16 see less than the full width.
#pragma once

#include "engine/core/math.h"

namespace Engine {

class Object;

namespace Camera {

inline constexpr Vec2 kFullView{10.8f, 19.2f};

// The object that carries the camera, to move or tween. It is made on first use in the scene of `mover` and
// ends with that scene, which takes the camera home.
Object& Mount(Object& mover);

Vec2 Position();
// What the screen shows of the world.
Box View();
Vec2 ScreenToWorld(Vec2 screenPoint);
Vec2 WorldToScreen(Vec2 worldPoint);

}  // namespace Camera
}  // namespace Engine

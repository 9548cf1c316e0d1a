// An object's place in three dimensions: its position in the picture plane, with the depths and the turns
// about the upright axis summed over it and all above it.
#pragma once

#include "engine/core/object.h"

namespace Engine::Space {

Vec3 Position(const Object& object);
void SetPosition(Object& object, Vec3 world);

// In degrees.
float Yaw(const Object& object);
void SetYaw(Object& object, float world);
// Along z at a yaw of 0, along x at 90.
Vec3 Forward(const Object& object);

}  // namespace Engine::Space

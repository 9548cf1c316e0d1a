/*
 * Converts between the depth and yaw that each object keeps relative to its parent and their
 * values in the world. Reading sums a member up the chain of parents, and writing subtracts the
 * parents' sum, so that only the object itself changes.
 */
#include "engine/physics/space.h"

#include <cmath>

namespace Engine::Space {
namespace {

float SumUpwards(const Object* object, float Object::*member) {
  return object ? object->*member + SumUpwards(object->Parent(), member) : 0;
}

}  // namespace

Vec3 Position(const Object& object) { return {object.Position(), SumUpwards(&object, &Object::localZ)}; }

void SetPosition(Object& object, Vec3 world) {
  object.SetPosition(Vec2(world));
  object.localZ = world.z - SumUpwards(object.Parent(), &Object::localZ);
}

float Yaw(const Object& object) { return SumUpwards(&object, &Object::localYaw); }

void SetYaw(Object& object, float world) {
  // Brings the turn into -180 to 180: a world yaw of 350 under an unturned parent is stored as
  // -10.
  object.localYaw = std::remainder(world - SumUpwards(object.Parent(), &Object::localYaw), 360.f);
}

Vec3 Forward(const Object& object) {
  const float yaw = Yaw(object) / kDegreesPerRadian;
  return {std::sin(yaw), 0, std::cos(yaw)};
}

}  // namespace Engine::Space

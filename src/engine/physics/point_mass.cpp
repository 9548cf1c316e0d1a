/*
 * Advances a body in fixed steps and tells a listener on its object which boxes it has entered or
 * left. OnAnimate drives both halves: for each step that is due it moves the object, then compares
 * the boxes around the new position with those in inside_, which carries the last step's answer.
 * Because the steps have one length, a late frame takes several of them, not one long one.
 */
#include "engine/physics/point_mass.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/space.h"
#include "engine/scene/schema.h"

namespace Engine {

void TriggerVolume::Describe(Schema<TriggerVolume>& schema) { schema.Field("size", &TriggerVolume::size); }

bool TriggerVolume::Contains(Vec3 point) const {
  const Vec3 offset = point - Space::Position(GetObject());
  const Vec3 forward = Space::Forward(GetObject());
  // Forward turned a quarter about the upright axis: at a yaw of 0, forward is (0, 0, 1) and this
  // is (1, 0, 0). Both have length 1, so the dot products are plain distances.
  const Vec3 sideways(forward.z, 0, -forward.x);
  return std::abs(glm::dot(offset, sideways)) <= size.x / 2 && std::abs(offset.y) <= size.y / 2 &&
         std::abs(glm::dot(offset, forward)) <= size.z / 2;
}

void PointMass::Describe(Schema<PointMass>& schema) {
  schema.Field("mass", &PointMass::mass);
  schema.Field("damping", &PointMass::damping);
  schema.Field("velocity", &PointMass::velocity);
}

void PointMass::OnValidate(Validation& validation) const {
  validation.Require(mass > 0, "a mass must be above 0");
}

void PointMass::OnAnimate() {
  // IsLive is asked again before each step, since a listener called in the last one may have
  // changed the answer.
  while (IsLive() && Time::Now() - steppedTo_ >= kOverlapStep) {
    steppedTo_ += kOverlapStep;
    Move(ToSeconds(kOverlapStep));
    ReportVolumes();
  }
}

void PointMass::Move(float seconds) {
  // Dividing by the damping, where subtracting could overshoot, keeps a positive rate from
  // reversing the motion: at 10 with a damping of 5, a step of 0.02 s gives 10 / 1.1, about 9.09.
  velocity = (velocity + force_ / mass * seconds) / (1 + damping * seconds);
  force_ = Vec3(0);
  Object& object = GetObject();
  Space::SetPosition(object, Space::Position(object) + velocity * seconds);
  Space::SetYaw(object, Space::Yaw(object) + angularVelocity * seconds);
}

void PointMass::ReportVolumes() {
  // A volume that is gone or no longer live is forgotten here, so it brings no OnVolumeLeave.
  std::erase_if(inside_, [](Ref<TriggerVolume> volume) { return !volume || !volume->IsLive(); });
  for (TriggerVolume* volume : FindComponents<TriggerVolume>()) {
    const bool isInside = volume->IsLive() && volume->Contains(Space::Position(GetObject()));
    // Asks and forgets in one go; the next line puts the volume back if the body is still inside.
    const bool wasInside = std::erase(inside_, Ref(volume)) > 0;
    if (isInside) inside_.emplace_back(volume);
    auto* listener = GetObject().Find<VolumeListener>();
    if (isInside == wasInside || !listener) continue;
    // By now inside_ is up to date, so a crossing is not reported again in the next step, whatever
    // the listener does.
    Guarded([&] { isInside ? listener->OnVolumeEnter(*volume) : listener->OnVolumeLeave(*volume); });
  }
}

}  // namespace Engine

// Motion in three dimensions: a body that forces push about, and boxes that notice it passing through.
// Nothing is solid and there is no gravity.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Engine {

// A box around its object, turned with the object's yaw and not scaled.
class TriggerVolume : public Component {
 public:
  static void Describe(Schema<TriggerVolume>& schema);

  bool Contains(Vec3 point) const;

  Vec3 size{1};
};

// For the one component on the object of a PointMass that wants to know.
class VolumeListener {
 public:
  virtual void OnVolumeEnter(TriggerVolume& volume) = 0;
  virtual void OnVolumeLeave(TriggerVolume& volume) = 0;

 protected:
  ~VolumeListener() = default;
};

// Moves its object in 50 steps a second.
class PointMass : public Component {
 public:
  static void Describe(Schema<PointMass>& schema);

  // Forces add up until the next step, and act for that step alone.
  void AddForce(Vec3 force) { force_ += force; }

  float mass = 1;
  float damping = 0;  // the rate at which it slows down, per second
  Vec3 velocity{0};
  float angularVelocity = 0;  // of the yaw, in degrees a second

 private:
  void OnValidate(Validation& validation) const override;
  void OnEnable() override { steppedTo_ = Time::Now(); }
  void OnAnimate() override;
  void Move(float seconds);
  void ReportVolumes();

  Vec3 force_{0};
  Ticks steppedTo_ = 0;
  std::vector<Ref<TriggerVolume>> inside_;
};

}  // namespace Engine

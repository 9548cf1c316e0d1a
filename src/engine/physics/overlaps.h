// Tells objects which colliders overlap theirs, at a fixed rate of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace Engine {

inline constexpr Ticks kOverlapStep = kTicksPerSecond / 50;

// For a component on an object with a collider; that collider or the other must be a trigger.
class OverlapHandler {
 public:
  virtual void OnOverlapStart(Collider& /*other*/) {}
  // In every step of the overlap, the first included.
  virtual void OnOverlapStep(Collider& /*other*/) {}
  // Also when the other was switched off or hidden, but not when it was destroyed.
  virtual void OnOverlapEnd(Collider& /*other*/) {}

 protected:
  ~OverlapHandler() = default;
};

class Overlaps {
 public:
  // Only the colliders of objects that listen are tested.
  void Watch(Collider& collider) { watched_.push_back({collider, {}}); }
  // Called by the runtime, once a frame.
  void RunDueSteps();

 private:
  struct Watched {
    Ref<Collider> collider;
    std::vector<Ref<Collider>> overlapping;
  };

  void Step(Watched& watched);
  const std::vector<Collider*>& ShownColliders();

  std::vector<Watched> watched_;
  // Those of the shown objects, in the order of FindComponents, while the shown era that they were found in
  // lasts; every step of every watched collider goes through them.
  std::vector<Collider*> shown_;
  uint64_t shownEra_ = 0;
  Ticks lastStep_ = 0;
};

}  // namespace Engine

/*
 * Steps through game time and, for each watched collider, compares what it touches now with what
 * it touched in the step before. The difference gives the starts and ends, and handlers are called
 * only after the new list is complete.
 */
#include "engine/physics/overlaps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

void Overlaps::RunDueSteps() {
  std::erase_if(watched_, [](const Watched& watched) { return !watched.collider; });
  // Catches up after a long frame: 50 ms hold two or three steps of 20 ms. The remainder stays for
  // the next frame, as lastStep_ moves by whole steps.
  for (; lastStep_ + kOverlapStep <= Time::Now(); lastStep_ += kOverlapStep) {
    for (Watched& watched : watched_) Step(watched);
  }
}

const std::vector<Collider*>& Overlaps::ShownColliders() {
  if (shownEra_ != Object::ShownEra()) {
    shown_ = FindComponents<Collider>();
    shownEra_ = Object::ShownEra();
  }
  return shown_;
}

void Overlaps::Step(Watched& watched) {
  const Collider& own = *watched.collider;
  const auto send = [&](void (OverlapHandler::*event)(Collider&), Ref<Collider> other) {
    for (OverlapHandler* handler : own.GetObject().FindLive<OverlapHandler>()) {
      Guarded([&] { (handler->*event)(*other); });
    }
  };

  // Emptied first, so that a collider that is no longer live finds no overlaps and all its earlier
  // ones end.
  const std::vector<Ref<Collider>> before = std::exchange(watched.overlapping, {});
  if (own.IsLive()) {
    for (Collider* other : ShownColliders()) {
      const bool isPair = &other->GetObject() != &own.GetObject() && (own.isTrigger || other->isTrigger);
      if (isPair && own.Touches(*other)) watched.overlapping.emplace_back(other);
    }
  }
  for (const Ref<Collider> other : watched.overlapping) {
    if (std::ranges::count(before, other) == 0) send(&OverlapHandler::OnOverlapStart, other);
    send(&OverlapHandler::OnOverlapStep, other);
  }
  for (const Ref<Collider> other : before) {
    // A reference that has become null was destroyed since, and there is nothing left to pass on.
    if (other && std::ranges::count(watched.overlapping, other) == 0)
      send(&OverlapHandler::OnOverlapEnd, other);
  }
}

}  // namespace Engine

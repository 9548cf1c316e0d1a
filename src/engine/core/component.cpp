/*
 * Drives a component through its life. Refresh compares what should be live with `live_` and calls
 * OnEnable or OnDisable on a change. Creation waits until the object is first shown.
 */
#include "engine/core/component.h"

#include "engine/core/changes.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (enabled != enabled_) Changes::Note();
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::StartRoutine(Routine routine) {
  if (!object_->IsShown()) {
    Log::Error("A routine cannot start on the hidden object {}", object_->name);
    return;
  }
  // The routine goes on only while the component exists and its era is unchanged.
  RunLocal<Scheduler>().Start(std::move(routine), [self = Ref<Component>(this), era = routineEra_] {
    return self && self->routineEra_ == era;
  });
}

void Component::Destroy() { World::Current().doomedComponents_.emplace_back(this); }

void Component::Refresh() {
  if (!created_ && !retired_ && object_->IsShown()) {
    // Set before OnCreate, which may call SetEnabled and so come back here.
    created_ = true;
    World& world = World::Current();
    for (auto* list :
         {&world.components_, &world.unstarted_, &world.framing_, &world.animating_, &world.lateFraming_}) {
      list->emplace_back(this);
    }
    Guarded([this] { OnCreate(); });
  }
  const bool live = created_ && enabled_ && !retired_ && object_->IsShown();
  if (live == live_) return;
  live_ = live;
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (retired_) return;
  // Set before Refresh, so a live component gets OnDisable before OnDestroy; one never created
  // gets neither.
  retired_ = true;
  Refresh();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine

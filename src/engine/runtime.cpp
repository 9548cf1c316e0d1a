#include "engine/runtime.h"

#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/input/pointer_delivery.h"
#include "engine/physics/overlaps.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/type_table.h"
#include "engine/ui/event_system.h"

namespace Engine {

Runtime::Runtime(RuntimeSettings settings) : settings_(std::move(settings)) {
  Random() = RandomStream(settings_.seed);
  Platform::Current() = settings_.platform;

  AddEngineTypes(TypeTable::Current());
  if (settings_.addTypes) settings_.addTypes(TypeTable::Current());
}

Runtime::~Runtime() { World::Current().End(); }

void Runtime::SetPaused(bool paused) { World::Current().NotifyPause(paused); }

void Runtime::Step(Ticks elapsed) {
  World& world = World::Current();
  Scheduler& scheduler = RunLocal<Scheduler>();
  Time::BeginFrame(elapsed);
  Input::Current().BeginFrame();

  // 1. What was asked for earlier and is ready now.
  if (SceneStack::Current().CarryOutRequests()) {
    Rig::ForgetUnused();
    Picture::ForgetUnused();
  }
  Platform::Current().network->DeliverResponses();
  Platform::Current().ads->BeginFrame();
  Platform::Current().sound->Advance(Time::RealDelta());

  // 2. First-frame steps.
  world.RunFirstFrameSteps();

  // 3. Overlaps, at a fixed rate.
  RunLocal<Overlaps>().RunDueSteps();

  // 4. The pointer: the interface, then colliders.
  EventSystem::DeliverInput();
  RunLocal<PointerDelivery>().Run();

  // 5. Per-frame steps.
  world.RunFrameSteps();

  // 6. Tweens, animators and skeletons.
  Tween::StepAll();
  world.RunAnimationSteps();

  // 7. Routines, delayed calls and timers.
  scheduler.ResumeDue();

  // 8. The end of the frame.
  world.RunLateSteps();
  if (settings_.draw) GuardedStill(settings_.draw);
  scheduler.ResumeAtEndOfFrame();
  world.DestroyDoomed();
  Prefs().SaveIfChanged();
}

}  // namespace Engine

/*
 * Keeps the running tweens of a run in one list and moves them on. The factory methods here end in
 * Value, which records the start and adds a State; StepAll turns elapsed time into an eased share
 * and hands it to `apply`. An empty target marks a tween as over, and StepAll then drops it.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace Engine {

struct Tween::State {
  using Running = std::vector<std::shared_ptr<State>>;

  Ref<Entity> target;  // cleared when the tween is over
  std::function<void(float)> apply;
  Ticks start, length;
  int64_t startFrame;
  Ease ease = Ease::OutQuad;
  Callback<> onComplete;
};

namespace {

Tween MoveAlong(int axis, Object& object, float to, float seconds) {
  // Reads the position afresh at each step and changes one axis, so MoveX and MoveY can run
  // together on one object.
  return Tween::Value(object, seconds, [&object, axis, from = object.Position()[axis], to](float t) {
    Vec2 position = object.Position();
    position[axis] = Lerp(from, to, t);
    object.SetPosition(position);
  });
}

}  // namespace

Tween Tween::Value(Entity& target, float seconds, std::function<void(float)> apply) {
  auto state =
      std::make_shared<State>(State{target, std::move(apply), Time::Now(), ToTicks(seconds), Time::Frame()});
  // StepAll will not apply a tween of no length again; it only runs the completion, in a later
  // frame.
  if (state->length <= 0) state->apply(1);
  RunLocal<State::Running>().push_back(state);
  return Tween(std::move(state));
}

Tween Tween::Move(Object& object, Vec2 world, float seconds) { return Jump(object, world, 0, seconds); }

Tween Tween::MoveX(Object& object, float worldX, float seconds) {
  return MoveAlong(0, object, worldX, seconds);
}

Tween Tween::MoveY(Object& object, float worldY, float seconds) {
  return MoveAlong(1, object, worldY, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec2 local, float seconds) {
  return Field(object, object.localPosition, local, seconds);
}

Tween Tween::MoveLocalY(Object& object, float localY, float seconds) {
  return Field(object, object.localPosition.y, localY, seconds);
}

Tween Tween::Jump(Object& object, Vec2 world, float height, float seconds) {
  return Value(object, seconds, [&object, from = object.Position(), world, height](float t) {
    // At height 2 the arc adds 1.5 at t = 0.25 and 2 at t = 0.5. The end is set exactly, free of
    // rounding.
    object.SetPosition(t == 1 ? world : Lerp(from, world, t) + Vec2(0, 4 * height * t * (1 - t)));
  });
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
  const float from = object.Angle();
  // From 350 to 10 degrees the difference of -340 becomes a turn of 20, ending at 370, the same
  // direction as 10.
  const float turn = std::remainder(degrees - from, 360.0f);
  return Value(object, seconds, [&object, from, turn](float t) { object.SetAngle(from + turn * t); });
}

void Tween::Kill(const Entity& target) {
  for (const auto& state : RunLocal<State::Running>()) {
    // Only marks the tween, so that a callback may kill while StepAll walks the list.
    if (state->target.Id() == target.Id()) state->target = nullptr;
  }
}

Tween Tween::With(Ease ease) const {
  state_->ease = ease;
  return *this;
}

Tween Tween::OnComplete(Callback<> action) const {
  state_->onComplete += std::move(action);
  return *this;
}

void Tween::StepAll() {
  State::Running& running = RunLocal<State::Running>();
  // By index, because a completion may start more.
  for (size_t i = 0; i < running.size(); ++i) {
    State& state = *running[i];
    // A tween started by a completion waits for the next frame, so the loop comes to an end.
    if (!state.target || state.startFrame == Time::Frame()) continue;
    const Ticks elapsed = Time::Now() - state.start;
    const bool isOver = elapsed >= state.length;
    // Cleared before the callbacks, so the tween is over whatever they do.
    if (isOver) state.target = nullptr;
    Guarded([&] {
      if (state.length > 0)
        state.apply(isOver ? 1 : Eased(state.ease, ToSeconds(elapsed) / ToSeconds(state.length)));
      if (isOver) state.onComplete();
    });
  }
  std::erase_if(running, [](const auto& state) { return !state->target; });
}

}  // namespace Engine

// Timed routines: coroutines that a component starts with StartRoutine.
//
//   Routine Door::OpenSlowly(float seconds) {   // arguments by value: the routine outlives the call
//     co_await Seconds(seconds);
//     co_await Creak();                         // another routine, run to its end
//   }
//
// Never make a capturing lambda a routine: its captures are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/time.h"

namespace Engine {

struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

  Kind kind = Kind::GameTime;
  Ticks length = 0;
  std::function<bool()> condition;
};

// Even a wait of zero resumes in a later frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, ToTicks(seconds), {}}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, ToTicks(seconds), {}}; }
inline Wait NextFrame() { return {}; }
// After this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
// `condition` is tested once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs to the next wait and gives it, or null at the end. What the routine throws comes out here.
  const Wait* Resume();

  struct promise_type {
    Wait wait;
    Routine* nested = nullptr;  // what this one awaits; it lives in this one's frame
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      nested = &routine;
      return {};
    }
  };

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace Engine

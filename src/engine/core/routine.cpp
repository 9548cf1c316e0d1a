/*
 * Steps a coroutine to its next wait, driving the innermost awaited routine first, so the one
 * awaiting it sleeps until that has ended.
 */
#include "engine/core/routine.h"

namespace Engine {

const Wait* Routine::Resume() {
  promise_type& promise = handle_.promise();
  while (true) {
    if (promise.nested) {
      if (const Wait* wait = promise.nested->Resume()) return wait;
      promise.nested = nullptr;
    }
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (handle_.done()) return nullptr;
    // A routine awaited just now has not begun yet; the next turn of the loop starts it within
    // this same call.
    if (!promise.nested) return &promise.wait;
  }
}

}  // namespace Engine

// State that exists once for a run of the game, in place of a static variable. A process may hold several
// runs one after the other (a restart in a test, one walkthrough after another), and each starts afresh.
#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

namespace Detail {
size_t NewRunLocalSlot();
void* RunLocalAt(size_t slot, std::shared_ptr<void> (*create)());
}  // namespace Detail

// The run's T, made on first use. It outlives every object of the run. Throws when no run is under way.
template <class T>
T& RunLocal() {
  static const size_t slot = Detail::NewRunLocalSlot();
  return *static_cast<T*>(
      Detail::RunLocalAt(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

// Marks the length of a run.
class RunScope {
 public:
  RunScope();
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  static bool IsOpen();
};

}  // namespace Engine

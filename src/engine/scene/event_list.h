// A list of calls that content wires to a moment of a component: `[Door.Hide(), wait(0.5), Mum.Play(cheer)]`.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"

namespace Engine {

// Cheap to copy; copies share their calls.
class EventList {
 public:
  // Makes the calls in order, skipping those whose target is gone. What one throws reaches the caller. The
  // calls after a wait are made later, for as long as the list's object exists, shown or not.
  void operator()() const { RunFrom(0); }
  explicit operator bool() const { return steps_ && !steps_->empty(); }

 private:
  friend struct Codec<EventList>;

  struct Step {
    float wait = 0;
    Callback<> call;
  };

  void RunFrom(size_t first) const;

  Ref<Object> owner_;
  std::shared_ptr<std::vector<Step>> steps_;
};

template <>
struct Codec<EventList> {
  static void Read(const Value& value, EventList& out, Reader& reader);
};

// Calls the component's operation of that name after `seconds` of game time, whether or not it is shown or
// its routines are stopped meanwhile. Throws at once for a name that its schema does not list.
void CallLater(Component& component, std::string_view operation, double seconds);

}  // namespace Engine

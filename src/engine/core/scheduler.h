// Holds the waiting routines and timers of the run and resumes them when they are due.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace Engine {

// A one-shot timer in game time. Unlike a routine it goes on when its owner is hidden.
void After(double seconds, Callback<> action);

class Scheduler {
 public:
  // Runs `routine` to its first wait. It is dropped at the first wait after which `isWanted` says no.
  void Start(Routine routine, std::function<bool()> isWanted);

  // What fell due earlier goes first; what fell due together goes in the order in which the waits began.
  void ResumeDue();
  void ResumeAtEndOfFrame();

 private:
  struct Task {
    Routine routine;
    std::function<bool()> isWanted;
    const Wait* wait = nullptr;
    Ticks due = 0;
    int64_t frame = 0;  // in which the wait began

    Ticks Overdue() const;
  };

  void Advance(Task task);
  std::vector<Task> Take(bool (*isReady)(const Task&));

  std::vector<Task> waiting_;
};

}  // namespace Engine

/*
 * Moves tasks between running and waiting. Take pulls the ready ones out of waiting_, and Advance
 * resumes them and puts back those that wait again, with a new due time. Because the ready tasks
 * leave the list before the first is resumed, a routine may start others while it runs. After uses
 * the same path with a routine of a single wait.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace Engine {
namespace {

Ticks ClockOf(const Wait& wait) { return wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }

Routine Timer(double seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void After(double seconds, Callback<> action) {
  RunLocal<Scheduler>().Start(Timer(seconds, action), [action] { return static_cast<bool>(action); });
}

Ticks Scheduler::Task::Overdue() const { return ClockOf(*wait) - due; }

void Scheduler::Start(Routine routine, std::function<bool()> isWanted) {
  Advance({std::move(routine), std::move(isWanted)});
}

void Scheduler::Advance(Task task) {
  if (!task.isWanted()) return;
  Guarded([&] {
    // A condition that is still false renews the same wait without resuming the routine; the new
    // frame number puts the next test off to a later frame.
    const bool isHeld = task.wait && task.wait->condition && !task.wait->condition();
    if (!isHeld) task.wait = task.routine.Resume();
    if (!task.wait) return;
    task.due = ClockOf(*task.wait) + task.wait->length;
    task.frame = Time::Frame();
    // The wait lies in a coroutine frame, not in the task, so the pointer survives this move.
    waiting_.push_back(std::move(task));
  });
}

std::vector<Scheduler::Task> Scheduler::Take(bool (*isReady)(const Task&)) {
  std::vector<Task> ready;
  std::erase_if(waiting_, [&](Task& task) {
    if (!task.isWanted()) return true;
    if (!isReady(task)) return false;
    ready.push_back(std::move(task));
    return true;
  });
  return ready;
}

void Scheduler::ResumeDue() {
  std::vector<Task> due = Take([](const Task& task) {
    return task.wait->kind != Wait::Kind::EndOfFrame && task.frame < Time::Frame() && task.Overdue() >= 0;
  });
  // Lateness is compared, not `due`, because tasks may run on different clocks: one 10,000 ticks
  // late in real time goes before one 4,000 late in game time.
  std::stable_sort(due.begin(), due.end(),
                   [](const Task& a, const Task& b) { return a.Overdue() > b.Overdue(); });
  for (Task& task : due) Advance(std::move(task));
}

void Scheduler::ResumeAtEndOfFrame() {
  for (Task& task : Take([](const Task& task) { return task.wait->kind == Wait::Kind::EndOfFrame; })) {
    Advance(std::move(task));
  }
}

}  // namespace Engine

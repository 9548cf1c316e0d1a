/*
 * Runs queued jobs on a fixed set of threads. ForEach does not queue its pieces one by one: it
 * queues helpers that take pieces from a shared counter, takes pieces itself, and then waits for
 * those still in progress. As the caller can do all the work alone, the call needs no idle worker.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace Engine {
namespace {

constexpr int kMostThreads = 7;

// The pieces of one ForEach. Helpers that start after the last piece is taken find nothing to do, and may
// still hold this after ForEach has returned.
struct Split {
  explicit Split(int count, const std::function<void(int)>& task) : count(count), task(task) {}

  // Takes pieces until none is left.
  void Work() {
    // The counter hands each index to one thread and runs past `count` at the end: with 3 pieces
    // and two threads, the last two takes give 3 and 4, and both loops stop.
    for (int piece; (piece = next.fetch_add(1)) < count;) {
      try {
        task(piece);
      } catch (...) {
        const std::scoped_lock lock(mutex);
        if (!error) error = std::current_exception();
      }
      // A piece that threw is counted too; otherwise ForEach would wait for it forever.
      const std::scoped_lock lock(mutex);
      if (++finished == count) done.notify_all();
    }
  }

  const int count;
  // Valid until the last piece has finished.
  const std::function<void(int)>& task;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable done;
  int finished = 0;
  std::exception_ptr error;
};

}  // namespace

Workers& Workers::Shared() {
  // With 16 cores, 15 is cut to 7; where the core count is unknown and given as 0, -1 is raised to
  // 1.
  static Workers workers(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
  return workers;
}

Workers::Workers(int threads) {
  for (int index = 0; index < std::max(threads, 1); index++) {
    threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
}

Workers::~Workers() {
  // All threads are asked to stop before clear() joins the first, so they finish their current
  // jobs side by side.
  for (std::jthread& thread : threads_) thread.request_stop();
  wake_.notify_all();
  threads_.clear();
}

void Workers::ForEach(int count, const std::function<void(int)>& task) {
  if (count <= 0) return;
  const auto split = std::make_shared<Split>(count, task);
  const int helpers = std::min(count, Width()) - 1;
  if (helpers > 0) {
    const std::scoped_lock lock(mutex_);
    for (int index = 0; index < helpers; index++) queue_.emplace_front([split] { split->Work(); });
  }
  wake_.notify_all();
  split->Work();
  std::unique_lock lock(split->mutex);
  split->done.wait(lock, [&] { return split->finished == count; });
  if (split->error) std::rethrow_exception(split->error);
}

void Workers::Post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Workers::Serve(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      // With jobs left in the queue the wait returns true even after a stop request, so the
      // request is tested separately; this is what drops the unstarted jobs.
      if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); }) || stop.stop_requested()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs outside the lock, so that other workers can take jobs and this job may post more.
    job();
  }
}

}  // namespace Engine

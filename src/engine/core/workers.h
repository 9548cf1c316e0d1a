// A few threads for work that splits into independent pieces: drawing bands of the screen, rasterising
// pictures. They belong to the machine, not to a run, and hold no game state: what they are given to run may
// touch only what it was handed, never objects, the log or content.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class Workers {
 public:
  // One for each core but the caller's, at least one and at most seven.
  static Workers& Shared();

  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // How many pieces ForEach runs at once, the caller included.
  int Width() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls task(0) to task(count - 1), on the workers and on the calling thread, and returns once all have
  // returned. It goes before posted jobs. If any throws, the first exception is thrown here.
  void ForEach(int count, const std::function<void(int)>& task);
  // Runs `job` on a worker some time later, in the order posted. It must not throw. Jobs that have not
  // started when the workers end are dropped.
  void Post(std::function<void()> job);

 private:
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace Engine

/*
 * Runs real threads against the worker pool: `ForEach` has to cover a whole range once, spread it
 * over threads and hand on an exception, while posted jobs keep their order. Promises, not timing,
 * hold and release the single worker in the second test.
 */
#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <stdexcept>

namespace Engine {
namespace {

TEST(Workers, ForEachRunsEveryPieceOnceOnSeveralThreadsAndPassesOnAFailure) {
  Workers workers(3);
  for (const int count : {0, 1, 2, 500}) {
    std::vector<std::atomic<int>> runs(count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    workers.ForEach(count, [&](int piece) {
      runs[piece]++;
      // The set is shared by the threads that run pieces and needs the lock; the counters are
      // atomic.
      const std::scoped_lock lock(mutex);
      threads.insert(std::this_thread::get_id());
      // Long enough that the caller cannot take every piece alone.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    });
    for (const auto& ran : runs) ASSERT_EQ(ran, 1) << count;
    if (count == 500) {
      EXPECT_GT(threads.size(), 1);
    }
  }

  std::atomic<int> finished = 0;
  EXPECT_THROW(workers.ForEach(50,
                               [&](int piece) {
                                 if (piece == 7) throw std::runtime_error("piece 7");
                                 finished++;
                               }),
               std::runtime_error);
  // Of the 50 pieces only number 7 throws, so 49 reach the increment.
  EXPECT_EQ(finished, 49) << "a failure stops no other piece";
}

TEST(Workers, PostedJobsRunInOrderAndAForEachDoesNotWaitBehindThem) {
  Workers workers(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<int> order;
  std::promise<void> done;
  // Until `release` is set this job occupies the only worker, and the later ones queue behind it.
  workers.Post([released] { released.wait(); });
  for (int job = 0; job < 5; job++) workers.Post([&, job] { order.push_back(job); });
  workers.Post([&] { done.set_value(); });

  // The only worker is held, so the caller does every piece itself.
  int pieces = 0;
  workers.ForEach(10, [&](int) { pieces++; });
  EXPECT_EQ(pieces, 10);

  release.set_value();
  // The last job sets `done`, so `order` is complete and no longer written to when it is read.
  done.get_future().wait();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace Engine

/*
 * Checks that parallelFor calls a job once for each index and returns only when the started jobs
 * have ended. It also checks that jobs overlap where there are cores for it, that the optional
 * limit holds, and that a job's exception reaches the caller. The jobs run on several threads at
 * once, so the counters they share are atomic or guarded by a mutex.
 */
#include "core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelFor, RunsEveryIndexOnceAndAllHaveEndedWhenItReturns) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
    std::vector<std::atomic<int>> runs(count);
    core::parallelFor(count, [&](std::size_t i) {
      // Delays every seventh index, 0 included, so jobs finish out of order. Returning too early
      // would leave some counts at 0.
      if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      runs[i].fetch_add(1);
    });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << "index " << i << " of " << count;
  }
}

// Two jobs that each wait for the other can only both finish when they run at once.
TEST(ParallelFor, JobsRunAtTheSameTimeOnSeveralCores) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
  std::mutex mutex;
  std::condition_variable changed;
  int arrived = 0;
  std::atomic<int> met{0};
  core::parallelFor(2, [&](std::size_t) {
    std::unique_lock lock(mutex);
    ++arrived;
    changed.notify_all();
    // Waiting releases the mutex, which lets the other job in. Run one after the other, the first
    // would give up after ten seconds and only the second would count, leaving `met` at 1 instead
    // of hanging.
    if (changed.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 2; })) ++met;
  });
  EXPECT_EQ(met.load(), 2);
}

TEST(ParallelFor, NoMoreJobsRunAtOnceThanTheCallAllows) {
  for (const std::size_t most : {std::size_t{1}, std::size_t{3}}) {
    std::atomic<int> running{0}, widest{0}, runs{0};
    core::parallelFor(
        64,
        [&](std::size_t) {
          const int now = ++running;
          int seen = widest.load();
          // Raises `widest` to `now` unless another thread already stored as much. A failed
          // exchange reloads `seen`: with `now` 3 and another thread's 2 just stored, it tries
          // again from 2.
          while (now > seen && !widest.compare_exchange_weak(seen, now)) {
          }
          std::this_thread::sleep_for(std::chrono::microseconds(300));
          --running;
          ++runs;
        },
        most);
    EXPECT_EQ(runs.load(), 64);
    // An upper bound only, since a machine with few cores may never reach the limit.
    EXPECT_LE(widest.load(), int(most)) << "at most " << most;
  }
}

TEST(ParallelFor, AThrowingJobStopsFurtherStartsAndItsErrorReachesTheCallerAfterTheOthersEnded) {
  std::atomic<int> running{0}, started{0};
  // Starts at -1, so a 0 at the end proves that the handler below really took its reading.
  std::atomic<int> runningAtReturn{-1};
  EXPECT_THROW(
      {
        try {
          core::parallelFor(10000, [&](std::size_t i) {
            ++started;
            ++running;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            // Lowered before the throw, so that the failing job does not count as still running.
            --running;
            if (i == 5) throw std::runtime_error("job 5");
          });
        } catch (const std::runtime_error& e) {
          // Read at the moment the error arrives, when the other started jobs must already have
          // ended. The exception is then passed on for EXPECT_THROW to see.
          runningAtReturn = running.load();
          EXPECT_STREQ(e.what(), "job 5");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(runningAtReturn.load(), 0);
  EXPECT_LT(started.load(), 10000);
}

}  // namespace

#include "media/WorkerQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "LoopPump.h"

namespace {

using media::WorkerQueue;

// A fixed-step run keeps to real time while this answers true, so it must
// fall back once the last task is done, also when tasks are dropped.
TEST(WorkerQueue, TellsWhetherATaskOfAnyQueueIsWaitingOrRunning) {
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  EXPECT_FALSE(WorkerQueue::anyWorking());
  WorkerQueue first, second;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  bool delivered = false;
  first.submit([released](const std::atomic<bool>&) {
    released.wait();
    return WorkerQueue::Continuation();
  });
  second.submit([&delivered](const std::atomic<bool>&) {
    return WorkerQueue::Continuation([&delivered] { delivered = true; });
  });
  ASSERT_TRUE(media::testing::pumpUntil(loop, [&] { return delivered; }));
  EXPECT_TRUE(WorkerQueue::anyWorking()) << "the first queue's task still runs";
  release.set_value();
  first.shutdown();
  EXPECT_FALSE(WorkerQueue::anyWorking());

  // Cancelled while running, with more behind it that never start.
  std::atomic<bool> started = false;
  for (int i = 0; i < 3; ++i)
    first.submit([&started](const std::atomic<bool>& cancelled) {
      started = true;
      while (!cancelled) std::this_thread::yield();
      return WorkerQueue::Continuation();
    });
  while (!started) std::this_thread::yield();
  EXPECT_TRUE(WorkerQueue::anyWorking());
  first.shutdown();
  EXPECT_FALSE(WorkerQueue::anyWorking());
}

}  // namespace

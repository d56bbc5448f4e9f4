#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Scheduler.h"

namespace media {

// Runs tasks one after another on a thread of its own and delivers each
// task's continuation on a later turn of the loop that submitted it. A
// cancelled task's continuation never runs. Destroying the queue cancels
// what is left and waits for the task in progress, so a continuation never
// outlives its owner; the loop must outlive the queue. The thread ends when
// the queue runs dry and starts again on the next submit.
class WorkerQueue {
 public:
  using Continuation = std::function<void()>;
  // Runs on the worker. It may give up early once cancelled reads true; an
  // empty continuation delivers nothing. Tasks report failures in their
  // continuation rather than by throwing.
  using Task = std::function<Continuation(const std::atomic<bool>& cancelled)>;
  using Ticket = uint64_t;

  WorkerQueue() = default;
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  // Main thread only, like cancel: needs a current core::Loop.
  Ticket submit(Task task);
  void cancel(Ticket ticket);
  void cancelAll();
  // Cancels everything and waits until the thread has ended.
  void shutdown();
  // Whether a task of any queue is waiting or running.
  static bool anyWorking() { return working_.load() > 0; }

 private:
  using Flag = std::shared_ptr<std::atomic<bool>>;
  struct Job {
    Task task;
    Flag cancelled;
    core::Scheduler* scheduler;
  };
  void work();

  std::map<Ticket, std::weak_ptr<std::atomic<bool>>> live_;
  Ticket lastTicket_ = 0;

  std::mutex mutex_;
  std::deque<Job> queue_;
  bool threadActive_ = false;
  std::thread thread_;
  // Tasks of all queues, from their submit until they are done or dropped.
  static inline std::atomic<int> working_{0};
};

}  // namespace media

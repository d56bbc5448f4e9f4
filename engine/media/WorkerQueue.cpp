#include "media/WorkerQueue.h"

#include <system_error>

#include "core/Loop.h"

namespace media {

WorkerQueue::~WorkerQueue() { shutdown(); }

WorkerQueue::Ticket WorkerQueue::submit(Task task) {
  core::Scheduler* scheduler = &core::Loop::current().scheduler();
  std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
  auto flag = std::make_shared<std::atomic<bool>>(false);
  const Ticket ticket = ++lastTicket_;
  live_.emplace(ticket, flag);

  bool startThread = false;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(task), std::move(flag), scheduler});
    ++working_;
    startThread = !threadActive_;
    threadActive_ = true;
  }
  if (startThread) {
    // The previous thread, if any, has already left its loop.
    if (thread_.joinable()) thread_.join();
    try {
      thread_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
      // No thread to be had: do the work here rather than never. The
      // continuations still arrive on a later turn.
      work();
    }
  }
  return ticket;
}

void WorkerQueue::cancel(Ticket ticket) {
  const auto found = live_.find(ticket);
  if (found == live_.end()) return;
  if (auto flag = found->second.lock()) *flag = true;
  live_.erase(found);
}

void WorkerQueue::cancelAll() {
  for (auto& [ticket, weak] : live_)
    if (auto flag = weak.lock()) *flag = true;
  live_.clear();
}

void WorkerQueue::shutdown() {
  cancelAll();
  {
    std::lock_guard lock(mutex_);
    working_ -= static_cast<int>(queue_.size());
    queue_.clear();
  }
  if (thread_.joinable()) thread_.join();
}

void WorkerQueue::work() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Continuation next;
    if (!*job.cancelled) {
      try {
        next = job.task(*job.cancelled);
      } catch (...) {
        // Tasks catch their own failures; nothing sensible is left to deliver.
      }
    }
    // Done before the continuation arrives: by then nothing works on it.
    --working_;
    if (next && !*job.cancelled)
      job.scheduler->post([flag = job.cancelled, next = std::move(next)] {
        if (!*flag) next();
      });
    lock.lock();
  }
  threadActive_ = false;
}

}  // namespace media

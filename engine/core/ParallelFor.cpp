/*
 * Shares indices among threads through one atomic counter, so a thread that finishes a short job
 * simply takes the next index.
 */
#include "core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace core {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t maxThreads) {
  if (count == 0) return;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorMutex;
  std::exception_ptr error;
  const auto work = [&] {
    while (!failed.load(std::memory_order_relaxed)) {
      // The atomic increment gives each index to one thread. Each thread may push the counter past
      // count once before it returns.
      const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
      if (index >= count) return;
      try {
        job(index);
      } catch (...) {
        const std::lock_guard lock(errorMutex);
        if (!error) error = std::current_exception();
        failed = true;
      }
    }
  };

  // hardware_concurrency may return 0, hence the floor of 1, which also keeps threads - 1 from
  // wrapping. Three jobs on eight cores use two helpers and the caller.
  std::size_t threads = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  if (maxThreads > 0) threads = std::min(threads, maxThreads);
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  try {
    while (helpers.size() + 1 < threads) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those running, and this one, share the rest.
  }
  work();
  // Helpers refer to this function's locals, so they must be joined before the rethrow leaves it.
  for (std::thread& helper : helpers) helper.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace core

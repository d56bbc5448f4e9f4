#pragma once

#include <cstddef>
#include <functional>

namespace core {

// Runs job(0) .. job(count - 1) across the processor's cores, the calling
// thread among them, and returns once every job has ended, so a job may use
// what the caller only lends for the call. Jobs run in no set order: each
// should write only what belongs to its own index. Once a job throws, no
// further job starts, and the first exception is rethrown here. At most
// maxThreads jobs run at once, where each holds much memory while it runs;
// 0 leaves it to the core count.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t maxThreads = 0);

}  // namespace core

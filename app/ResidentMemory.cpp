/*
 * Reads the resident page count, the second number in /proc/self/statm, and converts it to KiB by
 * the system's page size, giving nothing when either is unavailable.
 */
#include "ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace app {

std::optional<uint64_t> residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return std::nullopt;
  const long pageBytes = ::sysconf(_SC_PAGESIZE);
  if (pageBytes <= 0) return std::nullopt;
  return residentPages * static_cast<uint64_t>(pageBytes) / 1024;
}

}  // namespace app

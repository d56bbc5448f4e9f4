#pragma once

#include <cstdint>
#include <optional>

namespace app {

// The process's resident memory in KiB, where the system tells it (Linux).
std::optional<uint64_t> residentKilobytes();

}  // namespace app

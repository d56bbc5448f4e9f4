#pragma once

namespace media {

// The largest side a decoder accepts; a header claiming more is treated as
// corrupt rather than allocated.
inline constexpr int maxImageSide = 16384;

}  // namespace media

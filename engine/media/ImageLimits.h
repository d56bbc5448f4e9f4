#pragma once

namespace media {

// The largest side a decoder accepts; a header claiming more is treated as
// corrupt rather than allocated.
inline constexpr int maxImageSide = 16384;

// A tiny file can claim a huge picture within the side limit; cap the area
// too, so a damaged header cannot make a decoder allocate gigabytes.
inline constexpr long long maxImagePixels = 8192LL * 8192LL;

}  // namespace media

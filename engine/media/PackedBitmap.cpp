#include "media/PackedBitmap.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "core/ParallelFor.h"

namespace media {

namespace {

// Rows a band holds: enough that deflate finds its runs, few enough that
// every core gets a band of a page.
constexpr int kBandRows = 64;
// Speed over size: the copy is made while a screen loads.
constexpr int kLevel = 1;

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap)
    : width_(bitmap.width()), height_(bitmap.height()), transparent_(bitmap.transparent()), bandRows_(kBandRows) {
  if (bitmap.disposed()) throw std::invalid_argument("packing a disposed bitmap");
  bands_.resize(static_cast<std::size_t>((height_ + bandRows_ - 1) / bandRows_));
  core::parallelFor(bands_.size(), [&](std::size_t band) {
    const int y0 = static_cast<int>(band) * bandRows_;
    const int rows = std::min(bandRows_, height_ - y0);
    const uLong size = static_cast<uLong>(rows) * static_cast<uLong>(bitmap.strideBytes());
    std::vector<uint8_t>& out = bands_[band];
    uLongf packed = compressBound(size);
    out.resize(packed);
    if (compress2(out.data(), &packed, reinterpret_cast<const Bytef*>(bitmap.row(y0)), size, kLevel) != Z_OK)
      throw std::bad_alloc();  // deflate fails only for want of memory
    out.resize(packed);
    out.shrink_to_fit();
  });
}

std::size_t PackedBitmap::packedBytes() const {
  std::size_t total = 0;
  for (const auto& band : bands_) total += band.size();
  return total;
}

BitmapPtr PackedBitmap::unpack() const {
  auto bitmap = std::make_shared<Bitmap>(width_, height_, transparent_, 0);
  core::parallelFor(bands_.size(), [&](std::size_t band) {
    const int y0 = static_cast<int>(band) * bandRows_;
    const int rows = std::min(bandRows_, height_ - y0);
    uLongf size = static_cast<uLongf>(rows) * static_cast<uLongf>(bitmap->strideBytes());
    const std::vector<uint8_t>& in = bands_[band];
    if (uncompress(reinterpret_cast<Bytef*>(bitmap->row(y0)), &size, in.data(), static_cast<uLong>(in.size())) != Z_OK)
      throw std::bad_alloc();  // the bands are our own: only memory can fail
  });
  return bitmap;
}

}  // namespace media

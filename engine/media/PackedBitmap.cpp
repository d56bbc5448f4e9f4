/*
 * Keeps a bitmap as a list of separately deflated bands of rows and inflates them back. Rows go in
 * strictly top to bottom, with the band count doubling as the position reached, and come out from
 * any band boundary. Since each band is a stream of its own, bands are handled in parallel.
 */
#include "media/PackedBitmap.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "core/ParallelFor.h"

namespace media {

namespace {

// Speed over size: the copy is made while a screen loads.
constexpr int kLevel = 1;

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap)
    : PackedBitmap(bitmap.width(), bitmap.height(), bitmap.transparent()) {
  if (bitmap.disposed()) throw std::invalid_argument("packing a disposed bitmap");
  packRows(bitmap, 0);
}

PackedBitmap::PackedBitmap(int width, int height, bool transparent)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {}

void PackedBitmap::packRows(const Bitmap& rows, int top) {
  // Counts a short last band as full: 40 rows make 3 bands, so this gives 48 and any further rows
  // fail the height check.
  const int packed = static_cast<int>(bands_.size()) * bandRows;
  if (rows.disposed()) throw std::invalid_argument("packing a disposed bitmap");
  if (top != packed || rows.width() != width_ || top + rows.height() > height_ ||
      (rows.height() % bandRows != 0 && top + rows.height() != height_))
    throw std::invalid_argument("packing rows out of order or out of step with the bands");
  const std::size_t first = bands_.size();
  // All slots exist before the parallel part, so each worker fills its own element and the outer
  // vector never moves under it.
  bands_.resize(first + static_cast<std::size_t>((rows.height() + bandRows - 1) / bandRows));
  core::parallelFor(bands_.size() - first, [&](std::size_t n) {
    const int y0 = static_cast<int>(n) * bandRows;
    const int count = std::min(bandRows, rows.height() - y0);
    const uLong size = static_cast<uLong>(count) * static_cast<uLong>(rows.strideBytes());
    std::vector<uint8_t>& out = bands_[first + n];
    // The worst case for the deflated size. compress2 lowers it to the true size, and the spare
    // room is then given back.
    uLongf packedSize = compressBound(size);
    out.resize(packedSize);
    if (compress2(out.data(), &packedSize, reinterpret_cast<const Bytef*>(rows.row(y0)), size, kLevel) != Z_OK)
      throw std::bad_alloc();  // deflate fails only for want of memory
    out.resize(packedSize);
    out.shrink_to_fit();
  });
}

std::size_t PackedBitmap::packedBytes() const {
  std::size_t total = 0;
  for (const auto& band : bands_) total += band.size();
  return total;
}

// Needs every row packed: with 32 of 40 rows in, the range check in unpackRows throws.
BitmapPtr PackedBitmap::unpack() const {
  auto bitmap = std::make_shared<Bitmap>(width_, height_, transparent_, 0);
  unpackRows(*bitmap, 0);
  return bitmap;
}

void PackedBitmap::unpackRows(Bitmap& rows, int top) const {
  if (rows.disposed() || top < 0 || top % bandRows != 0 || rows.width() != width_ ||
      top + rows.height() > static_cast<int>(bands_.size()) * bandRows ||
      (rows.height() % bandRows != 0 && top + rows.height() != height_))
    throw std::invalid_argument("unpacking rows out of step with the bands");
  const std::size_t first = static_cast<std::size_t>(top / bandRows);
  core::parallelFor(static_cast<std::size_t>((rows.height() + bandRows - 1) / bandRows), [&](std::size_t n) {
    const int y0 = static_cast<int>(n) * bandRows;
    const int count = std::min(bandRows, rows.height() - y0);
    // The room in the output going in, the inflated size coming out. For 40 rows, band 2 starts at
    // row 32 and holds 8 rows.
    uLongf size = static_cast<uLongf>(count) * static_cast<uLongf>(rows.strideBytes());
    const std::vector<uint8_t>& in = bands_[first + n];
    if (uncompress(reinterpret_cast<Bytef*>(rows.row(y0)), &size, in.data(), static_cast<uLong>(in.size())) != Z_OK)
      throw std::bad_alloc();  // the bands are our own: only memory can fail
  });
}

}  // namespace media

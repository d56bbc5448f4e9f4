#include "vector/BandedDraw.h"

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

#include "vector/Draw.h"

namespace vec {

void drawInBands(const DisplayObject& source, const core::Rect& area, int bandRows,
                 std::span<const DisplayObject* const> alphaLeftOut, const BandSink& sink) {
  const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
  if (width <= 0 || height <= 0) return;
  bandRows = std::max(1, bandRows);
  const int count = (height + bandRows - 1) / bandRows;
  const auto bandAt = [&](int i) {
    const int top = i * bandRows;
    return core::Rect{area.x, area.y + top, area.width, static_cast<double>(std::min(bandRows, height - top))};
  };
  // The band being handed on and the one being drawn meanwhile.
  std::unique_ptr<media::Bitmap> pixels[2];
  const auto draw = [&](int i) {
    const core::Rect band = bandAt(i);
    auto& into = pixels[i % 2];
    // Only the last band may be shorter; the old pixels go before the new are made.
    if (into && into->height() != static_cast<int>(band.height)) into.reset();
    if (!into) into = std::make_unique<media::Bitmap>(media::Bitmap::Unfilled{}, width, static_cast<int>(band.height));
    drawArea(*into, source, {band.x, band.y}, alphaLeftOut);
  };
  draw(0);
  for (int i = 0; i < count; ++i) {
    // Waits in its destructor, so the drawing never outlives the pixels, even when the sink throws.
    std::future<void> next;
    if (i + 1 < count) {
      try {
        next = std::async(std::launch::async, draw, i + 1);
      } catch (const std::system_error&) {
        // No thread to be had: the next band is drawn after this one is handed on.
      }
    }
    sink(bandAt(i), *pixels[i % 2]);
    if (next.valid()) next.get();
    else if (i + 1 < count) draw(i + 1);
  }
}

}  // namespace vec

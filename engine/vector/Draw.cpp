#include "vector/Draw.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "core/ParallelFor.h"

#include "vector/Renderer.h"

namespace vec {
namespace {

// Runs `paint` on a cairo context over the bitmap's pixels.
template <class Fn>
void onPixels(media::Bitmap& target, Fn&& paint) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(target.data()), CAIRO_FORMAT_ARGB32, target.width(), target.height(),
      target.strideBytes());
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

RenderContext contextFor(cairo_t* cr, const DisplayObject& source, const Matrix& matrix, const ColorTransform& color,
                         bool smoothing) {
  RenderContext ctx;
  ctx.cr = cr;
  ctx.matrix = matrix;
  ctx.color = color;
  ctx.smoothing = smoothing;
  ctx.root = &source;
  ctx.rootMatrix = matrix;
  return ctx;
}

struct PixelBox {
  int x0, y0, x1, y1;
};

// The whole-pixel areas inside the target, each large one cut into bands of
// rows, about one a core; areas too small to share stay whole.
std::vector<PixelBox> bandsOf(const std::vector<core::Rect>& areas, int width, int height) {
  constexpr int kLeastRows = 64;
  constexpr long kLeastPixelsToShare = 256 * 256;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<PixelBox> bands;
  for (const core::Rect& a : areas) {
    const int x0 = std::clamp(static_cast<int>(a.x), 0, width);
    const int x1 = std::clamp(static_cast<int>(a.right()), x0, width);
    const int y0 = std::clamp(static_cast<int>(a.y), 0, height);
    const int y1 = std::clamp(static_cast<int>(a.bottom()), y0, height);
    if (x1 == x0 || y1 == y0) continue;
    const int rows = y1 - y0;
    const bool shared = static_cast<long>(x1 - x0) * rows >= kLeastPixelsToShare;
    const int count = shared ? std::clamp(rows / kLeastRows, 1, cores) : 1;
    for (int i = 0; i < count; ++i)
      bands.push_back({x0, y0 + rows * i / count, x1, y0 + rows * (i + 1) / count});
  }
  return bands;
}

}  // namespace

void draw(media::Bitmap& target, const DisplayObject& source, const Matrix* matrix, const ColorTransform* color,
          bool smoothing) {
  if (target.disposed() || target.width() == 0 || target.height() == 0) return;
  const Matrix m = matrix ? *matrix : Matrix{};
  if (!(std::abs(m.determinant()) > 1e-12)) return;
  onPixels(target, [&](cairo_t* cr) {
    renderContents(source, contextFor(cr, source, m, color ? *color : ColorTransform{}, smoothing));
  });
}

void redraw(media::Bitmap& target, const DisplayObject& source, const std::vector<core::Rect>& areas,
            std::span<const DisplayObject* const> alphaLeftOut) {
  if (target.disposed() || target.width() == 0 || target.height() == 0 || areas.empty()) return;
  const std::vector<PixelBox> bands = bandsOf(areas, target.width(), target.height());
  // Each band clips the same drawing to rows of its own, so the bands are drawn side by side.
  core::parallelFor(bands.size(), [&](std::size_t i) {
    const PixelBox& band = bands[i];
    for (int y = band.y0; y < band.y1; ++y)
      std::memset(target.row(y) + band.x0, 0, static_cast<std::size_t>(band.x1 - band.x0) * 4);
    onPixels(target, [&](cairo_t* cr) {
      cairo_rectangle(cr, band.x0, band.y0, band.x1 - band.x0, band.y1 - band.y0);
      cairo_clip(cr);
      RenderContext ctx = contextFor(cr, source, Matrix{}, ColorTransform{}, false);
      ctx.alphaLeftOut = alphaLeftOut;
      renderContents(source, ctx);
    });
  });
}

}  // namespace vec

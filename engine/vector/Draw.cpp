/*
 * Paints a display object's contents into a bitmap through cairo. Both entry points skip a
 * disposed or zero-sized target, wrap the bitmap's memory in a short-lived cairo surface and pass
 * a render context to renderContents. One composites over what is there in a single pass. The
 * other splits the target into horizontal bands, each cleared and drawn through its own cairo
 * context.
 */
#include "vector/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "core/ParallelFor.h"

#include "vector/Renderer.h"

namespace vec {
namespace {

// Runs `paint` on a cairo context over the bitmap's pixels.
template <class Fn>
void onPixels(media::Bitmap& target, Fn&& paint) {
  // No pixels are copied: the surface draws straight into the bitmap's memory, which has to stay
  // valid until the surface is destroyed below.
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

// The target's rows cut into bands, about one a core; a target too small to
// share stays whole.
std::vector<PixelBox> bandsOf(int width, int height) {
  constexpr int kLeastRows = 64;
  constexpr long kLeastPixelsToShare = 256 * 256;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const bool shared = static_cast<long>(width) * height >= kLeastPixelsToShare;
  // A 1000 by 300 target has 300000 pixels, above the 65536 needed, so with eight cores it gets
  // 300 / 64 = 4 bands of 75 rows. Each band ends where the next begins, so rounding leaves no gap
  // or overlap.
  const int count = shared ? std::clamp(height / kLeastRows, 1, cores) : 1;
  std::vector<PixelBox> bands;
  for (int i = 0; i < count; ++i) bands.push_back({0, height * i / count, width, height * (i + 1) / count});
  return bands;
}

}  // namespace

void draw(media::Bitmap& target, const DisplayObject& source, const Matrix* matrix, const ColorTransform* color,
          bool smoothing) {
  if (target.disposed() || target.width() == 0 || target.height() == 0) return;
  const Matrix m = matrix ? *matrix : Matrix{};
  // The negated comparison rejects a NaN determinant as well as a matrix that flattens the drawing
  // to nothing.
  if (!(std::abs(m.determinant()) > 1e-12)) return;
  onPixels(target, [&](cairo_t* cr) {
    renderContents(source, contextFor(cr, source, m, color ? *color : ColorTransform{}, smoothing));
  });
}

void drawArea(media::Bitmap& target, const DisplayObject& source, core::Point origin,
              std::span<const DisplayObject* const> alphaLeftOut) {
  if (target.disposed() || target.width() == 0 || target.height() == 0) return;
  const Matrix shift = Matrix::translation(-std::floor(origin.x), -std::floor(origin.y));
  const std::vector<PixelBox> bands = bandsOf(target.width(), target.height());
  // Each band clips the same drawing to rows of its own, so the bands are drawn side by side.
  core::parallelFor(bands.size(), [&](std::size_t i) {
    const PixelBox& band = bands[i];
    for (int y = band.y0; y < band.y1; ++y) std::memset(target.row(y), 0, static_cast<std::size_t>(target.strideBytes()));
    onPixels(target, [&](cairo_t* cr) {
      // The edges lie on whole pixels, so the clip is not antialiased and no seam shows between
      // bands.
      cairo_rectangle(cr, band.x0, band.y0, band.x1 - band.x0, band.y1 - band.y0);
      cairo_clip(cr);
      RenderContext ctx = contextFor(cr, source, shift, ColorTransform{}, false);
      ctx.alphaLeftOut = alphaLeftOut;
      renderContents(source, ctx);
    });
  });
}

}  // namespace vec

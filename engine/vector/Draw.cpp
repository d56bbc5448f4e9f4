#include "vector/Draw.h"

#include <algorithm>
#include <cstring>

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
  for (const core::Rect& a : areas) {
    const int x0 = std::clamp(static_cast<int>(a.x), 0, target.width());
    const int x1 = std::clamp(static_cast<int>(a.right()), x0, target.width());
    const int y0 = std::clamp(static_cast<int>(a.y), 0, target.height());
    const int y1 = std::clamp(static_cast<int>(a.bottom()), y0, target.height());
    for (int y = y0; y < y1; ++y) std::memset(target.row(y) + x0, 0, static_cast<std::size_t>(x1 - x0) * 4);
  }
  onPixels(target, [&](cairo_t* cr) {
    for (const core::Rect& a : areas) cairo_rectangle(cr, a.x, a.y, a.width, a.height);
    cairo_clip(cr);
    RenderContext ctx = contextFor(cr, source, Matrix{}, ColorTransform{}, false);
    ctx.alphaLeftOut = alphaLeftOut;
    renderContents(source, ctx);
  });
}

}  // namespace vec

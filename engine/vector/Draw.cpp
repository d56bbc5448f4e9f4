#include "vector/Draw.h"

#include "vector/Renderer.h"

namespace vec {

void draw(media::Bitmap& target, const DisplayObject& source, const Matrix* matrix, const ColorTransform* color,
          bool smoothing) {
  if (target.disposed() || target.width() == 0 || target.height() == 0) return;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(target.data()), CAIRO_FORMAT_ARGB32, target.width(), target.height(),
      target.strideBytes());
  cairo_t* cr = cairo_create(surface);
  RenderContext ctx;
  ctx.cr = cr;
  ctx.matrix = matrix ? *matrix : Matrix{};
  ctx.color = color ? *color : ColorTransform{};
  ctx.smoothing = smoothing;
  ctx.root = &source;
  ctx.rootMatrix = ctx.matrix;
  if (std::abs(ctx.matrix.determinant()) > 1e-12) renderContents(source, ctx);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

}  // namespace vec

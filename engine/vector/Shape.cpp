/*
 * Draws a shape's graphics under the context's matrix, or nothing when that matrix is singular; a
 * change to the graphics invalidates the shape.
 */
#include "vector/Shape.h"

namespace vec {

Shape::Shape() {
  graphics_.onChange = [this] { invalidate(); };
}

void Shape::renderContent(const RenderContext& ctx) const {
  cairo_save(ctx.cr);
  if (applyMatrix(ctx.cr, ctx.matrix)) graphics_.render(ctx.cr, ctx.color);
  cairo_restore(ctx.cr);
}

void Shape::dispose() {
  graphics_.clear();
  DisplayObject::dispose();
}

}  // namespace vec

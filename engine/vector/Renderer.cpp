#include "vector/Renderer.h"

#include <algorithm>
#include <cmath>

#include "vector/FilterEffects.h"
#include "vector/InkBounds.h"
#include "vector/PixelColor.h"

namespace vec {
namespace {

struct PixelRect {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where the mask sits relative to the drawing: in the tree being drawn when
// it hangs there, else beside the masked object, in its parent's space.
core::Matrix maskMatrix(const DisplayObject& mask, const core::Matrix& parentMatrix, const RenderContext& ctx) {
  if (ctx.root && mask.root() == ctx.root->root())
    return mask.matrixTo(ctx.root).then(ctx.rootMatrix);
  if (!mask.parent()) return mask.localMatrix().then(parentMatrix);
  return mask.matrixTo(nullptr).then(parentMatrix);
}

// Filters and masks work on the object's own pixels: draw it alone into a
// layer big enough for the effects, run them, then composite the layer.
void renderLayered(const DisplayObject& object, const RenderContext& ctx, const core::Matrix& parentMatrix) {
  const auto bounds = inkUnder(object, ctx.matrix);
  if (!bounds) return;
  const FilterReach reach = reachOf(object.filters());

  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(ctx.cr, &cx0, &cy0, &cx1, &cy1);
  const auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
  PixelRect area{clampInt(std::floor(bounds->x)) - reach.left, clampInt(std::floor(bounds->y)) - reach.top,
                 clampInt(std::ceil(bounds->right())) + reach.right, clampInt(std::ceil(bounds->bottom())) + reach.bottom};
  // What lies beyond the target by more than the effects reach cannot show.
  area.x0 = std::max(area.x0, clampInt(std::floor(cx0)) - reach.right);
  area.y0 = std::max(area.y0, clampInt(std::floor(cy0)) - reach.bottom);
  area.x1 = std::min(area.x1, clampInt(std::ceil(cx1)) + reach.left);
  area.y1 = std::min(area.y1, clampInt(std::ceil(cy1)) + reach.top);
  if (area.empty()) return;
  const int w = area.x1 - area.x0, h = area.y1 - area.y0;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(layer);
    return;
  }
  cairo_t* lc = cairo_create(layer);
  const core::Matrix shift = core::Matrix::translation(-area.x0, -area.y0);
  RenderContext inner = ctx;
  inner.cr = lc;
  inner.matrix = ctx.matrix.then(shift);
  inner.rootMatrix = ctx.rootMatrix.then(shift);
  // The object's colour transform applies to the filtered result, as a whole.
  inner.color = ColorTransform{};

  if (const auto& mask = object.mask()) {
    cairo_push_group(lc);
    renderContents(object, inner);
    cairo_pattern_t* content = cairo_pop_group(lc);
    cairo_push_group_with_content(lc, CAIRO_CONTENT_ALPHA);
    RenderContext maskCtx = inner;
    maskCtx.matrix = maskMatrix(*mask, parentMatrix, ctx).then(shift);
    renderContents(*mask, maskCtx);
    cairo_pattern_t* coverage = cairo_pop_group(lc);
    cairo_set_source(lc, content);
    cairo_mask(lc, coverage);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
  } else {
    renderContents(object, inner);
  }
  cairo_destroy(lc);

  cairo_surface_flush(layer);
  const PixelView pixels{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(layer)), w, h,
                         cairo_image_surface_get_stride(layer)};
  for (const Filter& f : object.filters()) applyFilter(f, pixels);
  const bool alphaOnly = ctx.color.onlyScalesAlpha();
  if (!alphaOnly) applyColorTransform(ctx.color, pixels);
  cairo_surface_mark_dirty(layer);

  cairo_set_source_surface(ctx.cr, layer, area.x0, area.y0);
  if (alphaOnly && ctx.color.alphaMultiplier < 1) cairo_paint_with_alpha(ctx.cr, ctx.color.alphaMultiplier);
  else cairo_paint(ctx.cr);
  cairo_set_source_rgb(ctx.cr, 0, 0, 0);
  cairo_surface_destroy(layer);
}

bool drawnAsLayer(const DisplayObject& object) { return !object.filters().empty() || object.mask(); }

// Parts painted, counted up to `enough`; a child drawn as a layer is painted once.
int paintedParts(const DisplayObject& object, int enough) {
  int n = object.paintedParts();
  if (const auto* list = object.children()) {
    for (const auto& child : *list) {
      if (n >= enough) break;
      if (!child->visible() || child->isMask() || child->alpha() <= 0) continue;
      n += drawnAsLayer(*child) ? 1 : paintedParts(*child, enough - n);
    }
  }
  return n;
}

void renderParts(const DisplayObject& object, const RenderContext& ctx) {
  object.renderContent(ctx);
  if (const auto* list = object.children()) {
    for (const auto& child : *list) {
      if (child->visible() && !child->isMask()) renderChild(*child, ctx);
    }
  }
}

// Parts of a see-through object must not show through each other: they are
// painted opaque into one group, and the group is faded as a whole.
void renderFaded(const DisplayObject& object, const RenderContext& ctx) {
  const auto ink = inkUnder(object, ctx.matrix);
  if (!ink) return;
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_rectangle(cr, std::floor(ink->x), std::floor(ink->y), std::ceil(ink->right()) - std::floor(ink->x),
                  std::ceil(ink->bottom()) - std::floor(ink->y));
  cairo_clip(cr);
  cairo_push_group(cr);
  RenderContext opaque = ctx;
  opaque.color.alphaMultiplier = 1;
  renderParts(object, opaque);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, ctx.color.alphaMultiplier);
  cairo_restore(cr);
}

}  // namespace

void renderContents(const DisplayObject& object, const RenderContext& ctx) {
  if (ctx.color.alphaMultiplier < 1 && ctx.color.alphaOffset == 0 && paintedParts(object, 2) > 1)
    renderFaded(object, ctx);
  else
    renderParts(object, ctx);
}

void renderChild(const DisplayObject& child, const RenderContext& parent) {
  RenderContext ctx = parent;
  ctx.matrix = child.localMatrix().then(parent.matrix);
  if (!(std::abs(ctx.matrix.determinant()) > 1e-12)) return;
  ColorTransform own = child.colorTransform();
  const auto& leftOut = parent.alphaLeftOut;
  if (std::find(leftOut.begin(), leftOut.end(), &child) == leftOut.end())
    own.alphaMultiplier *= std::clamp(child.alpha(), 0.0, 1.0);
  ctx.color = parent.color.after(own);
  if (ctx.color.alphaMultiplier <= 0 && ctx.color.alphaOffset <= 0) return;
  if (drawnAsLayer(child)) renderLayered(child, ctx, parent.matrix);
  else renderContents(child, ctx);
}

}  // namespace vec

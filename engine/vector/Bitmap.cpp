/*
 * Draws a media bitmap through cairo and reports its rectangle for bounds and hits. Rendering and
 * hit tests both ask contentBounds() first, so a null, disposed or zero-sized bitmap paints
 * nothing and is not hit. A colour change beyond alpha is drawn from a tinted copy that lives for
 * that one call.
 */
#include "vector/Bitmap.h"

#include <vector>

#include "vector/PixelColor.h"

namespace vec {

Bitmap::Bitmap(media::BitmapPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(media::BitmapPtr data) {
  invalidate();
  data_ = std::move(data);
}

std::optional<Rect> Bitmap::contentBounds() const {
  if (!data_ || data_->disposed() || data_->width() == 0 || data_->height() == 0) return std::nullopt;
  return data_->rect();
}

void Bitmap::renderContent(const RenderContext& ctx) const {
  if (!contentBounds()) return;
  const int w = data_->width(), h = data_->height();
  // A colour change other than alpha needs its own copy of the pixels.
  std::vector<uint32_t> tinted;
  // Cairo takes a non-const pointer even for a surface that is only read from, as here.
  uint32_t* pixels = const_cast<uint32_t*>(data_->data());
  if (!ctx.color.onlyScalesAlpha()) {
    tinted.assign(data_->data(), data_->data() + static_cast<std::size_t>(w) * h);
    applyColorTransform(ctx.color, {tinted.data(), w, h, w * 4});
    pixels = tinted.data();
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_ARGB32, w, h, data_->strideBytes());
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  if (applyMatrix(cr, ctx.matrix)) {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_filter(pattern, smoothing_ || ctx.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Padding repeats the edge pixels outwards, so bilinear filtering does not fade the borders;
    // the clip to w by h keeps that padding from painting further.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // A tinted copy already carries the alpha; multiplying again would show 0.5 as 0.25.
    const double alpha = ctx.color.onlyScalesAlpha() ? ctx.color.alphaMultiplier : 1.0;
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(pattern);
  }
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

bool Bitmap::hitContent(Point local) const {
  const auto b = contentBounds();
  return b && b->contains(local);
}

}  // namespace vec

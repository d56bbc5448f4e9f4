/*
 * Records drawing commands as a list of finished, immutable shapes plus at most one open shape
 * that still takes path commands. Starting a fill, ending one or adding a ready-made shape first
 * moves the open shape to the end of the list, so list order is paint order. Queries and rendering
 * cover the list and then the open shape, which is why unfinished drawing already shows. Path
 * commands without an open fill do nothing.
 */
#include "vector/Graphics.h"

#include <cmath>

#include "vector/Bounds.h"

namespace vec {
namespace {

// Circle quarter as a cubic: the usual kappa.
constexpr double kKappa = 0.5522847498307936;

// Four cubic quarters starting at the rightmost point and heading towards positive y. Each control
// point lies kappa times the radius along the tangent, about 55.2 for a radius of 100.
void addEllipse(VectorShape& s, double cx, double cy, double rx, double ry) {
  const double kx = rx * kKappa, ky = ry * kKappa;
  s.moveTo(cx + rx, cy);
  s.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  s.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  s.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  s.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  s.close();
}

}  // namespace

// An open shape without a path is dropped, so a fill that was begun but never drawn leaves nothing
// in the list. The shape becomes const here, since other holders may share it from now on.
void Graphics::commit() {
  if (open_ && !open_->empty()) {
    open_->close();
    shapes_.push_back(std::make_shared<const VectorShape>(std::move(*open_)));
  }
  open_.reset();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
  commit();
  open_.emplace();
  // The mask drops a top byte, so 0xFF112233 fills with 0x112233; opacity comes from alpha alone.
  open_->fill = Paint::solid(rgb & 0xFFFFFF, alpha);
}

void Graphics::beginGradientFill(std::shared_ptr<const Gradient> gradient, double alpha) {
  commit();
  open_.emplace();
  open_->fill = Paint::of(std::move(gradient), alpha);
}

void Graphics::moveTo(double x, double y) {
  // Moving the pen adds no ink, so no change is reported.
  if (open_) open_->moveTo(x, y);
}

void Graphics::lineTo(double x, double y) {
  if (!open_) return;
  open_->lineTo(x, y);
  changed();
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
  if (!open_) return;
  open_->quadTo(controlX, controlY, x, y);
  changed();
}

void Graphics::endFill() {
  commit();
  changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
  if (!open_) return;
  open_->moveTo(x, y);
  open_->lineTo(x + width, y);
  open_->lineTo(x + width, y + height);
  open_->lineTo(x, y + height);
  open_->close();
  changed();
}

void Graphics::drawCircle(double x, double y, double radius) {
  if (!open_) return;
  addEllipse(*open_, x, y, radius, radius);
  changed();
}

void Graphics::clear() {
  // The listener has to run while bounds() still covers the old art; after the clear there would
  // be nothing left to measure.
  changed();
  shapes_.clear();
  open_.reset();
}

void Graphics::addShape(VectorShapePtr shape) {
  if (!shape) return;
  // Committing first keeps the open fill beneath the added shape.
  commit();
  shapes_.push_back(std::move(shape));
  changed();
}

namespace {

// A fill without area and without a line shows nothing, so it has no bounds.
bool showsSomething(const VectorShape& s) {
  if (s.empty()) return false;
  const core::Rect b = s.bounds();
  // A single horizontal line from (0, 0) to (50, 0) has height 0, so it counts only with a visible
  // stroke.
  return s.stroke.visible() || (b.width > 0 && b.height > 0);
}

}  // namespace

std::optional<core::Rect> Graphics::bounds() const {
  std::optional<core::Rect> result;
  for (const auto& s : shapes_)
    if (showsSomething(*s)) unite(result, s->bounds());
  if (open_ && showsSomething(*open_)) unite(result, open_->bounds());
  return result;
}

int Graphics::paintedParts() const {
  const auto parts = [](const VectorShape& s) { return (s.fill.visible() ? 1 : 0) + (s.stroke.visible() ? 1 : 0); };
  int n = open_ ? parts(*open_) : 0;
  for (const auto& s : shapes_) n += parts(*s);
  return n;
}

std::optional<core::Rect> Graphics::inkBounds() const {
  std::optional<core::Rect> result;
  for (const auto& s : shapes_)
    if (showsSomething(*s)) unite(result, s->inkBounds());
  if (open_ && showsSomething(*open_)) unite(result, open_->inkBounds());
  return result;
}

void Graphics::render(cairo_t* cr, const ColorTransform& color) const {
  // A stage redraws small areas of big art: what lies wholly outside the clip costs only this test.
  double x0, y0, x1, y1;
  // Cairo reports the clip in the current user space, the same coordinates the shapes use, so the
  // boxes compare directly. Boxes that merely touch the clip are still drawn.
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  const auto reaches = [&](const VectorShape& s) {
    const core::Rect b = s.inkBounds();
    return b.x <= x1 && b.right() >= x0 && b.y <= y1 && b.bottom() >= y0;
  };
  for (const auto& s : shapes_)
    if (reaches(*s)) s->render(cr, color);
  if (open_ && reaches(*open_)) open_->render(cr, color);
}

bool Graphics::contains(core::Point local) const {
  for (const auto& s : shapes_)
    if (s->contains(local)) return true;
  return open_ && open_->contains(local);
}

}  // namespace vec

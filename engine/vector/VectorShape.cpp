/*
 * Records an outline as a list of operations beside a flat list of coordinates, then replays the
 * two in step into a cairo path or into a transformed copy. The building calls track the pen
 * position and widen the extremes as they go, so asking for bounds costs no walk over the path.
 * Drawing and hit testing both rebuild the path from these lists. Paint gradients become cairo
 * patterns when they are drawn, placed by the same extremes when they use bounding box units.
 */
#include "vector/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vector/ScratchContext.h"

namespace vec {
namespace {

// Extremes of one axis of a cubic Bezier, for tight bounds.
template <class F>
void cubicExtremes(double p0, double p1, double p2, double p3, F&& at) {
  // These are the coefficients of a third of the derivative, a·t² + b·t + c, whose roots are the
  // turning points. For 0, 10, 10, 0 they are 0, -20 and 10, so t is 0.5 and the curve peaks at
  // 7.5, not at its control value 10.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
  const auto tryT = [&](double t) {
    // The ends are left out because the caller has included both end points itself.
    if (t > 0 && t < 1) at(t);
  };
  // With no square term the quadratic formula would divide by zero, so the linear equation is
  // solved. If b vanishes too, the slope is constant and nothing turns.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) tryT(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  const double s = std::sqrt(disc);
  tryT((-b + s) / (2 * a));
  tryT((-b - s) / (2 * a));
}

double cubicAt(double p0, double p1, double p2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

// The first point replaces the zero defaults; merging with them would stretch the box to the
// origin.
void VectorShape::include(double x, double y) {
  if (!hasPoint_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    hasPoint_ = true;
    return;
  }
  minX_ = std::min(minX_, x); maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y); maxY_ = std::max(maxY_, y);
}

void VectorShape::moveTo(double x, double y) {
  ops_.push_back(Op::Move);
  coords_.insert(coords_.end(), {x, y});
  curX_ = startX_ = x;
  curY_ = startY_ = y;
  include(x, y);
}

void VectorShape::lineTo(double x, double y) {
  // A path that begins without a move starts at the origin, and that start counts in the bounds.
  if (ops_.empty()) moveTo(curX_, curY_);
  ops_.push_back(Op::Line);
  coords_.insert(coords_.end(), {x, y});
  curX_ = x;
  curY_ = y;
  include(x, y);
}

void VectorShape::quadTo(double cx, double cy, double x, double y) {
  // The exact cubic of a quadratic: control points two thirds of the way to c.
  cubicTo(curX_ + 2.0 / 3.0 * (cx - curX_), curY_ + 2.0 / 3.0 * (cy - curY_), x + 2.0 / 3.0 * (cx - x),
          y + 2.0 / 3.0 * (cy - y), x, y);
}

void VectorShape::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (ops_.empty()) moveTo(curX_, curY_);
  const double x0 = curX_, y0 = curY_;
  ops_.push_back(Op::Cubic);
  coords_.insert(coords_.end(), {c1x, c1y, c2x, c2y, x, y});
  include(x, y);
  // The end point's y is passed along because it is already included, so this widens x alone; the
  // next line does the reverse.
  cubicExtremes(x0, c1x, c2x, x, [&](double t) { include(cubicAt(x0, c1x, c2x, x, t), y); });
  cubicExtremes(y0, c1y, c2y, y, [&](double t) { include(x, cubicAt(y0, c1y, c2y, y, t)); });
  curX_ = x;
  curY_ = y;
}

// Closing an empty or just closed path does nothing. Otherwise the pen returns to the start of the
// subpath, where a following line or curve begins.
void VectorShape::close() {
  if (ops_.empty() || ops_.back() == Op::Close) return;
  ops_.push_back(Op::Close);
  curX_ = startX_;
  curY_ = startY_;
}

core::Rect VectorShape::bounds() const {
  if (!hasPoint_) return {};
  // Half the line lies outside the outline: a width of 4 adds 2 on each side, 4 to the width and
  // height.
  const double pad = stroke.visible() ? strokeStyle.width / 2 : 0;
  return {minX_ - pad, minY_ - pad, maxX_ - minX_ + 2 * pad, maxY_ - minY_ + 2 * pad};
}

core::Rect VectorShape::inkBounds() const {
  if (!hasPoint_ || !stroke.visible()) return bounds();
  // A mitre reaches at most miterLimit half-widths from its corner, a square cap's corner √2.
  double reach = 1;
  if (strokeStyle.join == StrokeStyle::Join::Miter) reach = std::max(reach, strokeStyle.miterLimit);
  if (strokeStyle.cap == StrokeStyle::Cap::Square) reach = std::max(reach, std::numbers::sqrt2);
  // With a mitre limit of 4 and a width of 2 the pad is 4, where bounds() would add 1.
  const double pad = reach * strokeStyle.width / 2;
  return {minX_ - pad, minY_ - pad, maxX_ - minX_ + 2 * pad, maxY_ - minY_ + 2 * pad};
}

// Each case must advance c by as many numbers as the building call stored: two for a move or line,
// six for a cubic, none for a close. A mismatch would shift every later point.
void VectorShape::appendPath(cairo_t* cr) const {
  cairo_new_path(cr);
  const double* c = coords_.data();
  for (const Op op : ops_) {
    switch (op) {
      case Op::Move: cairo_move_to(cr, c[0], c[1]); c += 2; break;
      case Op::Line: cairo_line_to(cr, c[0], c[1]); c += 2; break;
      case Op::Cubic: cairo_curve_to(cr, c[0], c[1], c[2], c[3], c[4], c[5]); c += 6; break;
      case Op::Close: cairo_close_path(cr); break;
    }
  }
}

void VectorShape::setSource(cairo_t* cr, const Paint& paint, const ColorTransform& color) const {
  // Splits 0xRRGGBB into parts from 0 to 1 and multiplies the stop's alpha by the paint's before
  // the colour transform is applied.
  const auto rgba = [&](uint32_t rgb, double alpha, double& r, double& g, double& b, double& a) {
    r = ((rgb >> 16) & 0xFF) / 255.0;
    g = ((rgb >> 8) & 0xFF) / 255.0;
    b = (rgb & 0xFF) / 255.0;
    a = alpha * paint.alpha;
    color.apply(r, g, b, a);
  };
  if (paint.kind == Paint::Kind::Solid) {
    double r, g, b, a;
    rgba(paint.rgb, 1, r, g, b, a);
    cairo_set_source_rgba(cr, r, g, b, a);
    return;
  }
  const Gradient& gr = *paint.gradient;
  cairo_pattern_t* pattern = gr.kind == Gradient::Kind::Linear
                                 ? cairo_pattern_create_linear(gr.x1, gr.y1, gr.x2, gr.y2)
                                 : cairo_pattern_create_radial(gr.fx, gr.fy, 0, gr.cx, gr.cy, gr.r);
  for (const GradientStop& s : gr.stops) {
    double r, g, b, a;
    rgba(s.rgb, s.alpha, r, g, b, a);
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, r, g, b, a);
  }
  cairo_pattern_set_extend(pattern, gr.spread == Gradient::Spread::Pad       ? CAIRO_EXTEND_PAD
                                    : gr.spread == Gradient::Spread::Reflect ? CAIRO_EXTEND_REFLECT
                                                                             : CAIRO_EXTEND_REPEAT);
  // toUser leads from gradient space to user space. For bounding box units the unit square is
  // stretched over the outline without its line width: in a 100 by 50 box at (10, 20), the point
  // (0.5, 0.5) lands on (60, 45).
  core::Matrix toUser = gr.transform;
  if (gr.boundingBoxUnits) {
    const core::Rect box{minX_, minY_, maxX_ - minX_, maxY_ - minY_};
    toUser = toUser.then({box.width, 0, 0, box.height, box.x, box.y});
  }
  // Cairo's pattern matrix maps user space to pattern space, hence the inverse. A flat outline
  // such as a horizontal line gives box units a determinant of zero; the pattern then keeps its
  // identity matrix, since cairo rejects one that cannot be inverted.
  const core::Matrix toPattern = toUser.inverted();
  cairo_matrix_t m{toPattern.a, toPattern.b, toPattern.c, toPattern.d, toPattern.tx, toPattern.ty};
  if (toUser.determinant() != 0) cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(cr, pattern);
  // The context holds its own reference, so this gives up just the one from creation.
  cairo_pattern_destroy(pattern);
}

void VectorShape::render(cairo_t* cr, const ColorTransform& color) const {
  if (ops_.empty()) return;
  const bool filled = fill.visible(), stroked = stroke.visible() && strokeStyle.width > 0;
  if (!filled && !stroked) return;
  appendPath(cr);
  if (filled) {
    cairo_set_fill_rule(cr, fillRule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    setSource(cr, fill, color);
    // A plain fill would clear the path that the stroke still needs. The line is painted second
    // and covers the inner edge of the fill.
    if (stroked) cairo_fill_preserve(cr);
    else cairo_fill(cr);
  }
  if (stroked) {
    cairo_set_line_width(cr, strokeStyle.width);
    cairo_set_line_cap(cr, strokeStyle.cap == StrokeStyle::Cap::Butt    ? CAIRO_LINE_CAP_BUTT
                           : strokeStyle.cap == StrokeStyle::Cap::Round ? CAIRO_LINE_CAP_ROUND
                                                                        : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, strokeStyle.join == StrokeStyle::Join::Miter   ? CAIRO_LINE_JOIN_MITER
                            : strokeStyle.join == StrokeStyle::Join::Round ? CAIRO_LINE_JOIN_ROUND
                                                                           : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_miter_limit(cr, strokeStyle.miterLimit);
    setSource(cr, stroke, color);
    cairo_stroke(cr);
  }
}

VectorShape VectorShape::transformed(const core::Matrix& m) const {
  VectorShape out;
  out.fillRule = fillRule;
  out.strokeStyle = strokeStyle;
  out.strokeStyle.width *= std::sqrt(std::abs(m.determinant()));
  const core::Rect box{minX_, minY_, maxX_ - minX_, maxY_ - minY_};
  const auto move = [&](const Paint& p) {
    if (p.kind != Paint::Kind::Gradient) return p;
    // The gradient is copied first, as this shape's paint still points to the original.
    auto g = std::make_shared<Gradient>(*p.gradient);
    if (g->boundingBoxUnits) {
      // Box units are resolved against the old outline before m is applied. The moved outline has
      // a new upright box, which would place the gradient differently after a rotation or skew.
      g->transform = g->transform.then({box.width, 0, 0, box.height, box.x, box.y});
      g->boundingBoxUnits = false;
    }
    g->transform = g->transform.then(m);
    return Paint::of(std::move(g), p.alpha);
  };
  out.fill = move(fill);
  out.stroke = move(stroke);
  const double* c = coords_.data();
  // c is captured by reference, so pt(0) is the first point of the current operation once c has
  // advanced.
  const auto pt = [&](int i) { return m.transform({c[2 * i], c[2 * i + 1]}); };
  // Going through the building calls recomputes the extremes for the new outline. Moving the
  // control points is exact, because an affine map of a Bezier curve is the curve of the mapped
  // points.
  for (const Op op : ops_) {
    switch (op) {
      case Op::Move: { const auto p = pt(0); out.moveTo(p.x, p.y); c += 2; break; }
      case Op::Line: { const auto p = pt(0); out.lineTo(p.x, p.y); c += 2; break; }
      case Op::Cubic: {
        const auto a = pt(0), b = pt(1), e = pt(2);
        out.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
        c += 6;
        break;
      }
      case Op::Close: out.close(); break;
    }
  }
  return out;
}

bool VectorShape::contains(core::Point local) const {
  if (ops_.empty()) return false;
  const core::Rect b = bounds();
  // A cheap rejection that spares most distant points the path building.
  if (local.x < b.x || local.y < b.y || local.x > b.right() || local.y > b.bottom()) return false;
  cairo_t* cr = scratchContext();
  appendPath(cr);
  bool hit = false;
  if (fill.kind != Paint::Kind::None) {
    cairo_set_fill_rule(cr, fillRule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    hit = cairo_in_fill(cr, local.x, local.y);
  }
  // The line is tested when the fill has missed, which catches its outer half and unfilled
  // outlines.
  if (!hit && stroke.kind != Paint::Kind::None && strokeStyle.width > 0) {
    cairo_set_line_width(cr, strokeStyle.width);
    hit = cairo_in_stroke(cr, local.x, local.y);
  }
  // Leaves no path behind in the scratch context.
  cairo_new_path(cr);
  return hit;
}

}  // namespace vec

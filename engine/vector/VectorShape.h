#pragma once

#include <memory>
#include <vector>

#include <cairo.h>

#include "core/Geometry.h"
#include "vector/ColorTransform.h"
#include "vector/Paint.h"

namespace vec {

// One outline with its fill and line: the unit Graphics keeps and shares
// between copies of the same art. Immutable once built.
class VectorShape {
 public:
  enum class FillRule { NonZero, EvenOdd };

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadTo(double cx, double cy, double x, double y);
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void close();
  bool empty() const { return ops_.empty(); }

  Paint fill;
  FillRule fillRule = FillRule::NonZero;
  Paint stroke;
  StrokeStyle strokeStyle;

  // Tight bounds of the outline, half the line width added when stroked.
  core::Rect bounds() const;
  // Where it may paint: also what mitred corners and square caps reach past the bounds.
  core::Rect inkBounds() const;
  // Draws in the context's current user space.
  void render(cairo_t* cr, const ColorTransform& color) const;
  bool contains(core::Point local) const;
  // The same outline and paint moved through m, with the line width scaled
  // by m's mean scale: how art with a skewing transform is drawn exactly.
  VectorShape transformed(const core::Matrix& m) const;

 private:
  enum class Op : uint8_t { Move, Line, Cubic, Close };
  void include(double x, double y);
  void appendPath(cairo_t* cr) const;
  void setSource(cairo_t* cr, const Paint& paint, const ColorTransform& color) const;

  std::vector<Op> ops_;
  std::vector<double> coords_;
  double curX_ = 0, curY_ = 0, startX_ = 0, startY_ = 0;
  bool hasPoint_ = false;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

using VectorShapePtr = std::shared_ptr<const VectorShape>;

}  // namespace vec

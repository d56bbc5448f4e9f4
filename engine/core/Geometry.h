/*
 * Provides the plain value types for 2D positions, areas and affine transforms. Points pass
 * through a Matrix one at a time, and rectangles by way of their corners. Matrices combine with
 * then and are undone with inverted.
 */
#pragma once

#include <cmath>

namespace core {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Left and top edges are inside, right and bottom are not, so of two rectangles sharing an edge
  // only one claims a point on it. With x 0 and width 10, 0 is in and 10 is out.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Affine 2D matrix in the classic a b c d tx ty form: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out tx and ty, for directions and distances, which moving the origin does not change.
  Point transformVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  double determinant() const { return a * d - b * c; }

  // this applied first, then `after`.
  Matrix then(const Matrix& after) const {
    // Order matters: scaling(2, 2).then(translation(10, 0)) takes x = 3 to 16, while the reverse
    // order gives 26.
    return {a * after.a + b * after.c,       a * after.b + b * after.d,
            c * after.a + d * after.c,       c * after.b + d * after.d,
            tx * after.a + ty * after.c + after.tx, tx * after.b + ty * after.d + after.ty};
  }

  Matrix inverted() const {
    const double det = determinant();
    // A zero determinant has no inverse. This result avoids the division and sends every point to
    // (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // Bounds of a rectangle after this transform.
  Rect transformRect(const Rect& r) const {
    // All four corners are needed because rotation can make any of them the extreme. A 4 by 2
    // rectangle at the origin, turned a quarter, becomes x = -2, y = 0, width 2, height 4, up to
    // rounding.
    const Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}),
                        transform({r.x, r.bottom()}), transform({r.right(), r.bottom()})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
      minX = std::fmin(minX, q.x); maxX = std::fmax(maxX, q.x);
      minY = std::fmin(minY, q.y); maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace core

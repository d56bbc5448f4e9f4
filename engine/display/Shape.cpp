/*
 * Builds rectangles and circles as layers of plain triangles, fixed when the shape is made.
 * Drawing maps each layer's points to the target and hands them over in order, so an outline lies
 * above its fill. Hit tests use bounds_ or the exact radius, not the triangles.
 */
#include "display/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/Renderer.h"

namespace gpu {

namespace {
void addRect(std::vector<Point>& t, double x0, double y0, double x1, double y1) {
  t.insert(t.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}
}  // namespace

std::shared_ptr<Shape> Shape::rectangle(double width, double height, Paint fill, std::optional<Outline> outline) {
  const double half = outline ? outline->thickness / 2 : 0;
  // The bounds take in the outer half of the outline: width 100 with thickness 4 gives x = -2 and
  // width 104, so that rim takes touches too.
  std::shared_ptr<Shape> s(new Shape({-half, -half, width + 2 * half, height + 2 * half}, std::nullopt));
  Layer body{fill, {}};
  addRect(body.triangles, 0, 0, width, height);
  s->layers_.push_back(std::move(body));
  if (outline && outline->thickness > 0) {
    const double w = width, h = height;
    Layer edge{outline->paint, {}};
    // Top and bottom run the full width and the sides fit between them, so with a height of at
    // least the thickness the corners of a translucent outline are not blended twice.
    addRect(edge.triangles, -half, -half, w + half, half);          // top
    addRect(edge.triangles, -half, h - half, w + half, h + half);   // bottom
    addRect(edge.triangles, -half, half, half, h - half);           // left
    addRect(edge.triangles, w - half, half, w + half, h - half);    // right
    s->layers_.push_back(std::move(edge));
  }
  return s;
}

std::shared_ptr<Shape> Shape::circle(double radius, Paint fill) {
  std::shared_ptr<Shape> s(new Shape({-radius, -radius, 2 * radius, 2 * radius}, radius));
  // Edges grow with the radius: 20 gives 30 segments, while 5 gives 8 and is raised to 12.
  const int segments = std::max(12, static_cast<int>(std::ceil(radius * 1.5)));
  Layer body{fill, {}};
  for (int i = 0; i < segments; ++i) {
    const double a0 = 2 * std::numbers::pi * i / segments, a1 = 2 * std::numbers::pi * (i + 1) / segments;
    body.triangles.insert(body.triangles.end(), {{0, 0},
                                                 {radius * std::cos(a0), radius * std::sin(a0)},
                                                 {radius * std::cos(a1), radius * std::sin(a1)}});
  }
  s->layers_.push_back(std::move(body));
  return s;
}

DisplayObject* Shape::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (radius_) return local.x * local.x + local.y * local.y <= *radius_ * *radius_ ? this : nullptr;
  return bounds_.contains(local) ? this : nullptr;
}

void Shape::render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const {
  for (const Layer& layer : layers_) {
    scratch_.clear();
    for (const Point& p : layer.triangles) scratch_.push_back(toTarget.transform(p));
    renderer.drawTriangles(scratch_, layer.paint.rgb, alpha * layer.paint.alpha, blend);
  }
}

}  // namespace gpu

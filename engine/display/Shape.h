#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/DisplayObject.h"

namespace gpu {

// A filled rectangle (with an optional outline) or a filled circle. It takes
// touches over its whole area whatever its alpha.
class Shape : public DisplayObject {
 public:
  struct Paint {
    uint32_t rgb = 0xFFFFFF;
    double alpha = 1;
  };
  struct Outline {
    double thickness = 1;
    Paint paint;
  };

  // From (0, 0) to (width, height); the outline is centred on the edge.
  static std::shared_ptr<Shape> rectangle(double width, double height, Paint fill,
                                          std::optional<Outline> outline = std::nullopt);
  // Centred on (0, 0).
  static std::shared_ptr<Shape> circle(double radius, Paint fill);

  Rect localBounds() const override { return bounds_; }
  DisplayObject* hitTest(Point local) override;
  void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const override;

 private:
  struct Layer {
    Paint paint;
    std::vector<Point> triangles;  // three points each, local space
  };
  Shape(Rect bounds, std::optional<double> circleRadius) : bounds_(bounds), radius_(circleRadius) {}

  Rect bounds_;
  std::optional<double> radius_;
  std::vector<Layer> layers_;
  mutable std::vector<Point> scratch_;
};

}  // namespace gpu

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "vector/VectorShape.h"

namespace vec {

// Drawing commands of a shape or sprite. Drawing adds to what is there and
// shows at once; an open fill is closed back to its first point by endFill
// or the next beginFill. Fills are non-zero, so a self-crossing outline fills whole.
class Graphics {
 public:
  void beginFill(uint32_t rgb, double alpha = 1);
  void beginGradientFill(std::shared_ptr<const Gradient> gradient, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double x, double y);  // quadratic
  void endFill();
  void drawRect(double x, double y, double width, double height);
  void drawCircle(double x, double y, double radius);
  void clear();

  // A finished shape, shared with every other holder of it.
  void addShape(VectorShapePtr shape);

  bool empty() const { return shapes_.empty() && !open_; }
  std::optional<core::Rect> bounds() const;
  std::optional<core::Rect> inkBounds() const;
  // Fills and lines that show, each counted once.
  int paintedParts() const;
  bool contains(core::Point local) const;
  void render(cairo_t* cr, const ColorTransform& color) const;

  // Called before anything is taken away and after anything is added, so
  // that a stage can redraw both what went and what came.
  std::function<void()> onChange;

 private:
  void commit();
  void changed() {
    if (onChange) onChange();
  }

  std::vector<VectorShapePtr> shapes_;
  std::optional<VectorShape> open_;
};

}  // namespace vec

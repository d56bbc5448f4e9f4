/*
 * Makes a Graphics a leaf of the display tree: bounds, part count and hit tests are answered
 * straight from it, while drawing sets the matrix first and disposal clears it.
 */
#pragma once

#include "vector/DisplayObject.h"
#include "vector/Graphics.h"

namespace vec {

// Drawing without children; mouse events pass to its parent.
class Shape : public DisplayObject {
 public:
  Shape();

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  std::optional<Rect> contentBounds() const override { return graphics_.bounds(); }
  std::optional<Rect> inkBounds() const override { return graphics_.inkBounds(); }
  int paintedParts() const override { return graphics_.paintedParts(); }
  void renderContent(const RenderContext& ctx) const override;
  // The point is in the shape's own space; the caller has already applied the inverse of the
  // object's matrix.
  bool hitContent(Point local) const override { return graphics_.contains(local); }
  void dispose() override;

 private:
  Graphics graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace vec

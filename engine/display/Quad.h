/*
 * Gives a display object a size and a colour: the size is set at construction and serves both the
 * bounds and the drawn corners, while the colour can change from frame to frame.
 */
#pragma once

#include <cstdint>

#include "display/DisplayObject.h"

namespace gpu {

// A rectangle of one colour from (0, 0) to (width, height).
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, uint32_t rgb = 0xFFFFFF) : width_(width), height_(height), rgb_(rgb) {}

  uint32_t color() const { return rgb_; }
  void setColor(uint32_t rgb) { rgb_ = rgb; }

  Rect localBounds() const override { return {0, 0, width_, height_}; }
  void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const override;

 private:
  double width_;
  double height_;
  uint32_t rgb_;
};

}  // namespace gpu

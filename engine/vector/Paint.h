#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Geometry.h"

namespace vec {

struct GradientStop {
  double offset = 0;  // 0..1
  uint32_t rgb = 0;
  double alpha = 1;
};

struct Gradient {
  enum class Kind { Linear, Radial };
  enum class Spread { Pad, Reflect, Repeat };

  Kind kind = Kind::Linear;
  Spread spread = Spread::Pad;
  std::vector<GradientStop> stops;
  // Coordinates are in the shape's space, or fractions of its bounding box
  // when boundingBoxUnits is set; `transform` applies to them first.
  bool boundingBoxUnits = false;
  core::Matrix transform;
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;               // linear
  double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;  // radial
};

// How an area or a line is painted: nothing, one colour or a gradient.
struct Paint {
  enum class Kind { None, Solid, Gradient };
  Kind kind = Kind::None;
  uint32_t rgb = 0;
  double alpha = 1;
  std::shared_ptr<const Gradient> gradient;

  static Paint solid(uint32_t rgb, double alpha = 1) { return {Kind::Solid, rgb, alpha, nullptr}; }
  static Paint of(std::shared_ptr<const Gradient> g, double alpha = 1) {
    return {Kind::Gradient, 0, alpha, std::move(g)};
  }
  bool visible() const { return kind != Kind::None && alpha > 0; }
};

struct StrokeStyle {
  enum class Cap { Butt, Round, Square };
  enum class Join { Miter, Round, Bevel };
  double width = 1;
  Cap cap = Cap::Butt;
  Join join = Join::Miter;
  double miterLimit = 4;
};

}  // namespace vec

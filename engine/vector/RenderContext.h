#pragma once

#include <cmath>
#include <span>

#include <cairo.h>

#include "core/Geometry.h"
#include "vector/ColorTransform.h"

namespace vec {

class DisplayObject;

// Where and how one object of a tree is being drawn. The cairo context keeps
// an identity matrix between objects; each object sets `matrix` itself.
struct RenderContext {
  cairo_t* cr = nullptr;
  core::Matrix matrix;          // object space to target pixels
  ColorTransform color;         // everything above, the object's own included
  bool smoothing = false;       // bilinear filtering of bitmaps even where they ask for none
  const DisplayObject* root = nullptr;  // the object drawn in its own coordinates
  core::Matrix rootMatrix;      // root space to target pixels
  std::span<const DisplayObject* const> alphaLeftOut;  // drawn as if opaque: their fade is applied later
};

}  // namespace vec

namespace vec {

// Sets the context's matrix; false (and nothing set) when it is singular,
// which would put cairo into an error state for good.
inline bool applyMatrix(cairo_t* cr, const core::Matrix& m) {
  const double det = m.determinant();
  if (!(std::abs(det) > 1e-12) || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return false;
  const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
  return true;
}

}  // namespace vec

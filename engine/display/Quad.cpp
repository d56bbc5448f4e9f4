/*
 * Maps the rectangle's four corners to the target and queues them as a quad without a texture, its
 * texture coordinates left at zero.
 */
#include "display/Quad.h"

#include "display/Renderer.h"

namespace gpu {

void Quad::render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const {
  const Point corners[4] = {toTarget.transform({0, 0}), toTarget.transform({width_, 0}),
                            toTarget.transform({width_, height_}), toTarget.transform({0, height_})};
  const Point uv[4] = {};
  renderer.drawQuad(nullptr, corners, uv, rgb_, alpha, blend);
}

}  // namespace gpu

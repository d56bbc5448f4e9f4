/*
 * Turns a texture's region on its page into one tinted quad: the region's offset and size give the
 * corners, its place on the page gives the texture coordinates, and the renderer queues both.
 */
#include "display/Image.h"

#include <stdexcept>

#include "display/Renderer.h"

namespace gpu {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {
  if (!texture_) throw std::invalid_argument("image of no texture");
}

void Image::setTexture(TexturePtr texture) {
  if (!texture) throw std::invalid_argument("image of no texture");
  texture_ = std::move(texture);
}

Rect Image::localBounds() const { return {0, 0, texture_->width(), texture_->height()}; }

void Image::render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const {
  // Tested first, so that a released texture is never asked for its page.
  if (texture_->disposed()) return;
  const GpuTexture& page = *texture_->page();
  const Rect r = texture_->regionOnPage();
  const Point o = texture_->regionOffset();
  const Point corners[4] = {toTarget.transform({o.x, o.y}), toTarget.transform({o.x + r.width, o.y}),
                            toTarget.transform({o.x + r.width, o.y + r.height}),
                            toTarget.transform({o.x, o.y + r.height})};
  // Texture coordinates are fractions of the page: a region from x 50 to 150 on a page 200 wide
  // spans 0.25 to 0.75.
  const double pw = page.width(), ph = page.height();
  const Point uv[4] = {{r.x / pw, r.y / ph}, {r.right() / pw, r.y / ph}, {r.right() / pw, r.bottom() / ph},
                       {r.x / pw, r.bottom() / ph}};
  renderer.drawQuad(&page, corners, uv, rgb_, alpha, blend);
}

}  // namespace gpu

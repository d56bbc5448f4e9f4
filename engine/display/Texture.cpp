/*
 * Builds textures over shared GPU pages. The whole-page factories make a new GpuTexture and leave
 * region_ empty, while region() reuses the parent's page with a rectangle on it. That difference
 * decides what regionOnPage() reports and whether dispose() releases the page.
 */
#include "display/Texture.h"

#include <stdexcept>

namespace gpu {

TexturePtr Texture::fromBitmap(Renderer& renderer, media::BitmapPtr bitmap) {
  if (!bitmap) throw std::invalid_argument("texture from no bitmap");
  // The reference must be bound before the pointer is moved into the source.
  const media::Bitmap& pixels = *bitmap;
  return fromBitmap(renderer, pixels, TextureSource::keptBitmap(std::move(bitmap)));
}

TexturePtr Texture::fromBitmap(Renderer& renderer, const media::Bitmap& bitmap, TextureSource source) {
  auto page = std::make_shared<GpuTexture>(renderer, bitmap, std::move(source));
  // Plain new, because make_shared cannot reach the private constructor.
  return TexturePtr(new Texture(std::move(page), std::nullopt, std::nullopt));
}

TexturePtr Texture::fromBitmapPart(Renderer& renderer, const media::Bitmap& bitmap, GpuTexture::Part part,
                                   TextureSource source) {
  auto page = std::make_shared<GpuTexture>(renderer, bitmap, part, std::move(source));
  return TexturePtr(new Texture(std::move(page), std::nullopt, std::nullopt));
}

TexturePtr Texture::fromRows(Renderer& renderer, int width, int height, int bandRows,
                             const media::PaintBand& paint, TextureSource source) {
  auto page = std::make_shared<GpuTexture>(renderer, width, height, bandRows, paint, std::move(source));
  return TexturePtr(new Texture(std::move(page), std::nullopt, std::nullopt));
}

TexturePtr Texture::region(const TexturePtr& parent, core::Rect region, std::optional<core::Rect> frame) {
  if (!parent) throw std::invalid_argument("region of no texture");
  const core::Rect base = parent->regionOnPage();
  // Always stored in page pixels, so regions nest: x 10 in a parent at x 100 becomes 110. The
  // parent's frame plays no part.
  const core::Rect onPage{base.x + region.x, base.y + region.y, region.width, region.height};
  return TexturePtr(new Texture(parent->page_, onPage, frame));
}

core::Rect Texture::regionOnPage() const {
  if (region_) return *region_;
  return {0, 0, static_cast<double>(page_->width()), static_cast<double>(page_->height())};
}

void Texture::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // A region marks only itself, which leaves its siblings on the page usable.
  if (!region_) page_->release();
}

}  // namespace gpu

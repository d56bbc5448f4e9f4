#pragma once

#include <memory>
#include <optional>

#include "core/Geometry.h"
#include "display/GpuTexture.h"
#include "display/TextureSource.h"
#include "media/Bitmap.h"

namespace gpu {

class Renderer;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// What an image shows: a whole GPU texture (a page) or a region of one,
// optionally shown inside a larger frame. Releasing a page frees the GPU
// memory for every region of it; releasing a region never touches its page.
class Texture {
 public:
  // Uploads a bitmap without mipmaps. The bitmap itself is kept as the
  // restore source unless another source is given.
  static TexturePtr fromBitmap(Renderer& renderer, media::BitmapPtr bitmap);
  static TexturePtr fromBitmap(Renderer& renderer, const media::Bitmap& bitmap, TextureSource source);
  // A page of only the top-left part of the bitmap, with no copy of it made.
  static TexturePtr fromBitmapPart(Renderer& renderer, const media::Bitmap& bitmap, GpuTexture::Part part,
                                   TextureSource source);
  // A page made a band of rows at a time, as GpuTexture's banded form.
  static TexturePtr fromRows(Renderer& renderer, int width, int height, int bandRows,
                             const media::PaintBand& paint, TextureSource source);
  // A region of `parent` in its own pixels. With a frame, the texture takes
  // the frame's size and the region is shown at (-frame.x, -frame.y) in it.
  static TexturePtr region(const TexturePtr& parent, core::Rect region, std::optional<core::Rect> frame = {});

  // The size an image shows: the frame's when there is one.
  double width() const { return frame_ ? frame_->width : regionOnPage().width; }
  double height() const { return frame_ ? frame_->height : regionOnPage().height; }
  // The region in page pixels, and where it sits in the texture's own space.
  core::Rect regionOnPage() const;
  core::Point regionOffset() const { return frame_ ? core::Point{-frame_->x, -frame_->y} : core::Point{}; }
  const std::optional<core::Rect>& frame() const { return frame_; }
  const std::shared_ptr<GpuTexture>& page() const { return page_; }

  void dispose();
  // Released itself, or its page was.
  bool disposed() const { return disposed_ || page_->released(); }

 private:
  Texture(std::shared_ptr<GpuTexture> page, std::optional<core::Rect> region, std::optional<core::Rect> frame)
      : page_(std::move(page)), region_(region), frame_(frame) {}

  std::shared_ptr<GpuTexture> page_;
  std::optional<core::Rect> region_;  // none: the whole page
  std::optional<core::Rect> frame_;
  bool disposed_ = false;
};

}  // namespace gpu

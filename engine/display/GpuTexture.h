#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/TextureSource.h"
#include "media/Bands.h"
#include "media/Bitmap.h"

struct SDL_Texture;

namespace gpu {

class Renderer;

// One texture in GPU memory: an atlas page or a whole picture. It knows its
// restore source and registers with the renderer, which rebuilds it after a
// lost context. Sub-textures share it; only its owner releases it.
class GpuTexture {
 public:
  static constexpr int maxSide = 2048;

  // The top-left width x height texels of a bitmap.
  struct Part {
    int width = 0, height = 0;
    // The covered top-left pixels and one texel past them, where the bitmap
    // has it: filtering at the covered edge then reads what it read on the
    // whole bitmap.
    static Part covering(int coveredWidth, int coveredHeight, const media::Bitmap& bitmap);
  };

  // Throws std::invalid_argument for a bitmap without pixels or larger
  // than maxSide on a side, std::runtime_error when the upload fails.
  GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, TextureSource source);
  // Holds only a part of the bitmap, read straight from its rows; a lost
  // context takes the same part of what the source gives. Throws
  // std::invalid_argument also for a part the bitmap does not cover.
  GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, Part part, TextureSource source);
  // Texels made bandRows rows at a time (see media::paintInBands), each
  // band going up before the next is painted, so the whole is never held in
  // memory. Throws as the other forms do, and what `paint` throws.
  GpuTexture(Renderer& renderer, int width, int height, int bandRows, const media::PaintBand& paint,
             TextureSource source);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* sdlTexture() const { return texture_; }
  bool released() const { return released_; }
  // Changes with every upload, and no two uploads of any textures of one
  // renderer share one: what was drawn from a generation is still right.
  uint64_t generation() const { return generation_; }
  // True when every texel of [x0, x1) x [y0, y1) is opaque; texels past the
  // page's edge count as the edge texel, as the sampler clamps them.
  bool opaqueOver(int x0, int y0, int x1, int y1) const;
  // Frees the GPU memory and the source for good. Safe to repeat.
  void release();
  // Where the texels come from after a lost context from now on: a texture
  // first brought back by a kept bitmap can move to the file that bitmap was
  // written to, and the bitmap go. Ignored once released.
  void setSource(TextureSource source);

 private:
  friend class Renderer;
  void upload(const media::Bitmap& bitmap);
  // Checks the size and makes the texture, for `height` rows to be uploaded.
  void allocate(int width, int height);
  // The opaque runs of the bitmap's first rows, as rows from `top` on.
  void measureOpacity(const media::Bitmap& bitmap, int top, int rows);
  void dropGpuMemory();
  // After a lost context: true when the source gave pixels again.
  bool restore();

  GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, std::optional<Part> part, TextureSource source);
  Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  TextureSource source_;
  std::optional<Part> part_;  // none: the whole bitmap
  int width_ = 0;
  int height_ = 0;
  bool released_ = false;
  uint64_t generation_ = 0;
  // Per row, the widest run of opaque texels [begin, end): enough to tell a
  // picture that covers the screen, wherever it lies on its page.
  struct OpaqueRun {
    int begin = 0, end = 0;
  };
  std::vector<OpaqueRun> opaqueRows_;
};

}  // namespace gpu

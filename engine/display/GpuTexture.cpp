/*
 * Keeps pixels in an SDL texture and notes for each row its widest run of opaque texels, which
 * opaqueOver() consults. Whole uploads and banded ones both allocate first, then measure and send
 * the pixels. A texture joins the renderer's set only after its upload succeeded and leaves it
 * when destroyed. restore() loads the source again and repeats the upload, and each allocation
 * takes a new generation number, by which DrawList tells new content from old.
 */
#include "display/GpuTexture.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/PixelUpload.h"
#include "display/Renderer.h"

namespace gpu {

namespace {

// A page is scanned a block of texels at a time, in loops the compiler
// turns into vector code: a texel at a time takes milliseconds a page.
constexpr int kBlock = 8;

// Alpha is the top byte, so a value from 0xFF000000 up has alpha 255 whatever its colour.
bool opaque(uint32_t texel) { return texel >= 0xFF000000u; }

bool allOpaque(const uint32_t* texels) {
  // ANDed together, the top byte stays 0xFF only if each texel of the block has it.
  uint32_t all = ~0u;
  for (int i = 0; i < kBlock; ++i) all &= texels[i];
  return opaque(all);
}

bool noneOpaque(const uint32_t* texels) {
  bool any = false;
  for (int i = 0; i < kBlock; ++i) any |= opaque(texels[i]);
  return !any;
}

}  // namespace

GpuTexture::Part GpuTexture::Part::covering(int coveredWidth, int coveredHeight, const media::Bitmap& bitmap) {
  // One texel more than is covered, within the bitmap: of 256, a cover of 100 gives 101, 256 stays
  // 256 and 0 gives 1.
  const auto side = [](int covered, int whole) { return std::clamp(covered + 1, 1, whole); };
  return {side(coveredWidth, bitmap.width()), side(coveredHeight, bitmap.height())};
}

GpuTexture::GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, TextureSource source)
    : GpuTexture(renderer, bitmap, std::optional<Part>{}, std::move(source)) {}

GpuTexture::GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, Part part, TextureSource source)
    : GpuTexture(renderer, bitmap, std::optional<Part>{part}, std::move(source)) {}

GpuTexture::GpuTexture(Renderer& renderer, const media::Bitmap& bitmap, std::optional<Part> part, TextureSource source)
    : renderer_(&renderer), source_(std::move(source)), part_(part) {
  upload(bitmap);
  renderer_->textures_.insert(this);
}

GpuTexture::GpuTexture(Renderer& renderer, int width, int height, int bandRows, const media::PaintBand& paint,
                       TextureSource source)
    : renderer_(&renderer), source_(std::move(source)) {
  if (bandRows <= 0) throw std::invalid_argument("texture bands without rows");
  allocate(width, height);
  try {
    std::vector<uint32_t> texels;
    media::paintInBands(width, height, bandRows, paint, [&](const media::Bitmap& band, int top) {
      // A band's own rows start at 0 while the table counts from the texture's top: a band of 64
      // rows at top 128 fills entries 128 to 191.
      measureOpacity(band, top, band.height());
      const SDL_Rect area{0, top, width, band.height()};
      uploadPixels(texture_, &area, band.data(), band.strideBytes(), width, band.height(), renderer_->premultiplied(),
                   texels);
    });
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the texture is destroyed here.
    dropGpuMemory();
    throw;
  }
  renderer_->textures_.insert(this);
}

GpuTexture::~GpuTexture() {
  dropGpuMemory();
  if (renderer_) renderer_->textures_.erase(this);
}

// Final: the source is dropped along with whatever it holds, and later calls to setSource() and
// restore() have no effect. The object stays in the renderer's set until it is destroyed.
void GpuTexture::release() {
  if (released_) return;
  released_ = true;
  dropGpuMemory();
  source_ = {};
}

void GpuTexture::setSource(TextureSource source) {
  if (!released_) source_ = std::move(source);
}

void GpuTexture::upload(const media::Bitmap& bitmap) {
  const int w = part_ ? part_->width : bitmap.width(), h = part_ ? part_->height : bitmap.height();
  if (bitmap.disposed() || w <= 0 || h <= 0) throw std::invalid_argument("texture from a bitmap without pixels");
  if (w > bitmap.width() || h > bitmap.height())
    throw std::invalid_argument("texture of " + std::to_string(w) + " x " + std::to_string(h) + " from a bitmap of " +
                                std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()));
  allocate(w, h);
  measureOpacity(bitmap, 0, h);
  std::vector<uint32_t> texels;
  uploadPixels(texture_, nullptr, bitmap.data(), bitmap.strideBytes(), w, h, renderer_->premultiplied(), texels);
}

void GpuTexture::allocate(int w, int h) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("texture without texels");
  if (w > maxSide || h > maxSide)
    throw std::invalid_argument("texture of " + std::to_string(w) + " x " + std::to_string(h) +
                                " is larger than " + std::to_string(maxSide) + " on a side");
  if (!renderer_) throw std::runtime_error("texture upload without a renderer");
  SDL_Renderer* sdl = renderer_->sdlRenderer();
  // A texture of the same size is kept and overwritten; another size needs a new one.
  if (texture_ && (w != width_ || h != height_)) dropGpuMemory();
  if (!texture_) {
    texture_ = SDL_CreateTexture(sdl, texelFormat(renderer_->premultiplied()), SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture_) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
  width_ = w;
  height_ = h;
  // Emptied on each upload because measureOpacity only replaces a run with a wider one, so an old
  // run could outlast its pixels.
  opaqueRows_.assign(static_cast<std::size_t>(height_), OpaqueRun{});
  ++renderer_->uploads_;
  // The counter is the renderer's, so new content in the same SDL texture still gets a new number,
  // and its shapes no longer match those of the previous frame.
  generation_ = ++renderer_->textureGenerations_;
}

void GpuTexture::measureOpacity(const media::Bitmap& bitmap, int top, int rows) {
  if (!bitmap.transparent()) {
    for (int y = 0; y < rows; ++y) opaqueRows_[static_cast<std::size_t>(top + y)] = {0, width_};
    return;
  }
  for (int y = 0; y < rows; ++y) {
    const uint32_t* row = bitmap.row(y);
    OpaqueRun& widest = opaqueRows_[static_cast<std::size_t>(top + y)];
    // Clear and opaque stretches are crossed by whole blocks, then by single texels up to the
    // exact edge. With width 20 and texels 3 to 14 opaque, x steps to 3, jumps to 11, steps to 15
    // and records {3, 15}; the rest is clear and ends the row.
    for (int x = 0; x < width_;) {
      while (x + kBlock <= width_ && noneOpaque(row + x)) x += kBlock;
      while (x < width_ && !opaque(row[x])) ++x;
      if (x == width_) break;
      const int begin = x;
      while (x + kBlock <= width_ && allOpaque(row + x)) x += kBlock;
      while (x < width_ && opaque(row[x])) ++x;
      if (x - begin > widest.end - widest.begin) widest = {begin, x};
    }
  }
}

// The rectangle is half open and is clamped to the texture, so one lying wholly outside asks about
// the nearest edge texels. True is certain, but false is not: with one run kept per row, a
// rectangle inside a second, narrower opaque run is also refused.
bool GpuTexture::opaqueOver(int x0, int y0, int x1, int y1) const {
  if (width_ <= 0 || height_ <= 0 || x1 <= x0 || y1 <= y0) return false;
  x0 = std::clamp(x0, 0, width_ - 1);
  x1 = std::clamp(x1, 1, width_);
  y0 = std::clamp(y0, 0, height_ - 1);
  y1 = std::clamp(y1, 1, height_);
  for (int y = y0; y < y1; ++y) {
    const OpaqueRun& run = opaqueRows_[static_cast<std::size_t>(y)];
    if (run.begin > x0 || run.end < x1) return false;
  }
  return true;
}

void GpuTexture::dropGpuMemory() {
  // Without a renderer the handle is only forgotten, not destroyed.
  if (texture_ && renderer_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

bool GpuTexture::restore() {
  if (released_) return false;
  const media::BitmapPtr pixels = source_.load();
  // Checked before the old texture is dropped, so a source that yields nothing usable leaves it in
  // place. The side limit applies to the bitmap only without a part, since otherwise just the
  // part's size is allocated.
  if (!pixels || pixels->disposed() || pixels->width() <= 0 || pixels->height() <= 0 ||
      (!part_ && (pixels->width() > maxSide || pixels->height() > maxSide)))
    return false;
  try {
    dropGpuMemory();  // after a real reset the old handle is no good
    upload(*pixels);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace gpu

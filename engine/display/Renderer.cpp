#include "display/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "display/DisplayObject.h"
#include "display/GpuTexture.h"

namespace gpu {

namespace {
int driverIndex(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  throw std::runtime_error("no SDL render driver named " + name);
}

uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)); }
}  // namespace

Renderer::Renderer(SDL_Window* window, const std::string& driver) {
  const int index = driverIndex(driver);
  renderer_ = SDL_CreateRenderer(window, index, 0);
  if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());

  normalBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  screenBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Ask the back end whether it composes custom modes at all.
  SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  premultiplied_ = probe && SDL_SetTextureBlendMode(probe, static_cast<SDL_BlendMode>(screenBlend_)) == 0 &&
                   SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(screenBlend_)) == 0;
  if (probe) SDL_DestroyTexture(probe);
  if (!premultiplied_) {
    normalBlend_ = SDL_BLENDMODE_BLEND;
    screenBlend_ = SDL_BLENDMODE_ADD;
  }
  const Point size = outputSize();
  setViewport({0, 0, size.x, size.y}, size.x, size.y);
}

Renderer::~Renderer() {
  // SDL frees every texture with the renderer; tell the ones still held.
  for (GpuTexture* t : textures_) {
    t->texture_ = nullptr;
    t->renderer_ = nullptr;
  }
  if (overlay_) SDL_DestroyTexture(overlay_);
  SDL_DestroyRenderer(renderer_);
}

std::string Renderer::driverName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

Point Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

void Renderer::setViewport(Rect devicePx, double stageWidth, double stageHeight) {
  viewport_ = devicePx;
  stageWidth_ = stageWidth > 0 ? stageWidth : 1;
  stageHeight_ = stageHeight > 0 ? stageHeight : 1;
}

int Renderer::sdlBlend(BlendMode blend) const { return blend == BlendMode::Screen ? screenBlend_ : normalBlend_; }

void Renderer::renderFrame(const DisplayObject& stage) {
  drawCalls_ = 0;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, (clearRgb_ >> 16) & 0xFF, (clearRgb_ >> 8) & 0xFF, clearRgb_ & 0xFF, 0xFF);
  SDL_RenderClear(renderer_);
  const SDL_Rect vp{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y), static_cast<int>(viewport_.width),
                    static_cast<int>(viewport_.height)};
  SDL_RenderSetViewport(renderer_, &vp);
  const Matrix toTarget = Matrix::scaling(vp.w / stageWidth_, vp.h / stageHeight_);
  renderObject(stage, toTarget, 1.0, BlendMode::Normal);
  flush();
  SDL_RenderSetViewport(renderer_, nullptr);
  drawOverlay();
  lastDrawCalls_ = drawCalls_;
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

media::Bitmap Renderer::readPixels() {
  flush();
  SDL_RenderSetViewport(renderer_, nullptr);
  const Point size = outputSize();
  media::Bitmap out(size.x, size.y, true, 0);
  if (out.width() > 0 && out.height() > 0 &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), out.strideBytes()) == 0) {
    const std::size_t n = static_cast<std::size_t>(out.width()) * out.height();
    for (std::size_t i = 0; i < n; ++i) out.data()[i] |= 0xFF000000u;
  }
  return out;
}

void Renderer::renderObject(const DisplayObject& object, const Matrix& parentToTarget, double parentAlpha,
                            BlendMode parentBlend) {
  if (!object.visible() || object.alpha() <= 0) return;
  const Matrix toTarget = object.transformationMatrix().then(parentToTarget);
  const BlendMode blend = object.blendMode() == BlendMode::Auto ? parentBlend : object.blendMode();
  object.render(*this, toTarget, parentAlpha * object.alpha(), blend);
}

void Renderer::prepareBatch(const GpuTexture* texture, BlendMode blend) {
  if (texture != batchTexture_ || blend != batchBlend_) flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

void Renderer::drawQuad(const GpuTexture* texture, const Point corners[4], const Point uv[4], uint32_t rgb,
                        double alpha, BlendMode blend) {
  if (texture && !texture->sdlTexture()) return;
  prepareBatch(texture, blend);
  const double m = premultiplied_ ? alpha : 1.0;
  const uint8_t r = channel(((rgb >> 16) & 0xFF) / 255.0 * m), g = channel(((rgb >> 8) & 0xFF) / 255.0 * m),
                b = channel((rgb & 0xFF) / 255.0 * m), a = channel(alpha);
  const int base = static_cast<int>(vertices_.size());
  // SDL refuses a whole batch over one coordinate outside 0..1, as a region
  // reaching past its page would give.
  auto unit = [](double v) { return static_cast<float>(std::fmin(std::fmax(v, 0.0), 1.0)); };
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), r, g, b, a,
                         unit(uv[i].x), unit(uv[i].y)});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Renderer::drawTriangles(const std::vector<Point>& points, uint32_t rgb, double alpha, BlendMode blend) {
  if (points.empty()) return;
  prepareBatch(nullptr, blend);
  const double m = premultiplied_ ? alpha : 1.0;
  const uint8_t r = channel(((rgb >> 16) & 0xFF) / 255.0 * m), g = channel(((rgb >> 8) & 0xFF) / 255.0 * m),
                b = channel((rgb & 0xFF) / 255.0 * m), a = channel(alpha);
  for (const Point& p : points) {
    indices_.push_back(static_cast<int>(vertices_.size()));
    vertices_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), r, g, b, a, 0, 0});
  }
}

void Renderer::flush() {
  if (indices_.empty()) return;
  SDL_Texture* texture = batchTexture_ ? batchTexture_->sdlTexture() : nullptr;
  const auto mode = static_cast<SDL_BlendMode>(sdlBlend(batchBlend_));
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  constexpr int stride = sizeof(Vertex);
  const Vertex& first = vertices_.front();
  SDL_RenderGeometryRaw(renderer_, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.r), stride,
                        &first.u, stride, static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()), sizeof(int));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void Renderer::updateOverlay(const media::Bitmap& pixels) {
  const int w = pixels.width(), h = pixels.height();
  if (pixels.disposed() || w <= 0 || h <= 0) return;
  if (overlay_ && (!overlayPixels_ || overlayPixels_->width() != w || overlayPixels_->height() != h)) {
    SDL_DestroyTexture(overlay_);
    overlay_ = nullptr;
  }
  overlayPixels_ = pixels;
  if (!premultiplied_) {
    uint32_t* p = overlayPixels_->data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) p[i] = media::Bitmap::unpremultiply(p[i]);
  }
  if (!overlay_) {
    overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!overlay_) return;
  }
  SDL_UpdateTexture(overlay_, nullptr, overlayPixels_->data(), overlayPixels_->strideBytes());
}

void Renderer::updateOverlay(const media::Bitmap& pixels, const Rect& area) {
  const int w = pixels.width(), h = pixels.height();
  if (!overlay_ || !overlayPixels_ || overlayPixels_->width() != w || overlayPixels_->height() != h)
    return updateOverlay(pixels);
  if (pixels.disposed()) return;
  const auto clampTo = [](double v, int limit) { return v > 0 ? static_cast<int>(std::fmin(v, limit)) : 0; };
  const int x0 = clampTo(std::floor(area.x), w), y0 = clampTo(std::floor(area.y), h);
  const int x1 = clampTo(std::ceil(area.right()), w), y1 = clampTo(std::ceil(area.bottom()), h);
  if (x1 <= x0 || y1 <= y0) return;
  // The kept copy stays whole, for rebuilding the texture after a lost context.
  for (int y = y0; y < y1; ++y) {
    const uint32_t* from = pixels.row(y) + x0;
    uint32_t* to = overlayPixels_->row(y) + x0;
    if (premultiplied_) std::memcpy(to, from, static_cast<std::size_t>(x1 - x0) * 4);
    else
      for (int x = 0; x < x1 - x0; ++x) to[x] = media::Bitmap::unpremultiply(from[x]);
  }
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_UpdateTexture(overlay_, &rect, overlayPixels_->row(y0) + x0, overlayPixels_->strideBytes());
}

void Renderer::drawOverlay() {
  if (!overlayShown_ || !overlay_) return;
  SDL_SetTextureBlendMode(overlay_, static_cast<SDL_BlendMode>(normalBlend_));
  SDL_RenderCopy(renderer_, overlay_, nullptr, nullptr);
  ++drawCalls_;
}

int Renderer::restoreTextures() {
  int failed = 0;
  for (GpuTexture* t : textures_)
    if (!t->released() && !t->restore()) ++failed;
  if (overlayPixels_) {
    if (overlay_) SDL_DestroyTexture(overlay_);
    overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 overlayPixels_->width(), overlayPixels_->height());
    if (overlay_) SDL_UpdateTexture(overlay_, nullptr, overlayPixels_->data(), overlayPixels_->strideBytes());
  }
  return failed;
}

int Renderer::simulateContextLoss() {
  for (GpuTexture* t : textures_) t->dropGpuMemory();
  if (overlay_) SDL_DestroyTexture(overlay_);
  overlay_ = nullptr;
  return restoreTextures();
}

}  // namespace gpu

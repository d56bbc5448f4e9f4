/*
 * Draws a tree of display objects and a tiled overlay through SDL, redrawing only what changed.
 * Rendering a frame walks the tree into a draw list, compares it with the previous frame's to find
 * the damage, then replays the list once for each damaged area under a clip. The result lives
 * either in a frame texture copied to the window, or in the window's own buffers, whose age tells
 * what else they miss. Overlay pixels go into tiles as soon as they arrive and are remembered as
 * damage until the next frame is rendered; presenting is a separate step after that.
 */
#include "display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "display/DisplayObject.h"
#include "display/DriverWarmUp.h"
#include "display/GpuTexture.h"
#include "display/PixelUpload.h"
#include "display/WindowBufferAge.h"

namespace gpu {

namespace {
// An empty name gives -1, which leaves the choice to SDL. A name that no driver has throws instead
// of falling back to another.
int driverIndex(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  throw std::runtime_error("no SDL render driver named " + name);
}

// Clamps to 0..1 and rounds to the nearest step, so 0.5 gives 128. NaN comes out as 0, because
// fmax returns its other argument.
uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)); }

// An expected cover's textures are made this many a frame: about a
// millisecond of a software driver's time.
constexpr int kOverlayTexturesAheadPerFrame = 4;
// Long enough for a screen's cross-fade, short enough not to hold a
// screen's worth of textures for nothing.
constexpr int kOverlayAheadFrames = 180;
}  // namespace

Renderer::Renderer(SDL_Window* window, const std::string& driver) {
  const int index = driverIndex(driver);
  // Nothing here tests depth; at a tablet's size the buffer alone is tens of megabytes.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  renderer_ = SDL_CreateRenderer(window, index, 0);
  if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());

  // The source factor is one because colours arrive already multiplied by their alpha; only what
  // lies beneath is dimmed.
  normalBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Screen adds the source to the target dimmed by the source colour: 0.5 over 0.5 gives 0.5 + 0.5
  // * 0.5 = 0.75, never above 1.
  screenBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Ask the back end whether it composes custom modes at all.
  SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  // Both kinds of drawing must accept the mode, since textured batches take it from the texture
  // and plain ones from the renderer.
  premultiplied_ = probe && SDL_SetTextureBlendMode(probe, static_cast<SDL_BlendMode>(screenBlend_)) == 0 &&
                   SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(screenBlend_)) == 0;
  if (probe) SDL_DestroyTexture(probe);
  // Without custom modes everything switches to straight alpha together: texel format, vertex
  // colours and blend modes. Screen is then drawn as plain addition.
  if (!premultiplied_) {
    normalBlend_ = SDL_BLENDMODE_BLEND;
    screenBlend_ = SDL_BLENDMODE_ADD;
  }
  // SDL's software renderer maps texels differently inside a clip, so a
  // part of the frame drawn again would not match what is around it.
  clipsExactly_ = driverName() != "software";
  warmUpDriver(renderer_, texelFormat(premultiplied_), normalBlend_, screenBlend_);
  // The renderer's context is current once it has been made.
  windowAge_ = std::make_unique<WindowBufferAge>(window);
  // Drawing into the window needs both: exact clips to redraw only a part, and a known buffer age
  // to tell which part is stale.
  drawsIntoWindow_ = clipsExactly_ && windowAge_->known();
  overlay_ = std::make_unique<OverlayTiles>(renderer_, premultiplied_);
  const Point size = outputSize();
  // Until a caller sets another viewport, one stage unit is one output pixel.
  setViewport({0, 0, size.x, size.y}, size.x, size.y);
}

Renderer::~Renderer() {
  // SDL frees every texture with the renderer; tell the ones still held.
  for (GpuTexture* t : textures_) {
    // These textures outlive the renderer, so they must not keep a pointer to it or to memory that
    // SDL is about to free.
    t->texture_ = nullptr;
    t->renderer_ = nullptr;
  }
  // The overlay destroys its own SDL textures, so it has to go while the SDL renderer still
  // exists.
  overlay_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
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
  // The frame's scale divides by the stage size, so zero or less is replaced by 1.
  stageWidth_ = stageWidth > 0 ? stageWidth : 1;
  stageHeight_ = stageHeight > 0 ? stageHeight : 1;
}

SDL_Rect Renderer::viewportPixels() const {
  // Fractions are cut off. The scale, the clip and the comparison of lists all use these whole
  // pixels, so they agree with each other.
  return {static_cast<int>(viewport_.x), static_cast<int>(viewport_.y), static_cast<int>(viewport_.width),
          static_cast<int>(viewport_.height)};
}

int Renderer::sdlBlend(BlendMode blend) const { return blend == BlendMode::Screen ? screenBlend_ : normalBlend_; }

void Renderer::renderFrame(const DisplayObject& stage) {
  list_.clear();
  // Assumed needed until drawQuad() meets an opaque cover of the whole target during the walk.
  clearPending_ = true;
  const SDL_Rect vp = viewportPixels();
  const Point output = outputSize();
  // The whole output as seen from the viewport's origin, the space the quads are in: with the
  // viewport at x 100 of an 800 wide output, it runs from -100 to 700.
  target_ = {-static_cast<double>(vp.x), -static_cast<double>(vp.y), output.x, output.y};
  const Matrix toTarget = Matrix::scaling(vp.w / stageWidth_, vp.h / stageHeight_);
  renderObject(stage, toTarget, 1.0, BlendMode::Normal);
  lastCleared_ = clearPending_;
  clearPending_ = false;
  listOverlayRects();

  const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
  if (drawsIntoWindow_) followWindowSize(width, height);
  else keepFrameTexture(width, height);
  findDamage(width, height);
  // Comes after the damage of this frame is known, and may only widen it.
  addWhatTheWindowMisses();
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  // Each pass replays the same list, limited by its clip, so what lies outside the areas keeps its
  // earlier pixels.
  for (const PixelRect& area : damage_.rects()) drawPass(area);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (frame_) {
    // Back to the window before the copy, which is always of the whole frame, however little of it
    // was redrawn.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  lastDrawCalls_ = static_cast<int>(list_.batches().size()) + overlay_->drawCount(overlayRects_);

  // This frame becomes the one the next is compared with. It must come after the passes and the
  // draw count, which still read the current list and areas.
  std::swap(list_, previous_);
  std::swap(overlayRects_, previousOverlayRects_);
  previousOverlayAlpha_ = overlayAlpha_;
  // The uploads so far are on screen now; those from here on belong to the next frame.
  overlayUploads_.reset(overlay_->width(), overlay_->height());
  drawnViewport_ = viewport_;
  drawnClearRgb_ = clearRgb_;
  drawnCleared_ = lastCleared_;
  redrawAll_ = false;
  makeOverlayAhead();
}

// Asks for as many textures as the last overlay size has tiles, a number that survives a release.
// They are made a few a frame by makeOverlayAhead(), not here.
void Renderer::expectOverlayCover() {
  overlay_->holdAhead(overlay_->tileCount());
  overlayAheadFrames_ = kOverlayAheadFrames;
}

// The same for a given size, but made at once: 1280 x 800 needs 5 x 4 tiles, so up to 20 textures
// are created in this call.
void Renderer::readyOverlayCover(int width, int height) {
  const int tiles = OverlayTiles::tilesFor(width, height);
  overlay_->holdAhead(tiles);
  overlay_->makeAhead(tiles);
  overlayAheadFrames_ = kOverlayAheadFrames;
}

void Renderer::makeOverlayAhead() {
  if (overlayAheadFrames_ <= 0) return;
  // The cover came in this frame, whole: what it left is not needed.
  if (overlay_->aheadTaken() || --overlayAheadFrames_ == 0) {
    // Ends the wait, whether the cover came or the time ran out, so later frames return at the
    // top.
    overlayAheadFrames_ = 0;
    overlay_->holdAhead(0);
    return;
  }
  overlay_->makeAhead(kOverlayTexturesAheadPerFrame);
}

void Renderer::keepFrameTexture(int width, int height) {
  if (frame_ && (frameWidth_ != width || frameHeight_ != height)) {
    SDL_DestroyTexture(frame_);
    frame_ = nullptr;
  }
  if (frame_ || width <= 0 || height <= 0) return;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  // Without the texture the passes go straight to the window, and findDamage() then takes the
  // whole frame.
  if (!frame_) return;
  // Copied 1:1 over whatever the window held.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  frameWidth_ = width;
  frameHeight_ = height;
  // A new texture's content is undefined, so nothing in it can be kept.
  redrawAll_ = true;
}

void Renderer::followWindowSize(int width, int height) {
  if (frameWidth_ == width && frameHeight_ == height) return;
  frameWidth_ = width;
  frameHeight_ = height;
  redrawAll_ = true;
}

// The next renderFrame() makes the frame texture, and its first picture is drawn whole.
void Renderer::composeInTexture() {
  drawsIntoWindow_ = false;
  redrawAll_ = true;
}

void Renderer::findDamage(int width, int height) {
  damage_.reset(width, height);
  // Comparing lists is valid only over a kept picture with the same viewport and background. A
  // changed clear colour matters only when the clear is actually drawn.
  if ((!frame_ && !drawsIntoWindow_) || !clipsExactly_ || redrawAll_ || drawnViewport_ != viewport_ ||
      drawnCleared_ != lastCleared_ || (lastCleared_ && drawnClearRgb_ != clearRgb_)) {
    damage_.addAll();
    return;
  }
  const SDL_Rect vp = viewportPixels();
  list_.diff(previous_, vp.x, vp.y, damage_);
  // An overlay that moved, faded, appeared or went changes both where it was and where it is, so
  // old and new areas are damaged.
  if (overlayRects_ != previousOverlayRects_ || overlayAlpha_ != previousOverlayAlpha_) {
    for (const PixelRect& r : overlayRects_) addOverlayDamage(r);
    for (const PixelRect& r : previousOverlayRects_) addOverlayDamage(r);
    return;
  }
  // With the overlay in place, only uploaded pixels that lie inside a shown area can change the
  // screen.
  for (const PixelRect& upload : overlayUploads_.rects())
    for (const PixelRect& r : overlayRects_) addOverlayDamage(upload.intersected(r));
}

void Renderer::addWhatTheWindowMisses() {
  // Copied before the damage grows: the history must record what this frame changed, not what was
  // redrawn to bring an older buffer up to date.
  const DamageRegion changed = damage_;
  // When the history cannot tell what a buffer of this age lacks, the whole frame is redrawn.
  if (drawsIntoWindow_ && !history_.addMissedBy(windowAge_->age(), damage_)) damage_.addAll();
  history_.frameDrawn(changed);
}

void Renderer::addOverlayDamage(const PixelRect& overlayArea) {
  if (overlayArea.empty() || overlay_->width() <= 0 || overlay_->height() <= 0) return;
  // Overlay pixels are stretched to the frame: at 640 wide on a frame of 1280, pixels 10 to 20
  // damage 20 to 40.
  const double sx = static_cast<double>(frameWidth_) / overlay_->width();
  const double sy = static_cast<double>(frameHeight_) / overlay_->height();
  damage_.add(overlayArea.x0 * sx, overlayArea.y0 * sy, overlayArea.x1 * sx, overlayArea.y1 * sy);
}

// The whole frame, clipped to one area of the target: the clear (SDL's
// clear would ignore the clip), the tree in its viewport, the overlay.
void Renderer::drawPass(const PixelRect& area) {
  const SDL_Rect clip{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  // SDL takes the clip relative to the viewport, so the full target is set first for the area's
  // coordinates to hold.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, &clip);
  if (lastCleared_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (clearRgb_ >> 16) & 0xFF, (clearRgb_ >> 8) & 0xFF, clearRgb_ & 0xFF, 0xFF);
    SDL_RenderFillRect(renderer_, &clip);
  }
  const SDL_Rect vp = viewportPixels();
  const PixelRect inViewport = area.intersected({vp.x, vp.y, vp.x + vp.w, vp.y + vp.h});
  // An area wholly in the margin around the viewport skips the tree but still gets its clear and
  // overlay.
  if (!inViewport.empty()) {
    SDL_RenderSetViewport(renderer_, &vp);
    // The clip is set after the viewport, relative to it.
    const SDL_Rect treeClip{inViewport.x0 - vp.x, inViewport.y0 - vp.y, inViewport.x1 - inViewport.x0,
                            inViewport.y1 - inViewport.y0};
    SDL_RenderSetClipRect(renderer_, &treeClip);
    submit();
    // The overlay is placed in pixels of the whole target, so viewport and clip go back before it
    // is drawn.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  drawOverlay(area);
}

void Renderer::throttleFrames() {
  // Repeated calls keep the first throttle and its state.
  if (!throttle_) throttle_ = std::make_unique<FrameThrottle>(renderer_);
}

void Renderer::present() {
  SDL_RenderPresent(renderer_);
  history_.framePresented();
  if (throttle_) throttle_->framePresented();
}

media::Bitmap Renderer::readPixels() {
  // With a frame texture the picture is read from there, even after a present. Otherwise it comes
  // from the window's buffer, whose content SDL does not promise once presented.
  if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetViewport(renderer_, nullptr);
  const Point size = outputSize();
  media::Bitmap out(size.x, size.y, true, 0);
  if (out.width() > 0 && out.height() > 0 &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), out.strideBytes()) == 0) {
    const std::size_t n = static_cast<std::size_t>(out.width()) * out.height();
    // The alpha left in the target is a by-product of blending, so every pixel is returned opaque.
    // After a failed read the bitmap stays as it was created.
    for (std::size_t i = 0; i < n; ++i) out.data()[i] |= 0xFF000000u;
  }
  if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
  return out;
}

void Renderer::renderObject(const DisplayObject& object, const Matrix& parentToTarget, double parentAlpha,
                            BlendMode parentBlend) {
  // Skips the object before its render() runs, so nothing it would draw reaches the list.
  if (!object.visible() || object.alpha() <= 0) return;
  const Matrix toTarget = object.transformationMatrix().then(parentToTarget);
  // Auto takes the blend mode handed down by the parent; the stage itself starts from Normal.
  const BlendMode blend = object.blendMode() == BlendMode::Auto ? parentBlend : object.blendMode();
  object.render(*this, toTarget, parentAlpha * object.alpha(), blend);
}

// An axis-aligned quad, opaque where it lands on the whole target. The
// texels reached include the bilinear neighbours of every pixel centre.
bool Renderer::coversTarget(const GpuTexture* texture, const Point corners[4], const Point uv[4]) const {
  constexpr double eps = 1e-3;
  const auto same = [](double a, double b) { return std::fabs(a - b) < eps; };
  // Corners go round the quad, so each pair must share a coordinate. A quarter turn fails this
  // test too, which only costs drawing that could have been saved.
  if (!same(corners[0].y, corners[1].y) || !same(corners[1].x, corners[2].x) || !same(corners[2].y, corners[3].y) ||
      !same(corners[3].x, corners[0].x))
    return false;
  const double left = std::fmin(corners[0].x, corners[2].x), right = std::fmax(corners[0].x, corners[2].x);
  const double top = std::fmin(corners[0].y, corners[2].y), bottom = std::fmax(corners[0].y, corners[2].y);
  // The tolerance keeps a cover that misses an edge by rounding error alone from being refused.
  if (left > target_.x + eps || top > target_.y + eps || right < target_.right() - eps ||
      bottom < target_.bottom() - eps)
    return false;
  // A plain colour has no texels to check, and the caller has already tested its alpha.
  if (!texture) return true;
  if (!same(uv[0].y, uv[1].y) || !same(uv[1].x, uv[2].x) || !same(uv[2].y, uv[3].y) || !same(uv[3].x, uv[0].x))
    return false;
  // Texel coordinates of the target's first and last pixel centres.
  const double pw = texture->width(), ph = texture->height();
  // Follows the line between opposite corners, which also works for a mirrored quad, where the
  // difference is negative.
  const auto texelX = [&](double x) {
    return (uv[0].x + (x - corners[0].x) / (corners[2].x - corners[0].x) * (uv[2].x - uv[0].x)) * pw;
  };
  const auto texelY = [&](double y) {
    return (uv[0].y + (y - corners[0].y) / (corners[2].y - corners[0].y) * (uv[2].y - uv[0].y)) * ph;
  };
  const double ua = texelX(target_.x + 0.5), ub = texelX(target_.right() - 0.5);
  const double va = texelY(target_.y + 0.5), vb = texelY(target_.bottom() - 0.5);
  // Bilinear filtering blends the texels on both sides of the sample point: a sample at 10.5 gives
  // floor(10.0) = 10 and an end of 12, so texels 10 and 11 are checked.
  const int x0 = static_cast<int>(std::floor(std::fmin(ua, ub) - 0.5));
  const int x1 = static_cast<int>(std::floor(std::fmax(ua, ub) - 0.5)) + 2;
  const int y0 = static_cast<int>(std::floor(std::fmin(va, vb) - 0.5));
  const int y1 = static_cast<int>(std::floor(std::fmax(va, vb) - 0.5)) + 2;
  return texture->opaqueOver(x0, y0, x1, y1);
}

void Renderer::drawQuad(const GpuTexture* texture, const Point corners[4], const Point uv[4], uint32_t rgb,
                        double alpha, BlendMode blend) {
  // A texture without GPU memory draws nothing, so it must leave before the cover test and not
  // hide what lies below it.
  if (texture && !texture->sdlTexture()) return;
  // Premultiplied blending does not apply alpha to the colour, so it is done here: white at alpha
  // 0.5 becomes 128 in all four channels.
  const double m = premultiplied_ ? alpha : 1.0;
  const uint8_t r = channel(((rgb >> 16) & 0xFF) / 255.0 * m), g = channel(((rgb >> 8) & 0xFF) / 255.0 * m),
                b = channel((rgb & 0xFF) / 255.0 * m), a = channel(alpha);
  // What lies under an opaque cover of the whole target never shows.
  if (a == 0xFF && blend == BlendMode::Normal && coversTarget(texture, corners, uv)) {
    // Everything queued so far lies beneath this quad, so it is dropped along with the clear, and
    // the list starts again from here.
    list_.clear();
    clearPending_ = false;
  }
  // SDL refuses a whole batch over one coordinate outside 0..1, as a region
  // reaching past its page would give.
  auto unit = [](double v) { return static_cast<float>(std::fmin(std::fmax(v, 0.0), 1.0)); };
  DrawList::Vertex vertices[4];
  for (int i = 0; i < 4; ++i)
    vertices[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), r, g, b, a, unit(uv[i].x),
                   unit(uv[i].y)};
  list_.addQuad(texture, blend, vertices);
}

// The points are already in target pixels. Triangles are not tested as a cover, so what lies below
// them stays in the list.
void Renderer::drawTriangles(const std::vector<Point>& points, uint32_t rgb, double alpha, BlendMode blend) {
  if (points.empty()) return;
  const double m = premultiplied_ ? alpha : 1.0;
  const uint8_t r = channel(((rgb >> 16) & 0xFF) / 255.0 * m), g = channel(((rgb >> 8) & 0xFF) / 255.0 * m),
                b = channel((rgb & 0xFF) / 255.0 * m), a = channel(alpha);
  list_.beginTriangles(blend);
  for (const Point& p : points) list_.addTriangleVertex({static_cast<float>(p.x), static_cast<float>(p.y), r, g, b, a, 0, 0});
}

// Runs once for each damaged area, so it must leave the list as it found it.
void Renderer::submit() {
  constexpr int stride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list_.batches()) {
    SDL_Texture* texture = batch.texture ? batch.texture->sdlTexture() : nullptr;
    const auto mode = static_cast<SDL_BlendMode>(sdlBlend(batch.blend));
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    // SDL gets the address of the batch's first vertex, so the batch's indices count from that
    // vertex and not from the start of the list.
    const DrawList::Vertex& first = list_.vertices()[static_cast<std::size_t>(batch.firstVertex)];
    SDL_RenderGeometryRaw(renderer_, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.r), stride,
                          &first.u, stride, batch.vertexCount,
                          &list_.indices()[static_cast<std::size_t>(batch.firstIndex)], batch.indexCount,
                          sizeof(int));
  }
}

void Renderer::updateOverlay(int width, int height, const media::Bitmap& pixels, int x, int y) {
  if (width <= 0 || height <= 0 || pixels.disposed()) return;
  // A new size, or a picture given up by a release, starts from clear tiles, and all of it counts
  // as changed, even where no pixels arrive.
  if (!overlay_->held() || overlay_->width() != width || overlay_->height() != height) {
    overlay_->reset(width, height);
    overlayUploads_.reset(width, height);
    overlayUploads_.addAll();
  }
  const PixelRect to{std::max(0, x), std::max(0, y), std::min(width, x + pixels.width()),
                     std::min(height, y + pixels.height())};
  if (to.empty()) return;
  // The texels go up now, but show only when the next renderFrame() turns the remembered area into
  // damage.
  uploads_ += overlay_->update(pixels, x, y);
  overlayUploads_.add(to);
}

// The next frame then lists no overlay areas, and this difference from the last frame damages the
// places it covered. The size is kept, so they can still be scaled.
void Renderer::releaseOverlay() { overlay_->release(); }

void Renderer::setOverlayAreas(const std::vector<Rect>& areas) {
  // Tells an empty list, which shows nothing, from no list at all, which shows the whole overlay.
  overlayAreasSet_ = true;
  overlayAreas_ = areas;
}

// Kept in steps of 1/255, so a change too small to alter the step causes no redraw.
void Renderer::setOverlayAlpha(double alpha) { overlayAlpha_ = channel(alpha); }

void Renderer::listOverlayRects() {
  overlayRects_.clear();
  if (!overlayShown_ || !overlay_->held() || overlayAlpha_ == 0) return;
  const int overlayWidth = overlay_->width(), overlayHeight = overlay_->height();
  if (!overlayAreasSet_) {
    overlayRects_.push_back({0, 0, overlayWidth, overlayHeight});
    return;
  }
  // Only the parts that show anything need a pass.
  for (const Rect& area : overlayAreas_) {
    // Rounded outwards and then cut to the overlay: 10.2 to 20.5 becomes 10 to 21, so a partly
    // covered pixel is included.
    const PixelRect r{std::clamp(static_cast<int>(std::floor(area.x)), 0, overlayWidth),
                      std::clamp(static_cast<int>(std::floor(area.y)), 0, overlayHeight),
                      std::clamp(static_cast<int>(std::ceil(area.right())), 0, overlayWidth),
                      std::clamp(static_cast<int>(std::ceil(area.bottom())), 0, overlayHeight)};
    if (!r.empty()) overlayRects_.push_back(r);
  }
}

void Renderer::drawOverlay(const PixelRect& area) {
  if (overlayRects_.empty()) return;
  // The overlay is stretched over the whole target.
  const Point output = outputSize();
  // The list is empty unless the overlay holds tiles, so neither size is zero here.
  overlay_->draw(overlayRects_, area, output.x / overlay_->width(), output.y / overlay_->height(), normalBlend_,
                 overlayAlpha_);
}

int Renderer::restoreTextures() {
  int failed = 0;
  for (GpuTexture* t : textures_)
    if (!t->released() && !t->restore()) ++failed;
  // The overlay comes back with the caller's next whole upload; no texture made ahead survives.
  overlayAheadFrames_ = 0;
  // Must come before the release, which would otherwise keep the textures held ahead as spares.
  overlay_->holdAhead(0);
  releaseOverlay();
  // The frame's texture may have lost its pixels with the rest.
  if (frame_) SDL_DestroyTexture(frame_);
  // The next renderFrame() makes a new one if the frame is composed in a texture.
  frame_ = nullptr;
  redrawAll_ = true;
  return failed;
}

int Renderer::simulateContextLoss() {
  // Drops the memory of every registered texture, then takes the same path as a real loss, which
  // also gives up the overlay and the frame texture.
  for (GpuTexture* t : textures_) t->dropGpuMemory();
  return restoreTextures();
}

}  // namespace gpu

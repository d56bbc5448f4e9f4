#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Geometry.h"
#include "display/BlendMode.h"
#include "display/DamageHistory.h"
#include "display/DamageRegion.h"
#include "display/DrawList.h"
#include "display/FrameThrottle.h"
#include "display/OverlayTiles.h"
#include "media/Bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace gpu {

using core::Matrix;
using core::Point;
using core::Rect;

class DisplayObject;
class GpuTexture;
class WindowBufferAge;

// Draws the GPU tree through SDL_Renderer and SDL_RenderGeometry. Textures
// hold premultiplied pixels and are blended as such: normal is (ONE,
// ONE_MINUS_SRC_ALPHA), screen is (ONE, ONE_MINUS_SRC_COLOR). Triangles are
// collected while the texture and the blend mode stay the same and sent as
// one draw call. A frame is sent whole at its end, so an opaque picture that
// covers the whole target drops the clear and everything drawn before it.
// Only where this frame's draw list or overlay differs from the last one's
// is it drawn again. A window that keeps its pixels through a present, or
// tells how many presents old they are, is drawn into straight (the
// changes of those presents drawn again too); otherwise the frame is
// composed in a texture kept between frames and copied to the window whole,
// so on a fill-bound device a steady frame costs little more than the copy.
// Back ends without custom blend modes (SDL's software
// renderer) fall back to straight-alpha textures with SDL's BLEND for
// normal and ADD for screen, which is brighter than screen where both the
// picture and what lies below are light.
class Renderer {
 public:
  // `driver` names an SDL render driver ("opengl", "software"); empty picks
  // SDL's default, accelerated when there is one. Throws std::runtime_error
  // when no renderer can be made.
  explicit Renderer(SDL_Window* window, const std::string& driver = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  std::string driverName() const;
  bool premultiplied() const { return premultiplied_; }
  Point outputSize() const;

  // The tree's stage (logical units) is drawn into the viewport (device
  // pixels); in the game one unit covers 2 x 2 pixels.
  void setViewport(Rect devicePx, double stageWidth, double stageHeight);
  Rect viewport() const { return viewport_; }
  void setClearColor(uint32_t rgb) { clearRgb_ = rgb; }

  // Draws the tree and the overlay above it where they changed since the
  // last frame, and copies the frame to the window.
  void renderFrame(const DisplayObject& stage);
  // The draw calls one pass over the last frame takes: its batches and the
  // overlay's areas. The frame made that pass once per redrawn rectangle
  // (none when nothing changed), then, when composed in a texture, one more
  // to copy itself to the window.
  int drawCalls() const { return lastDrawCalls_; }
  // Where the last frame was drawn again, in target pixels.
  const DamageRegion& redrawnLastFrame() const { return damage_; }
  // The next frame is drawn whole, whatever changed.
  void redrawAll() { redrawAll_ = true; }
  // Whether frames are drawn straight into the window, with no texture of their own.
  bool drawsIntoWindow() const { return drawsIntoWindow_; }
  // From the next frame on, frames are composed in a kept texture even where
  // the window keeps its pixels, as on a window that does not.
  void composeInTexture();
  // Whether the last frame's list starts with the clear (no opaque cover hid it).
  bool clearedLastFrame() const { return lastCleared_; }
  // Texture uploads since the renderer was made: pages, and overlay updates.
  uint64_t uploads() const { return uploads_; }
  void present();
  // From now on a present waits until the frame before it is drawn (see
  // FrameThrottle): for a long unpaced run, whose frames would otherwise pile
  // up in the driver. A short test leaves it off and lets the driver run ahead.
  void throttleFrames();
  // The pixels of the frame as drawn so far (opaque), before it is presented.
  media::Bitmap readPixels();

  // A device-sized picture drawn above the tree, of width x height, kept
  // only in tiles on the GPU (see OverlayTiles); the classic display is
  // composited through it. Puts `pixels` there with their top-left at (x, y).
  // A new overlay (the first, of another size, after releaseOverlay or a lost
  // context) starts transparent; overlayNeedsUpload() is true until one is there.
  void updateOverlay(int width, int height, const media::Bitmap& pixels, int x, int y);
  bool overlayNeedsUpload() const { return !overlay_->held(); }
  const OverlayTiles& overlayTiles() const { return *overlay_; }
  // Frees the overlay's textures; the next update uploads the whole picture.
  void releaseOverlay();
  // A picture over the whole overlay (of its last size) is on its way: the
  // frames until it comes make its tiles' textures, a few a frame, so that
  // the frame it comes in only fills them. What it does not take goes at
  // that frame's end, or after a few seconds if it never comes.
  void expectOverlayCover();
  // As expectOverlayCover(), for a cover of an overlay of this size in the
  // very next frame, the first: with no frame before it, they are made now.
  void readyOverlayCover(int width, int height);
  void setOverlay(bool shown) { overlayShown_ = shown; }
  bool overlayShown() const { return overlayShown_; }
  // The parts of the overlay that hold anything, in device pixels; only they
  // are drawn, and none at all when the list is empty. Until it is first
  // set the whole overlay is drawn.
  void setOverlayAreas(const std::vector<Rect>& areas);
  // The overlay's opacity, 0 to 1 (1 until set); at 0 it is not drawn.
  void setOverlayAlpha(double alpha);

  // Rebuilds every texture from its source, as after SDL_RENDER_DEVICE_RESET.
  // Returns how many could not be rebuilt (they draw nothing).
  int restoreTextures();
  // Throws away every texture's GPU memory, then restores: the test for a lost context.
  int simulateContextLoss();

  // For display objects while rendering.
  void renderObject(const DisplayObject& object, const Matrix& parentToTarget, double parentAlpha,
                    BlendMode parentBlend);
  // corners: top-left, top-right, bottom-right, bottom-left in target pixels;
  // uv in the same order. texture may be null for a plain colour.
  void drawQuad(const GpuTexture* texture, const Point corners[4], const Point uv[4], uint32_t rgb, double alpha,
                BlendMode blend);
  // Untextured triangles, three points each, in target pixels.
  void drawTriangles(const std::vector<Point>& points, uint32_t rgb, double alpha, BlendMode blend);

 private:
  friend class GpuTexture;
  void submit();
  bool coversTarget(const GpuTexture* texture, const Point corners[4], const Point uv[4]) const;
  int sdlBlend(BlendMode blend) const;
  SDL_Rect viewportPixels() const;
  void keepFrameTexture(int width, int height);
  void followWindowSize(int width, int height);
  void findDamage(int width, int height);
  void addWhatTheWindowMisses();
  void drawPass(const PixelRect& area);
  void listOverlayRects();
  void addOverlayDamage(const PixelRect& overlayArea);
  void drawOverlay(const PixelRect& area);
  void makeOverlayAhead();

  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameThrottle> throttle_;
  bool premultiplied_ = true;
  int normalBlend_ = 0;
  int screenBlend_ = 0;
  Rect viewport_;
  double stageWidth_ = 1, stageHeight_ = 1;
  uint32_t clearRgb_ = 0;

  std::unordered_set<GpuTexture*> textures_;
  uint64_t textureGenerations_ = 0;

  // This frame's list and the last one's, swapped at the end of a frame.
  DrawList list_;
  DrawList previous_;
  bool clearPending_ = false;
  // The render target in viewport coordinates, for the cover test.
  Rect target_;
  int lastDrawCalls_ = 0;
  bool lastCleared_ = false;
  uint64_t uploads_ = 0;

  // The composed frame; null where the back end draws to no texture, and
  // then every frame is drawn whole to the window, or where it draws into
  // the window.
  SDL_Texture* frame_ = nullptr;
  // The size of the frame drawn last.
  int frameWidth_ = 0, frameHeight_ = 0;
  std::unique_ptr<WindowBufferAge> windowAge_;
  bool drawsIntoWindow_ = false;
  DamageHistory history_;
  bool redrawAll_ = true;
  // Whether a pass clipped to part of the target draws there what a whole one does.
  bool clipsExactly_ = true;
  DamageRegion damage_;
  // What the frame in the texture was drawn with besides its list.
  Rect drawnViewport_;
  uint32_t drawnClearRgb_ = 0;
  bool drawnCleared_ = false;

  std::unique_ptr<OverlayTiles> overlay_;
  bool overlayShown_ = false;
  bool overlayAreasSet_ = false;
  std::vector<Rect> overlayAreas_;
  uint8_t overlayAlpha_ = 255;
  // The overlay's parts this frame and the last drew, in its own pixels.
  std::vector<PixelRect> overlayRects_;
  std::vector<PixelRect> previousOverlayRects_;
  uint8_t previousOverlayAlpha_ = 255;
  // What was uploaded to the overlay since the last frame.
  DamageRegion overlayUploads_;
  // Frames left to make and hold the textures of an expected cover.
  int overlayAheadFrames_ = 0;
};

}  // namespace gpu

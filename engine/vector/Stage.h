#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Signal.h"
#include "media/Bitmap.h"
#include "platform/Window.h"
#include "vector/Damage.h"
#include "vector/Sprite.h"

namespace vec {

// The root of the classic display, in device pixels, top-left aligned and
// unscaled. It turns pointer events into mouse events and rasterises itself
// only where something on it changed, an area at a time, for whoever shows
// it (the GPU display's overlay) to keep: the stage keeps no picture.
class Stage : public Sprite {
 public:
  Stage(int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setSize(int width, int height);
  int fullScreenWidth() const { return fullWidth_; }
  int fullScreenHeight() const { return fullHeight_; }
  void setFullScreenSize(int width, int height);

  core::Signal<> activate;
  core::Signal<> deactivate;
  core::Signal<uint32_t> keyDown;
  core::Signal<uint32_t> keyUp;

  // Primary pointer only. True when an object of this stage lies under it.
  bool feedPointer(const plat::PointerEvent& event);
  // The object that takes mouse events at this point: the deepest under it,
  // or its nearest ancestor that takes them; null over empty stage.
  DisplayObject* objectUnder(Point devicePx);

  // An area in whole device pixels, and its pixels (the area's size), lent
  // for the call.
  using AreaSink = std::function<void(const core::Rect& area, const media::Bitmap& pixels)>;
  // Draws what changed since the last render, where each changed object was
  // and where it is now, and hands each area to `paint`. A large area goes
  // to it in bands of rows, top first, while the next band is drawn on
  // other threads: `paint` must not change the stage. True when anything
  // was drawn.
  bool render(const AreaSink& paint);
  // Areas handed to paint grow to whole squares of this many pixels from the
  // top-left (cut at the edges), so whoever keeps the picture in tiles of
  // that size sees each tile it is given whole. 1 until set.
  void setPaintGrain(int pixels);
  // Whoever keeps the picture lost it: the next render draws again every
  // area that shows anything.
  void repaintShown();
  // The areas the last render drew, whole pixels; nothing else changed.
  // Empty when the last render changed nothing.
  const std::vector<core::Rect>& redrawn() const { return redrawn_; }
  // Where the stage shows anything, as of the last render: the areas its
  // children show, whole pixels. Empty when the stage shows nothing.
  const std::vector<core::Rect>& shownAreas() const { return shown_; }
  // The fade the surface leaves out, for whoever shows it to apply: the
  // alphas, multiplied, of the objects that alone show on it from the stage
  // down (each the only child that shows anything of the stage or of such an
  // object that paints nothing itself and has no effects). Fading them so
  // redraws nothing. 1 when nothing is left out; as of the last render.
  double surfaceAlpha() const { return surfaceAlpha_; }
  // Whether the surface leaves the object's alpha out, as of the last render.
  bool leavesAlphaOut(const DisplayObject& object) const;

 private:
  friend class DisplayObject;
  // `object` is about to change, or has just joined: where it shows now
  // needs a redraw, and where it shows at the next render.
  void noteChange(const DisplayObject& object);
  void bubble(const std::string& type, DisplayObject* target, Point devicePx);
  void paintArea(const core::Rect& area, const AreaSink& paint);
  // Finds the objects whose alpha the surface leaves out again; where one
  // joins or leaves while not fully opaque, its area is redrawn.
  void refindAlphaLeftOut();

  int width_, height_;
  int fullWidth_, fullHeight_;
  // The pixels of a small area, kept between renders, as for what moves on
  // a still screen; a large one is drawn in bands of its own.
  std::unique_ptr<media::Bitmap> areaPixels_;
  int paintGrain_ = 1;
  Damage damage_;
  // The first render, a new size or an object that cannot be followed.
  bool redrawAll_ = true;
  std::unordered_map<const DisplayObject*, std::weak_ptr<const DisplayObject>> changing_;
  std::vector<core::Rect> redrawn_;
  std::vector<core::Rect> shown_;
  std::vector<std::weak_ptr<const DisplayObject>> alphaLeftOut_;
  std::vector<const DisplayObject*> alphaLeftOutNow_;
  double surfaceAlpha_ = 1;
  std::weak_ptr<DisplayObject> pressed_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace vec

#pragma once

#include <cstdint>

#include "core/Signal.h"
#include "core/Window.h"
#include "media/Bitmap.h"
#include "vector/Sprite.h"

namespace vec {

// The root of the classic display, in device pixels, top-left aligned and
// unscaled. It turns pointer events into mouse events and rasterises itself
// into one device-size bitmap, only when something on it changed; the GPU
// display shows that bitmap as an overlay.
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
  bool feedPointer(const core::PointerEvent& event);
  // The object that takes mouse events at this point: the deepest under it,
  // or its nearest ancestor that takes them; null over empty stage.
  DisplayObject* objectUnder(Point devicePx);

  void markDirty() { dirty_ = true; }
  // Redraws the surface when something changed; true when it did.
  bool render();
  const media::Bitmap& surface() const { return surface_; }

 private:
  void bubble(const std::string& type, DisplayObject* target, Point devicePx);

  int width_, height_;
  int fullWidth_, fullHeight_;
  bool dirty_ = true;
  media::Bitmap surface_;
  std::weak_ptr<DisplayObject> pressed_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace vec

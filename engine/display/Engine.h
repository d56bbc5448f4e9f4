#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Loop.h"
#include "display/Gesture.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "display/TouchProcessor.h"
#include "platform/Window.h"

namespace gpu {

// The GPU tree on a window: the stage, its renderer, touch and gestures, and
// the loop phases it runs in (Frame: the per-frame event; Draw: render;
// Present: show the frame). The app feeds it the window's pointer events.
class Engine {
 public:
  // The viewport is in device pixels, the stage in logical units; `driver`
  // names an SDL render driver (empty: the default).
  Engine(plat::Window& window, core::Loop& loop, Rect viewport, double stageWidth, double stageHeight,
         const std::string& driver = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Stage& stage() { return *stage_; }
  Renderer& renderer() { return renderer_; }
  void setClearColor(uint32_t rgb) { renderer_.setClearColor(rgb); }
  GestureInput& gestures() { return gestures_; }

  // Makes the root on a later loop turn, once the context is ready, and
  // puts it on the stage.
  void start(std::function<DisplayObjectPtr()> rootFactory);
  const DisplayObjectPtr& root() const { return root_; }

  // The global switch: while off no touch event reaches the tree and no
  // gesture sees a touch; touches in progress are dropped.
  void setTouchable(bool on);
  bool touchable() const { return touchable_; }
  void feedPointer(const plat::PointerEvent& event);
  void feedTouch(int id, TouchPhase phase, Point stagePoint);
  Point deviceToStage(Point devicePx) const;

  // The device-sized picture above the tree (the classic display), kept
  // only as the overlay's tiles, of width x height: each area drawn
  // elsewhere goes up with paintOverlay. Areas of whole tiles (squares of
  // overlayTileSize() from the top-left) let a tile of one colour hold no texture.
  void setOverlay(bool shown) { renderer_.setOverlay(shown); }
  void paintOverlay(int width, int height, const Rect& area, const media::Bitmap& pixels);
  static constexpr int overlayTileSize() { return OverlayTiles::kTileSize; }
  // Only the areas that show anything are drawn, faded by `alpha`; while
  // none does the texture is released. Then, as after a lost context,
  // overlayNeedsRepaint() asks for every area that shows to be painted again.
  void showOverlay(const std::vector<Rect>& shown, double alpha);
  bool overlayNeedsRepaint() const { return renderer_.overlayNeedsUpload(); }
  // The classic display is about to be painted whole: the frames until then
  // make ready what that takes (see Renderer::expectOverlayCover).
  void expectOverlayCover() { renderer_.expectOverlayCover(); }
  // The same for the first frame, the classic display width x height.
  void readyOverlayCover(int width, int height) { renderer_.readyOverlayCover(width, height); }

  // Rebuilds every texture from its source; returns how many could not be.
  int simulateContextLoss() { return renderer_.simulateContextLoss(); }
  int drawCalls() const { return renderer_.drawCalls(); }
  // Draws the tree now and writes what the window would show. False with
  // the reason in `error` when it cannot be written.
  bool writeFramePng(const std::filesystem::path& file, std::string* error = nullptr);

 private:
  core::Loop& loop_;
  Renderer renderer_;
  StagePtr stage_;
  TouchProcessor touches_;
  GestureInput gestures_;
  DisplayObjectPtr root_;
  bool touchable_ = true;
  std::vector<core::HookId> hooks_;
  core::Connection deviceReset_;
  plat::Window& window_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gpu

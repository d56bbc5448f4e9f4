/*
 * Joins a stage, its renderer and its input to a window and the loop. The constructor hooks the
 * stage's frame step, the drawing and the present into their loop phases and has textures restored
 * when the render device resets. Pointer events are turned into stage points and go to the touch
 * processor first, then to the gestures with the object it found. Overlay calls pass through to
 * the renderer.
 */
#include "display/Engine.h"

#include <cmath>
#include <fstream>

#include "media/Png.h"

namespace gpu {

Engine::Engine(plat::Window& window, core::Loop& loop, Rect viewport, double stageWidth, double stageHeight,
               const std::string& driver)
    : loop_(loop),
      renderer_(window.sdlWindow(), driver),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      touches_(*stage_),
      window_(window) {
  renderer_.setViewport(viewport, stageWidth, stageHeight);
  hooks_.push_back(loop_.addHook(core::Phase::Frame, [this] { stage_->advanceFrame(); }));
  hooks_.push_back(loop_.addHook(core::Phase::Draw, [this] { renderer_.renderFrame(*stage_); }));
  hooks_.push_back(loop_.addHook(core::Phase::Present, [this] { renderer_.present(); }));
  deviceReset_ = window_.renderDeviceReset.add([this] { renderer_.restoreTextures(); });
}

// The hooks and the reset handler capture a bare this, so they are removed before the members go.
// The job posted by start() is not withdrawn; the alive flag stops it instead.
Engine::~Engine() {
  *alive_ = false;
  for (core::HookId id : hooks_) loop_.removeHook(id);
  window_.renderDeviceReset.remove(deviceReset_);
}

void Engine::start(std::function<DisplayObjectPtr()> rootFactory) {
  // The job holds the flag weakly: once the engine is gone the pointer has expired or reads false,
  // and the job returns before it touches this.
  std::weak_ptr<bool> alive = alive_;
  loop_.scheduler().post([this, alive, rootFactory = std::move(rootFactory)] {
    if (alive.expired() || !*alive.lock()) return;
    root_ = rootFactory();
    if (root_) stage_->addChild(root_);
  });
}

void Engine::setTouchable(bool on) {
  if (touchable_ == on) return;
  // Set before the cancelling, so that a touch fed from a handler meanwhile is already refused.
  touchable_ = on;
  if (!on) {
    touches_.cancelAll();
    gestures_.cancelAll();
  }
}

// With a viewport of 800 x 600 at (100, 0) and a stage of 400 x 300, device point (500, 300)
// becomes ((500 - 100) * 0.5, 300 * 0.5) = (200, 150). An empty viewport side gives a scale of 1
// rather than a division by zero.
Point Engine::deviceToStage(Point p) const {
  const Rect vp = renderer_.viewport();
  const double sx = vp.width > 0 ? stage_->stageWidth() / vp.width : 1;
  const double sy = vp.height > 0 ? stage_->stageHeight() / vp.height : 1;
  return {(p.x - vp.x) * sx, (p.y - vp.y) * sy};
}

void Engine::feedPointer(const plat::PointerEvent& event) {
  const TouchPhase phase = event.kind == plat::PointerEvent::Kind::Down ? TouchPhase::Began
                           : event.kind == plat::PointerEvent::Kind::Up ? TouchPhase::Ended
                                                                        : TouchPhase::Moved;
  feedTouch(event.id, phase, deviceToStage(event.devicePx));
}

void Engine::feedTouch(int id, TouchPhase phase, Point stagePoint) {
  if (!touchable_) return;
  // Holding the pointer here keeps the target alive while the gestures use it as a raw pointer.
  const DisplayObjectPtr target = touches_.process(id, phase, stagePoint);
  // A handler may have switched touch off: the gestures must not take a
  // touch whose end they will never see.
  if (target && touchable_) gestures_.feed(id, phase, stagePoint, target.get(), loop_.nowMillis());
}

// Floor rather than a plain cast, which would round a negative corner towards zero: -0.5 must
// become -1, not 0.
void Engine::paintOverlay(int width, int height, const Rect& area, const media::Bitmap& pixels) {
  renderer_.updateOverlay(width, height, pixels, static_cast<int>(std::floor(area.x)),
                          static_cast<int>(std::floor(area.y)));
}

void Engine::showOverlay(const std::vector<Rect>& shown, double alpha) {
  renderer_.setOverlayAreas(shown);
  renderer_.setOverlayAlpha(alpha);
  // Nothing shows: the texture's memory goes back until something does.
  if (shown.empty()) renderer_.releaseOverlay();
}

bool Engine::writeFramePng(const std::filesystem::path& file, std::string* error) {
  renderer_.renderFrame(*stage_);
  const std::vector<uint8_t> png = media::encodePng(renderer_.readPixels());
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (png.empty()) return fail("the frame has no pixels");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return fail("cannot open " + file.string());
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Buffered bytes may reach the disk only on close, so the stream is tested after it to catch a
  // late failure.
  out.close();
  if (!out) return fail("cannot write " + file.string());
  return true;
}

}  // namespace gpu

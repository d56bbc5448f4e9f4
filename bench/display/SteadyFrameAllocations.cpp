// Heap allocations in a steady frame of the game's platform: the loop and its
// phases, running tweens, the per-frame event over a tree of pieces, the
// GPU tree's draw, a classic stage that shows nothing new, and a finger
// dragging across a piece with a rotation gesture listening. The count is
// what the frame itself allocates once warm (the GL driver compiles its
// shaders, with allocations of its own, in the first few frames); it should be 0.
// Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/Clock.h"
#include "core/Loop.h"
#include "display/Engine.h"
#include "display/Image.h"
#include "display/RotateGesture.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "display/Touch.h"
#include "platform/Window.h"
#include "tween/To.h"
#include "vector/Stage.h"

namespace {
std::atomic<uint64_t> allocations{0};

// Out of line, so that the compiler does not pair a new with a free it sees.
[[gnu::noinline]] void* take(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void give(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = take(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }

namespace {

struct Board {
  Board()
      : clock(std::make_shared<core::VirtualClock>()),
        loop(clock),
        juggler(loop),
        window(plat::Window::Options{"bench", 1024, 768, false}),
        engine(window, loop, {0, 0, 1024, 768}, 512, 384),
        classic(std::make_shared<vec::Stage>(1024, 768)) {
    paintOverlay = [this](const core::Rect& area, const media::Bitmap& pixels) {
      engine.paintOverlay(classic->stageWidth(), classic->stageHeight(), area, pixels);
    };
    loop.addHook(core::Phase::Frame, [this] {
      if (engine.overlayNeedsRepaint()) classic->repaintShown();
      classic->render(paintOverlay);
      engine.showOverlay(classic->shownAreas(), classic->surfaceAlpha());
    });
    engine.setOverlay(true);
    auto page = gpu::Texture::fromBitmap(engine.renderer(), std::make_shared<media::Bitmap>(256, 256, true, 0xFF80A040));
    auto board = std::make_shared<gpu::Sprite>();
    engine.stage().addChild(board);
    for (int i = 0; i < 24; ++i) {
      auto piece = std::make_shared<gpu::Sprite>();
      piece->addChild(std::make_shared<gpu::Image>(gpu::Texture::region(page, {(i % 6) * 40.0, (i / 6) * 40.0, 40, 40})));
      piece->setX(20 + (i % 6) * 60);
      piece->setY(20 + (i / 6) * 60);
      piece->addFrameListener(piece.get(), [p = piece.get()] { p->setRotation(p->rotation() + 0.01); });
      piece->addTouchListener(piece.get(), [p = piece.get()](const gpu::TouchEvent& e) {
        if (const gpu::Touch* t = e.touch(gpu::TouchPhase::Moved)) p->setX(t->global.x - 20);
      });
      tween::to(juggler, piece, {{"alpha", 0.5}}, {.duration = 1e6});
      board->addChild(piece);
      pieces.push_back(piece);
    }
    rotation = std::make_shared<gpu::RotateGesture>(pieces[0]);
    rotation->onChanged.add([](double) {});
    engine.gestures().add(rotation);
    engine.feedTouch(1, gpu::TouchPhase::Began, {30, 30});
  }

  void frame() {
    finger = finger > 300 ? 30 : finger + 3;
    engine.feedTouch(1, gpu::TouchPhase::Moved, {finger, 30});
    loop.advanceFrames(1, 1000.0 / 60.0);
  }

  std::shared_ptr<core::VirtualClock> clock;
  core::Loop loop;
  tween::Juggler juggler;
  plat::Window window;
  gpu::Engine engine;
  std::shared_ptr<vec::Stage> classic;
  vec::Stage::AreaSink paintOverlay;
  std::vector<std::shared_ptr<gpu::Sprite>> pieces;
  std::shared_ptr<gpu::RotateGesture> rotation;
  double finger = 30;
};

void BM_SteadyFrameAllocations(benchmark::State& state) {
  Board board;
  for (int i = 0; i < 10; ++i) board.frame();
  const uint64_t before = allocations.load();
  for (auto _ : state) board.frame();
  const uint64_t made = allocations.load() - before;
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  state.counters["draw_calls"] = board.engine.drawCalls();
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Compares two ways to show a moving progress bar over splash art. SplashLike sets up the window,
 * renderer, art and stage, and its advance changes the bar's width. One benchmark then lets the
 * stage hand changed areas to the paint callback, while the other clears a full-size bitmap, draws
 * the stage into it and uploads it all. Both call advance before drawing, so they step through the
 * same widths.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "display/Renderer.h"
#include "media/Bitmap.h"
#include "platform/AppStorage.h"
#include "platform/Window.h"
#include "vector/Draw.h"
#include "vector/Library.h"
#include "vector/Stage.h"

namespace {

// The start-up screen's shape: the packaged splash art covering a device-size
// stage, a progress bar near the bottom, and the overlay texture it goes to.
struct SplashLike {
  // The comma expression sets the video driver before the window is made, and the final 0 in
  // setenv keeps a value that is already in the environment.
  SplashLike(int width, int height)
      : window((setenv("SDL_VIDEODRIVER", "offscreen", 0), plat::Window::Options{"bench", width, height, false})),
        renderer(window.sdlWindow()),
        library(plat::AppStorage::defaultAssetsDirectory() / "art"),
        stage(std::make_shared<vec::Stage>(width, height)) {
    auto splash = library.create("SplashScreen");
    auto progress = library.create("progressBar");
    if (!splash || !progress) throw std::runtime_error(library.error());
    const vec::Rect art = splash->getBounds(splash.get());
    // The larger ratio fills both axes. Art of 512 by 512 on a 1024 by 768 stage gives 2 and 1.5,
    // so 2 is used and the height overhangs.
    const double cover = std::max(width / art.width, height / art.height);
    splash->setScaleX(cover);
    splash->setScaleY(cover);
    progress->setScaleX(cover * 2);
    progress->setScaleY(cover * 2);
    progress->setX((width - progress->width()) / 2);
    progress->setY(height - progress->height() - 40);
    stage->addChild(splash);
    stage->addChild(progress);
    bar = progress->getChildByName("bar");
    if (!bar) throw std::runtime_error("the progress bar art has no bar");
    // Read before the first setWidth, so that later widths are fractions of the full bar and not
    // of one already shortened.
    fullWidth = bar->width();
    // The callback captures this, so the object must stay where it was built and not be copied or
    // moved.
    paint = [this](const core::Rect& area, const media::Bitmap& pixels) {
      renderer.updateOverlay(stage->stageWidth(), stage->stageHeight(), pixels, static_cast<int>(area.x),
                             static_cast<int>(area.y));
    };
    // The first render happens here, so its cost stays out of the timed frames.
    stage->render(paint);
  }

  // The next frame's progress, 10 % to 100 % and round again.
  void advance() {
    // Adding 0.01 repeatedly isn't exact, so the value can pass 1 by up to one step before it
    // returns to 0.1.
    progress = progress >= 1 ? 0.1 : progress + 0.01;
    bar->setWidth(fullWidth * progress);
  }

  // Members are initialised in this order: the renderer needs the window to exist, and it is
  // destroyed before the window.
  plat::Window window;
  gpu::Renderer renderer;
  vec::Library library;
  std::shared_ptr<vec::Stage> stage;
  vec::Stage::AreaSink paint;
  // Not owned: the bar lives in the progress art, which the stage keeps as a child.
  vec::DisplayObject* bar = nullptr;
  double fullWidth = 0, progress = 0.1;
};

// What the stage does now: redraw and upload only where the bar changed.
void BM_SplashLikeFrame(benchmark::State& state) {
  SplashLike s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    s.advance();
    s.stage->render(s.paint);
  }
}
BENCHMARK(BM_SplashLikeFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// For comparison, the same frame redrawn and uploaded whole.
void BM_SplashLikeFrameRedrawnWhole(benchmark::State& state) {
  SplashLike s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  media::Bitmap whole(s.stage->stageWidth(), s.stage->stageHeight(), true, 0);
  for (auto _ : state) {
    s.advance();
    // The bitmap is reused, so without this the new frame would be drawn over the previous one.
    std::memset(whole.data(), 0, static_cast<std::size_t>(whole.strideBytes()) * whole.height());
    vec::draw(whole, *s.stage);
    s.renderer.updateOverlay(whole.width(), whole.height(), whole, 0, 0);
  }
}
BENCHMARK(BM_SplashLikeFrameRedrawnWhole)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

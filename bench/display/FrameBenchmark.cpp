// One frame of the GPU tree at a 2048 x 1536 device size: 500 turned,
// translucent images from two atlas pages. Run with SDL_VIDEODRIVER=offscreen
// (SDL's OpenGL renderer on Mesa).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/Image.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "display/Texture.h"
#include "platform/Window.h"

namespace {

struct Scene {
  Scene() : window(plat::Window::Options{"bench", 2048, 1536, false}), renderer(window.sdlWindow()) {
    renderer.setViewport({0, 0, 2048, 1536}, 1024, 768);
    for (uint32_t colour : {0xFFC08040u, 0xFF4080C0u}) {
      auto bitmap = std::make_shared<media::Bitmap>(1024, 1024, true, colour);
      pages.push_back(gpu::Texture::fromBitmap(renderer, bitmap));
    }
    // Pieces are grouped by page, as the game's containers group them.
    for (int i = 0; i < 500; ++i) {
      const auto& page = pages[i < 250 ? 0 : 1];
      const int cell = i % 64;
      auto image = std::make_shared<gpu::Image>(gpu::Texture::region(page, {(cell % 8) * 128.0, (cell / 8) * 128.0, 120, 120}));
      image->setPivotX(60);
      image->setPivotY(60);
      image->setX(40 + (i * 37) % 960);
      image->setY(40 + (i * 53) % 700);
      image->setRotation(i * 0.7);
      image->setAlpha(0.4 + (i % 6) * 0.1);
      stage->addChild(image);
    }
  }

  plat::Window window;
  gpu::Renderer renderer;
  std::vector<gpu::TexturePtr> pages;
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};

Scene& scene() {
  static Scene s;
  return s;
}

// The CPU side of a frame: walking the tree, building and submitting the
// batches (SDL_RenderFlush hands them to GL).
void BM_FrameOf500Images(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    s.renderer.renderFrame(*s.stage);
    SDL_RenderFlush(s.renderer.sdlRenderer());
  }
  state.SetLabel(s.renderer.driverName());
  state.counters["draw_calls"] = s.renderer.drawCalls();
}
BENCHMARK(BM_FrameOf500Images)->Unit(benchmark::kMillisecond);

// The same with the present, which waits for Mesa's software rasteriser to
// fill 2048 x 1536 pixels: wall time here is the machine's fill rate.
void BM_FrameOf500ImagesPresented(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    s.renderer.renderFrame(*s.stage);
    s.renderer.present();
  }
  state.SetLabel(s.renderer.driverName());
  state.counters["draw_calls"] = s.renderer.drawCalls();
}
BENCHMARK(BM_FrameOf500ImagesPresented)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

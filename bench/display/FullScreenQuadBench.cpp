// The floor of a frame on a fill-bound renderer: one opaque textured quad
// over the whole target, presented, at three device sizes. The texture is
// a picture of the logical stage (half the device on each side), magnified
// as the game shows its background. CPU time is the whole process's, since
// Mesa's software rasteriser fills on threads of its own. Run with
// SDL_VIDEODRIVER=offscreen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Window.h"
#include "display/Image.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "display/Texture.h"

namespace {

void BM_FullScreenQuad(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  core::Window window(core::Window::Options{"bench", w, h, false});
  gpu::Renderer renderer(window.sdlWindow());
  renderer.setViewport({0, 0, double(w), double(h)}, w / 2.0, h / 2.0);
  auto picture = std::make_shared<media::Bitmap>(w / 2, h / 2, true, 0xFF6AA84F);
  picture->fillRect({0, 0, w / 4.0, h / 4.0}, 0xFF3D85C6);
  auto stage = std::make_shared<gpu::Stage>(w / 2.0, h / 2.0);
  stage->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(renderer, picture)));
  for (auto _ : state) {
    renderer.renderFrame(*stage);
    // Reading a pixel back waits until the frame is filled; a present
    // alone may leave it queued.
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.sdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    renderer.present();
    benchmark::DoNotOptimize(pixel);
  }
  state.SetLabel(renderer.driverName());
  state.counters["draw_calls"] = renderer.drawCalls();
  state.counters["cleared"] = renderer.clearedLastFrame();
}
BENCHMARK(BM_FullScreenQuad)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->Args({2732, 2048})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();

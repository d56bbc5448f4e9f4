/*
 * Times one advanceFrame of a stage that holds a single Snow object. The window, renderer, flake
 * texture and mask are built once before the timed loop, so they cost the measured frames nothing.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "display/Renderer.h"
#include "display/Stage.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/maps/Snow.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

// One display frame of the map's 300 flakes: fall, sway, wrap and a mask read each.
void BM_SnowFrame(benchmark::State& state) {
  const game::GameStatics statics{{.fitInRatio = 0.5}};
  plat::Window window(plat::Window::Options{"bench", 64, 64, false});
  gpu::Renderer renderer(window.sdlWindow());
  auto flake = gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(8, 8, true, 0xFFFFFFFF));
  auto mask = std::make_shared<media::Bitmap>(850, 611, true, 0);
  // The mask starts fully transparent, and this makes x 123 to 522 and y 10 to 309 opaque, so it
  // holds both kinds of pixel.
  mask->fillRect({123, 10, 400, 300}, 0xFFFFFFFF);
  auto stage = std::make_shared<gpu::Stage>(1024, 768);
  auto snow = std::make_shared<game::Snow>(flake, mask);
  stage->addChild(snow);
  for (auto _ : state) {
    stage->advanceFrame();
    benchmark::DoNotOptimize(snow->items.front()->y());
  }
  // Counts flakes and not frames, so the reported rate is per flake.
  state.SetItemsProcessed(state.iterations() * game::Snow::FLAKES);
}
BENCHMARK(BM_SnowFrame);

}  // namespace

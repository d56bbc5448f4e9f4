// One level load as the gameplay screen runs it: the engine made, the cut,
// 24 pieces rendered with shadow and glow, the level texture drawn, encoded
// and written, the piece bitmaps packed into pages and uploaded. Run with
// SDL_VIDEODRIVER=offscreen. The parts are timed apart as well, to show
// where the time goes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PlayViewRig.h"
#include "core/ParallelFor.h"
#include "game/LevelTable.h"
#include "game/utils/Cloner.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/CuttingGrid.h"
#include "game/views/engine/GameEngine.h"
#include "game/views/engine/PieceBitmaps.h"
#include "media/ImageFile.h"
#include "media/Png.h"
#include "vector/Bitmap.h"

namespace {

struct LoadScene {
  LoadScene(int width, int height) : rig(width, height) {
    auto record = std::make_shared<game::LevelRecord>(*game::makeLevelTable()[23]);
    record->sizeIndex = 4;  // 24 pieces
    game::ImagePrepairUtil::prepare(record);
    // Decoded as the gameplay screen has it, only as large as it is shown.
    const media::ImageResult decoded = media::loadImageFile(
        std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "images" / "24.jpg", game::AssetsManager::fitInRatio);
    picture = decoded.bitmap;
    pictureScale = decoded.scale;
  }
  // A fresh copy each time: the load releases the picture it is lent.
  media::BitmapPtr lend() const { return std::make_shared<media::Bitmap>(*picture); }

  PlayViewRig rig;
  media::BitmapPtr picture;
  double pictureScale = 1;
};

void BM_LevelLoad(benchmark::State& state) {
  LoadScene scene(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    media::BitmapPtr picture = scene.lend();
    state.ResumeTiming();
    auto engine = std::make_shared<game::GameEngine>(game::AssetsManager::getInstance());
    scene.rig.stage().addChild(engine);
    engine->loadPuzzles(picture, scene.pictureScale);
    state.PauseTiming();
    engine->clearAll();
    engine->destroy();
    engine->removeFromParent(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelLoad)->Args({2048, 1536})->Args({2732, 2048})->Unit(benchmark::kMillisecond)->UseRealTime();

// The 24 pieces' three bitmaps each, rendered on the classic display one
// after another, and across the cores as the level load renders them.
void BM_RenderPieces(benchmark::State& state) {
  LoadScene scene(int(state.range(0)), int(state.range(1)));
  game::UtilFunctions::seed(1);
  const double fit = game::AssetsManager::fitInRatio;
  const auto configs = game::CuttingGrid::makeMapping(4, game::AssetsManager::stage(), fit, false);
  const bool acrossCores = state.range(2) != 0;
  for (auto _ : state) {
    std::vector<game::PieceBitmaps> rendered(configs.size());
    const auto render = [&](std::size_t i) { rendered[i] = game::PieceBitmaps::render(*configs[i], scene.picture, fit, scene.pictureScale); };
    if (acrossCores) {
      core::parallelFor(configs.size(), render);
    } else {
      for (std::size_t i = 0; i < configs.size(); ++i) render(i);
    }
    benchmark::DoNotOptimize(rendered.back().glow);
  }
}
BENCHMARK(BM_RenderPieces)
    ->ArgNames({"w", "h", "acrossCores"})
    ->ArgsProduct({{2048}, {1536}, {0, 1}})
    ->ArgsProduct({{2732}, {2048}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The level texture: the picture at fit on its power-of-two canvas, then its PNG.
void BM_LevelTexture(benchmark::State& state) {
  LoadScene scene(int(state.range(0)), int(state.range(1)));
  const double fit = game::AssetsManager::fitInRatio;
  for (auto _ : state) {
    vec::Bitmap scaled(scene.picture, true);
    scaled.setScaleX(fit);
    scaled.setScaleY(fit);
    double w = 1, h = 1;
    while (w < scene.picture->width() * fit) w *= 2;
    while (h < scene.picture->height() * fit) h *= 2;
    media::BitmapPtr canvas = game::Cloner::cloneBitmap4(scaled, true, 0xFFFFFF, true, w, h);
    std::vector<uint8_t> png = media::encodePng(*canvas);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_LevelTexture)->Args({2048, 1536})->Args({2732, 2048})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

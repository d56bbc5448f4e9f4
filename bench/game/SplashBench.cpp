#include <benchmark/benchmark.h>

#include <memory>

#include "game/SplashScreen.h"
#include "game/assets/AssetsManager.h"
#include "vector/Stage.h"
#include "game/host/GameHost.h"

namespace {

// The splash on a classic stage of the device's size, laid out for it.
struct Splash {
  Splash(int width, int height)
      : statics({.stage = core::Point{width / 2.0, height / 2.0}}), stage(std::make_shared<vec::Stage>(width, height)) {
    splash = std::make_shared<game::SplashScreen>();
    stage->addChild(splash);
    stage->render(nullptr);
  }
  game::GameStatics statics;
  std::shared_ptr<vec::Stage> stage;
  std::shared_ptr<game::SplashScreen> splash;
};

// A frame of the start-up: the bar moves, so the classic stage redraws what it covered and covers.
void BM_SplashFrameWithNewProgress(benchmark::State& state) {
  Splash s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  double p = 0.1;
  for (auto _ : state) {
    p = p >= 1 ? 0.1 : p + 0.01;
    s.splash->setProgress(p);
    benchmark::DoNotOptimize(s.stage->render(nullptr));
  }
}
BENCHMARK(BM_SplashFrameWithNewProgress)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Creating and laying out the splash, with the art already parsed.
void BM_SplashCreate(benchmark::State& state) {
  Splash warm(1024, 768);
  for (auto _ : state) {
    auto splash = std::make_shared<game::SplashScreen>();
    warm.stage->addChild(splash);
    warm.stage->removeChild(splash.get());
    benchmark::DoNotOptimize(splash);
  }
}
BENCHMARK(BM_SplashCreate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

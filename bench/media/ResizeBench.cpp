/*
 * Times bilinear resizing of a 1024-pixel square, down to 512 and up to 1536, and a letterbox
 * resize of the same square to 900 by 600. The source is made once, outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "media/Resize.h"

namespace {

media::Bitmap picture1024() {
  media::Bitmap b(1024, 1024, true, 0);
  // The fixed seed gives both benchmarks the same noise, with alpha random as well as colour.
  std::mt19937 rng(3);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) b.setPixel32(x, y, rng());
  return b;
}

void ResizeBilinear1024(benchmark::State& state) {
  const media::Bitmap source = picture1024();
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(media::resizeBilinear(source, side, side)->data());
}
BENCHMARK(ResizeBilinear1024)->Arg(512)->Arg(1536)->Unit(benchmark::kMillisecond);

void ResizeLetterbox1024(benchmark::State& state) {
  const media::Bitmap source = picture1024();
  for (auto _ : state) benchmark::DoNotOptimize(media::resizeLetterbox(source, 900, 600)->data());
}
BENCHMARK(ResizeLetterbox1024)->Unit(benchmark::kMillisecond);

}  // namespace

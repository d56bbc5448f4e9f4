// Per-frame cost of running many tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tween/Juggler.h"

namespace {

struct Sprite {
  double x = 0, y = 0;
};

tween::Property xOf(Sprite* s, double to) {
  return {"x", [s] { return s->x; }, [s](double v) { s->x = v; }, to};
}
tween::Property yOf(Sprite* s, double to) {
  return {"y", [s] { return s->y; }, [s](double v) { s->y = v; }, to};
}

// A board of pieces all flying at once, stepped one 60 Hz frame at a time.
void BM_FrameWithRunningTweens(benchmark::State& state) {
  auto clock = std::make_shared<core::VirtualClock>();
  core::Loop loop(clock);
  tween::Juggler juggler(loop);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < state.range(0); ++i) {
    sprites.push_back(std::make_shared<Sprite>());
    Sprite* s = sprites.back().get();
    juggler.add(s, sprites.back(), {xOf(s, 500), yOf(s, 300)}, {.duration = 1e6});
  }
  double now = 0;
  for (auto _ : state) {
    now += 1000.0 / 60.0;
    juggler.advanceTo(now);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(24)->Arg(1000);

}  // namespace

// One display frame of the gameplay effects on the packaged play-view art
// over a level picture, at a 2048 x 1536 device: 5 bubbles, a star burst
// and the sun rays. Run with SDL_VIDEODRIVER=offscreen (SDL's OpenGL
// renderer on Mesa). The scene is made anew, outside the timing, before
// the effects run out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PlayViewRig.h"
#include "game/views/engine/BubbleEffect.h"
#include "game/views/engine/StarsEffect.h"
#include "game/views/engine/SunRays.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"
#include "game/views/engine/bonuses/SuperHintBonus.h"
#include "game/views/engine/bonuses/TimeBonus.h"

namespace {

constexpr int kFramesPerScene = 40;  // the burst lives 41

struct EffectsScene {
  EffectsScene() {
    rig.stage().addChild(rig.levelPicture(7));
    rig.stage().addChild(effects);
  }

  void rebuild() {
    effects->removeChildren(true);
    const std::vector<std::shared_ptr<game::BasicBonus>> bonuses{
        std::make_shared<game::TimeBonus>(), std::make_shared<game::MagnetBonus>(),
        std::make_shared<game::BonusPutPiece>(), std::make_shared<game::SuperHintBonus>(),
        std::make_shared<game::TimeBonus>()};
    for (const auto& bonus : bonuses) {
      auto bubble = std::make_shared<game::BubbleEffect>(bonus);
      // Lift them into view, as bubbles some seconds old are.
      bubble->bubbleMain->setY(bubble->bubbleMain->y() * 0.6);
      effects->addChild(bubble);
    }
    auto burst = std::make_shared<game::StarsEffect>();
    burst->setX(500);
    burst->setY(400);
    effects->addChild(burst);
    effects->addChild(std::make_shared<game::SunRays>());
  }

  PlayViewRig rig{2048, 1536};
  gpu::SpritePtr effects = std::make_shared<gpu::Sprite>();
};

EffectsScene& scene() {
  static EffectsScene s;
  return s;
}

// The effects' own steps, then walking the tree and building and
// submitting the batches (SDL_RenderFlush hands them to GL).
void BM_EffectsFrame(benchmark::State& state) {
  EffectsScene& s = scene();
  gpu::Renderer& renderer = s.rig.engine.renderer();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerScene == 0) {
      state.PauseTiming();
      s.rebuild();
      state.ResumeTiming();
    }
    s.rig.stage().advanceFrame();
    renderer.renderFrame(s.rig.stage());
    SDL_RenderFlush(renderer.sdlRenderer());
  }
  state.SetLabel(renderer.driverName());
  state.counters["draw_calls"] = renderer.drawCalls();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMillisecond);

// The steps alone: every bubble, star and ray moving itself.
void BM_EffectsStep(benchmark::State& state) {
  EffectsScene& s = scene();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerScene == 0) {
      state.PauseTiming();
      s.rebuild();
      state.ResumeTiming();
    }
    s.rig.stage().advanceFrame();
  }
}
BENCHMARK(BM_EffectsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

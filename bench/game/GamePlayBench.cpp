// One gameplay frame at a 2048 x 1536 device on the offscreen GL renderer:
// the gameplay screen with a 24-piece level, some pieces joined at home, one
// held by a finger, 5 bubbles rising and a star burst. Run with
// SDL_VIDEODRIVER=offscreen (SDL's OpenGL renderer on Mesa). Bubbles and the
// burst are renewed outside the timing before they run out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "PlayViewRig.h"
#include "PuzzleSolver.h"
#include "game/LevelTable.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/GamePlayView.h"
#include "game/views/engine/StarsEffect.h"

namespace {

constexpr int kFramesPerRenewal = 40;  // the burst lives 41
constexpr int kJoinedAtHome = 8;

struct GameplayScene {
  GameplayScene() {
    rig.registerFonts();
    game::UtilFunctions::seed(3);
    // The play-view set is cached; the screen registers it itself.
    game::AssetsManager::getInstance().deleteGamePlayAtlases();

    auto level = std::make_shared<game::LevelRecord>(*firstLevelOf24Pieces());
    level->bubbles.clear();
    for (int i = 0; i < 5; ++i) level->bubbles.push_back({0, "bonus_time", 0, 0, 5});
    game::ImagePrepairUtil::prepare(level);

    view->load();
    if (!rig.host.framesUntil([this] { return view->loaded; }, 5000))
      throw std::runtime_error("the gameplay screen never loaded");
    view->onPreActivate();
    rig.stage().addChild(view);
    view->onActivate();
    rig.frames(2);

    // Some pieces put home, where they join their neighbours.
    game::GameEngine& field = *view->gameEngine;
    const auto touch = [this](gpu::TouchPhase phase, core::Point at, int finger = 0) {
      rig.engine.feedTouch(finger, phase, at);
    };
    PuzzleSolver solver(field, touch, [this](int n) { rig.frames(n); });
    solver.solve([&field] {
      int home = 0;
      for (const auto& piece : field.dragItems) home += PuzzleSolver::inPlace(*piece);
      return home >= kJoinedAtHome;
    });
    // And one held by a finger, moved a little.
    for (const auto& piece : field.dragItems)
      if (!PuzzleSolver::inPlace(*piece) && piece->enabled) {
        const core::Point c = piece->bodyCentre();
        const core::Point at{piece->x() + c.x, piece->y() + c.y};
        touch(gpu::TouchPhase::Began, at);
        touch(gpu::TouchPhase::Moved, {at.x + 40, at.y + 10});
        break;
      }
  }

  static std::shared_ptr<game::LevelRecord> firstLevelOf24Pieces() {
    for (const auto& level : game::makeLevelTable())
      if (level->sizeIndex >= 3 && level->boss == 0) return level;
    throw std::runtime_error("no level of 24 pieces");
  }

  // Five fresh bubbles at the next tick and a fresh burst over the field.
  void renew() {
    view->restartBubbles();
    if (burst) burst->removeFromParent(true);
    burst = std::make_shared<game::StarsEffect>();
    burst->setX(game::AssetsManager::stage().width / 2);
    burst->setY(game::AssetsManager::stage().height / 2);
    view->gameEngine->addChild(burst);
  }

  // Renews every kFramesPerRenewal frames, outside the timing.
  void renewWhenDue(benchmark::State& state, int frame) {
    if (frame % kFramesPerRenewal != 0) return;
    state.PauseTiming();
    renew();
    state.ResumeTiming();
  }

  PlayViewRig rig{2048, 1536};
  std::shared_ptr<game::GamePlayView> view = std::make_shared<game::GamePlayView>();
  std::shared_ptr<game::StarsEffect> burst;
};

GameplayScene& scene() {
  static GameplayScene s;
  return s;
}

// The game's own work of a frame: the countdown's tick with the bubble
// schedule, every effect's step, the tweens, then walking the tree and
// building and submitting the batches (SDL_RenderFlush hands them to GL).
void BM_GameplayFrame(benchmark::State& state) {
  GameplayScene& s = scene();
  gpu::Renderer& renderer = s.rig.engine.renderer();
  int frame = 0;
  for (auto _ : state) {
    s.renewWhenDue(state, frame++);
    s.rig.clock().advance(PlayViewRig::kFrameMs);
    s.rig.stage().advanceFrame();
    s.rig.host.juggler().advanceTo(s.rig.host.loop().nowMillis());
    renderer.renderFrame(s.rig.stage());
    SDL_RenderFlush(renderer.sdlRenderer());
  }
  state.SetLabel(renderer.driverName());
  state.counters["draw_calls"] = renderer.drawCalls();
  state.counters["bubbles"] = static_cast<double>(s.view->bubblesVisible.size());
  state.counters["pieces"] = static_cast<double>(s.view->gameEngine->dragItems.size());
  int home = 0;
  for (const auto& piece : s.view->gameEngine->dragItems) home += PuzzleSolver::inPlace(*piece);
  state.counters["home"] = home;
  state.counters["held"] = s.view->gameEngine->dragTarget != nullptr;
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMillisecond);

// A whole turn of the loop as the game runs it, present included, which
// waits for Mesa's software rasteriser: wall time here is the fill rate.
void BM_GameplayFramePresented(benchmark::State& state) {
  GameplayScene& s = scene();
  int frame = 0;
  for (auto _ : state) {
    s.renewWhenDue(state, frame++);
    s.rig.frames(1);
  }
  state.counters["draw_calls"] = s.rig.engine.drawCalls();
}
BENCHMARK(BM_GameplayFramePresented)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Steady frames of the real game, the whole loop with present: the packaged
// game starts on a headless device, and FRAMES frames of the active main
// menu are measured, then FRAMES frames of a 24-piece level (21) put up from
// there, nobody touching it. For each it prints the process's CPU time a
// frame, Mesa's rasteriser threads included, and the game's own thread's as
// --stats measures it, presenting left out. The start-up takes far longer
// than the frames, so the process is timed from inside, from a drained
// rasteriser to a drained rasteriser; set it against fullscreen_quad at the
// same device (bench/frame-cost does both).
//   game_frames WxH FRAMES [PNG_PREFIX]      (with SDL_VIDEODRIVER=offscreen)
// With PNG_PREFIX the last frame of each is written to PREFIX-menu.png and
// PREFIX-level.png.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/MossbankGame.h"
#include "game/host/GameHost.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/views/GamePlayView.h"
#include "game/views/engine/GameEngine.h"
#include "game/views/main_menu/MainMenuView.h"

namespace {

constexpr int kSettleFrames = 60;
constexpr std::size_t kLevelOf24Pieces = 21;

// Reading a pixel back waits until the rasteriser has drawn everything sent.
void drain(gpu::Renderer& renderer) {
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer.sdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

double processCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void measure(game::GameHost& host, const char* what, int frames, const char* pngPrefix) {
  host.frames(kSettleFrames);
  gpu::Renderer& renderer = host.engine().renderer();
  std::vector<double> own;
  drain(renderer);
  const double before = processCpuMillis();
  for (int i = 0; i < frames; ++i) {
    host.frames(1);
    own.push_back(host.loop().frameWorkCpuMillis());
  }
  drain(renderer);
  const double process = (processCpuMillis() - before) / frames;
  std::sort(own.begin(), own.end());
  std::printf("%s: process %.2f ms a frame, game thread %.3f ms a frame (median), %d draw call(s)\n", what, process,
              own[own.size() / 2], renderer.drawCalls());
  if (pngPrefix) host.writeFramePng(std::string(pngPrefix) + "-" + what + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc < 3 || argc > 4 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 ||
      std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: game_frames WxH FRAMES [PNG_PREFIX]\n");
    return 2;
  }
  const int frames = std::atoi(argv[2]);
  const char* pngPrefix = argc == 4 ? argv[3] : nullptr;
  game::GameHost host({.deviceWidth = w, .deviceHeight = h, .assetsDir = MOSSBANK_SOURCE_ASSETS});
  host.launch();
  game::MossbankGame* game = nullptr;
  const bool menu = host.framesUntil(
      [&game] {
        game = game::MossbankGame::lastInstance;
        return game && game->mainMenu && game->mainMenu->active;
      },
      20000);
  if (!menu) {
    std::fprintf(stderr, "game_frames: the main menu never came\n");
    return 1;
  }
  measure(host, "menu", frames, pngPrefix);

  game::ImagePrepairUtil::prepare(game->levels[kLevelOf24Pieces - 1]);
  game->showView(game->gamePlayView);
  const auto& view = game->gamePlayView;
  if (!host.framesUntil([&] { return game->screens.currentView == view && view->lastAction == "Activate"; }, 20000)) {
    std::fprintf(stderr, "game_frames: the level never came\n");
    return 1;
  }
  if (view->gameEngine->dragItems.size() != 24) {
    std::fprintf(stderr, "game_frames: level %zu has %zu pieces, not 24\n", kLevelOf24Pieces,
                 view->gameEngine->dragItems.size());
    return 1;
  }
  measure(host, "level", frames, pngPrefix);
  return 0;
}

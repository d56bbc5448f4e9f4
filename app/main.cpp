/*
 * Starts the program: it reads the options, checks the assets, the picture's path and the data
 * directory, then builds the platform and runs the loop. The cheap checks come before any window
 * opens, so a bad setup ends with a message and an exit status. Optional helpers, the automatic
 * player and the figures, attach to the platform's loop before launch and are destroyed before it.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Desktop.h"
#include "FrameStats.h"
#include "Options.h"
#include "autoplay/AutoPlayer.h"
#include "core/Faults.h"
#include "core/Heap.h"
#include "core/LoadTimes.h"
#include "game/MossbankGame.h"
#include "game/host/GameHost.h"
#include "platform/AppStorage.h"

namespace {

// A player's saved progress and picture cache, and an installed package's
// assets, are found by these names: they never change.
const plat::AppNames kNames{.title = "Mossbank", .name = "mossbank", .assetsVariable = "MOSSBANK_ASSETS"};

// Makes the platform for this device, puts the entry object on the classic
// stage and runs the loop until the game exits or the frames are done.
int runGame(const app::Options& options) {
  game::GameHost::Options host;
  host.headless = false;
  host.title = kNames.title;
  host.fixedStep = options.fixedStep;
  // A pretended device gets a window of its size; the desktop a window unless asked for the whole screen.
  const plat::Window::Options window = app::desktop::windowFor(options, plat::Window::desktopSize());
  host.deviceWidth = window.width;
  host.deviceHeight = window.height;
  host.fullscreen = window.fullscreenDesktop;
  host.dataDir = options.dataDir;
  host.arch = options.arch;
  game::GameHost platform(host);
  platform.engine().renderer().throttleFrames();
  app::desktop::showIcon(platform.window());

  // Declared after the platform so that it is destroyed first: its destructor removes a hook from
  // the platform's loop. The same holds for the figures below.
  std::unique_ptr<autoplay::AutoPlayer> player;
  if (options.autoplay)
    player = std::make_unique<autoplay::AutoPlayer>(platform.loop(), platform.window(), platform.engine(),
                                                    *platform.classicStage());

  std::unique_ptr<app::FrameStats> stats;
  if (options.stats) {
    // Until the game has a current view, frames are filed under the splash screen's name.
    stats = std::make_unique<app::FrameStats>(*options.stats, platform.loop(), platform.engine().renderer(), [] {
      const game::MossbankGame* game = game::MossbankGame::lastInstance;
      return game && game->screens.currentView ? game->screens.currentView->className()
                                               : std::string_view("SplashScreen");
    });
    // The sink holds a reference to the local pointer, so it must be taken away before that
    // pointer dies.
    core::LoadTimes::setSink([&stats](std::string_view what, double ms) { stats->load(what, ms); });
  }
  // The figures stop before their file closes, also when the run fails.
  struct StopLoadTimes {
    // Locals are destroyed in reverse order, so this runs before stats is freed, whether the
    // function returns or throws.
    ~StopLoadTimes() { core::LoadTimes::setSink(nullptr); }
  } stopLoadTimes;

  // Launched only now, so that the hooks and the sink are in place for the first loads and frames.
  platform.launch();
  platform.run(options.frames);

  int status = 0;
  if (player) {
    if (player->finished()) {
      std::printf("mossbank: autoplay reached the end: %u levels won, %u lost\n", player->levelsWon(),
                  player->levelsLost());
    } else {
      // An empty failure means the player had no complaint but the loop ended before it was done,
      // for instance because --frames ran out.
      std::fprintf(stderr, "mossbank: autoplay stopped short: %s\n",
                   player->failure().empty() ? "the run ended first" : player->failure().c_str());
      status = 3;
    }
  }
  if (options.png) {
    std::string error;
    if (!platform.writeFramePng(*options.png, &error)) {
      std::fprintf(stderr, "mossbank: %s\n", error.c_str());
      // This replaces a 3 from the automatic player: when both go wrong, the exit status is 1 and
      // both messages are printed.
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  core::returnLargeBuffersToTheSystem();
  // The names are set before anything asks the storage for a directory, as the assets check below
  // does.
  plat::AppStorage::nameApp(kNames);
  core::Faults::setProgramName(kNames.name);
  app::Options options;
  try {
    options = app::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "mossbank: %s\n%s", e.what(), app::usage());
    return 2;
  }
  // Answered before the checks, so that help is shown even where the assets are missing.
  if (options.help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  if (const auto problem = app::desktop::assetsProblem()) {
    std::fprintf(stderr, "mossbank: %s\n", problem->c_str());
    return 1;
  }
  // Tested now because the picture is written only once the run is over, when a bad path would
  // cost the whole run.
  if (options.png) {
    if (const auto problem = app::pngPathProblem(*options.png)) {
      std::fprintf(stderr, "mossbank: --png: %s\n", problem->c_str());
      return 2;
    }
  }
  if (options.dataDir) {
    const plat::DataDirectoryCheck check = plat::AppStorage::checkDataDirectory(*options.dataDir);
    if (check.state != plat::DataDirectoryCheck::State::Writable) {
      std::fprintf(stderr, "mossbank: --data %s: %s\n", options.dataDir->c_str(), check.problem.c_str());
      // Only an unusable directory ends the program; any other state short of writable lets the
      // game run with a warning.
      if (check.state == plat::DataDirectoryCheck::State::Unusable) return 2;
      std::fputs("mossbank: progress and the picture cache will not be saved\n", stderr);
    }
  }

  try {
    // What runGame built is already destroyed when a handler below prints. The bad_alloc handler
    // must stand before the one for std::exception, its base, or it would never be reached.
    return runGame(options);
  } catch (const core::FatalFault& e) {
    std::fprintf(stderr, "mossbank: fatal: %s\n", e.what());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "mossbank: fatal: out of memory\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mossbank: %s\n", e.what());
  }
  return 1;
}

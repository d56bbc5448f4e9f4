#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "Options.h"
#include "autoplay/AutoPlayer.h"
#include "core/AppStorage.h"
#include "core/Application.h"
#include "core/Faults.h"
#include "core/Loop.h"
#include "core/Window.h"
#include "display/Engine.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SoundLoopInstance.h"
#include "media/MixerSoundBackend.h"
#include "media/SoundLibrary.h"
#include "tween/Juggler.h"
#include "vector/Stage.h"

namespace {

// The packaged sounds on the audio device; none (silence) when no device opens.
std::shared_ptr<media::SoundLibrary> openSounds() {
  std::string error;
  auto backend = media::MixerSoundBackend::open(16, error);
  if (!backend) {
    std::fprintf(stderr, "mossbank: no sound: %s\n", error.c_str());
    return nullptr;
  }
  return std::make_shared<media::SoundLibrary>(core::AppStorage::instance().assetsDirectory() / "sounds",
                                               std::move(backend));
}

// Makes the platform for this device, puts the entry object on the classic
// stage and runs the loop until the game exits or the frames are done.
int runGame(const app::Options& options) {
  core::Application& application = core::Application::instance();
  if (options.arch) application.overrideCpuArchitecture(*options.arch);

  // A fixed step runs the game on a clock of its own frames, deterministic and unpaced.
  core::Loop loop(options.fixedStep ? std::shared_ptr<core::Clock>(std::make_shared<core::VirtualClock>())
                                    : std::make_shared<core::SystemClock>());
  loop.setFixedStep(options.fixedStep);
  tween::Juggler juggler(loop);
  game::SoundLoopInstance::setLibrary(openSounds());

  // A pretended device gets a window of its size; else the window is the full screen.
  core::Window::Options windowOptions;
  if (options.device) {
    windowOptions.width = options.device->first;
    windowOptions.height = options.device->second;
  } else {
    windowOptions.fullscreenDesktop = true;
  }
  core::Window window(windowOptions);
  const core::Point windowSize = window.sizeInPixels();
  const core::Point fullScreen = options.device ? core::Point{static_cast<double>(options.device->first),
                                                              static_cast<double>(options.device->second)}
                                                : core::Window::desktopSize();

  // The entry sets the GPU tree's real viewport and stage before starting it.
  gpu::Engine engine(window, loop, {0, 0, windowSize.x, windowSize.y}, windowSize.x, windowSize.y);
  engine.setClearColor(0x7EC8E3);

  const auto classicStage =
      std::make_shared<vec::Stage>(static_cast<int>(windowSize.x), static_cast<int>(windowSize.y));
  classicStage->setFullScreenSize(static_cast<int>(fullScreen.x), static_cast<int>(fullScreen.y));

  // Both displays see the pointer: the classic one as the mouse, the GPU tree as touches.
  window.pointer.add([&](const core::PointerEvent& e) {
    classicStage->feedPointer(e);
    engine.feedPointer(e);
  });
  application.activated.add([&] { classicStage->activate.dispatch(); });
  application.deactivated.add([&] { classicStage->deactivate.dispatch(); });
  application.keyDown.add([&](core::KeyEvent& e) { classicStage->keyDown.dispatch(e.code); });
  application.keyUp.add([&](core::KeyEvent& e) { classicStage->keyUp.dispatch(e.code); });

  loop.addHook(core::Phase::Input, [&] { window.pumpEvents(); });
  // After the per-frame event, before the GPU tree draws: the classic display above it.
  loop.addHook(core::Phase::Frame, [&] {
    if (classicStage->render())
      for (const core::Rect& area : classicStage->redrawn()) engine.updateOverlay(classicStage->surface(), area);
  });
  engine.setOverlay(true);

  std::unique_ptr<autoplay::AutoPlayer> player;
  if (options.autoplay) player = std::make_unique<autoplay::AutoPlayer>(loop, window, engine, *classicStage);

  classicStage->addChild(std::make_shared<game::MainProject>(engine));
  loop.run(options.frames);

  int status = 0;
  if (player) {
    if (player->finished()) {
      std::printf("mossbank: autoplay reached the end: %u levels won, %u lost\n", player->levelsWon(),
                  player->levelsLost());
    } else {
      std::fprintf(stderr, "mossbank: autoplay stopped short: %s\n",
                   player->failure().empty() ? "the run ended first" : player->failure().c_str());
      status = 3;
    }
  }
  if (options.png) {
    std::string error;
    if (!engine.writeFramePng(*options.png, &error)) {
      std::fprintf(stderr, "mossbank: %s\n", error.c_str());
      status = 1;
    }
  }
  classicStage->removeChildren();
  game::MainProject::splashScreen = nullptr;
  game::MainProject::gpuEngine = nullptr;
  game::AssetsManager::renderer = nullptr;
  game::AssetsManager::realStage = nullptr;
  game::SoundLoopInstance::setLibrary(nullptr);
  application.reset();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "mossbank: %s\n%s", e.what(), app::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  if (options.dataDir) core::AppStorage::instance().setDataDirectory(*options.dataDir);

  try {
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

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "Options.h"
#include "core/AppStorage.h"
#include "core/Application.h"
#include "core/Loop.h"
#include "core/Window.h"
#include "display/Engine.h"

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

  core::Loop loop;
  core::Window::Options windowOptions;
  if (options.device) {
    windowOptions.width = options.device->first;
    windowOptions.height = options.device->second;
  }
  core::Window window(windowOptions);

  // The game's stage metrics: one logical unit covers 2 x 2 device pixels,
  // the fraction dropped, so an odd device side leaves its last pixel out.
  const core::Point device = window.sizeInPixels();
  const double stageWidth = std::floor(device.x / 2), stageHeight = std::floor(device.y / 2);
  std::unique_ptr<gpu::Engine> engine;
  try {
    engine = std::make_unique<gpu::Engine>(window, loop, core::Rect{0, 0, 2 * stageWidth, 2 * stageHeight},
                                           stageWidth, stageHeight);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "mossbank: %s\n", e.what());
    return 1;
  }
  engine->setClearColor(0x7EC8E3);
  window.pointer.add([&](const core::PointerEvent& e) { engine->feedPointer(e); });

  loop.addHook(core::Phase::Input, [&] { window.pumpEvents(); });
  loop.run(options.frames);

  return 0;
}

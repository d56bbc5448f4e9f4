#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "core/Application.h"
#include "core/Loop.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "platform/AppStorage.h"
#include "platform/KeyValueStore.h"
#include "platform/Window.h"
#include "vector/Library.h"
#include "vector/Shape.h"

// A named solid rectangle, the simplest item to pack.
inline vec::ShapePtr box(const std::string& name, double width, double height, uint32_t rgb = 0x3366CC) {
  auto shape = std::make_shared<vec::Shape>();
  shape->setName(name);
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRect(0, 0, width, height);
  shape->graphics().endFill();
  return shape;
}

// stem followed by the number (written so as not to trip GCC 12's -Wrestrict on "x" + std::string).
inline std::string numbered(const std::string& stem, long number) {
  std::string name = stem;
  name += std::to_string(number);
  return name;
}

// A hidden window with a renderer and a loop on a virtual clock: what the
// pipeline uploads to and completes its loads on.
struct GpuLoop {
  GpuLoop()
      : loop(std::make_shared<core::VirtualClock>()),
        window(plat::Window::Options{"assets test", 64, 64, false}),
        renderer(window.sdlWindow()) {
  }

  // Turns the loop until the condition holds; false when it never does
  // within a minute of real time, so a hang fails the test instead of
  // stalling it while a loaded or sanitized machine still gets its builds done.
  bool runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      loop.advanceFrames(1, 16);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return condition();
  }

  core::Loop loop;
  plat::Window window;
  gpu::Renderer renderer;
  game::GameStatics statics{{.renderer = &renderer}};
};

// One start of the game's asset pipeline on a data directory and a store
// directory that outlive it, the way a device keeps them between runs.
struct PipelineStart {
  PipelineStart(const std::filesystem::path& dataDir, const std::filesystem::path& storeDir,
                const std::filesystem::path& artDir, double stageWidth, double stageHeight)
      : statics({.stage = core::Point{stageWidth, stageHeight},
                 .fitInRatio = std::numeric_limits<double>::quiet_NaN(),
                 .mainMenuRatio = std::numeric_limits<double>::quiet_NaN(),
                 .isNewVersion = false}),
        storage(dataDir, MOSSBANK_SOURCE_ASSETS),
        store(storeDir, "mossbank"),
        saveLoad(store),
        device(core::Application::instance(), storage),
        art(artDir, std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts"),
        assets(game::AssetsManager::Services{saveLoad, device, storage, art}) {
    saveLoad.versionCheck();
  }
  // What this start read ahead and left posts to the test's loop: it ends with the start, as with a run.
  ~PipelineStart() { assets.dropReadAhead(); }

  // Start-up steps 1, 2, 3, 5 and 6; true when the background texture arrived.
  bool runStartSteps(GpuLoop& gpu) {
    assets.generateBackground();
    assets.saveBackground();
    assets.generateBackgroundTexture([this](gpu::TexturePtr texture) { background = std::move(texture); });
    const bool arrived = gpu.runUntil([this] { return background != nullptr; });
    return arrived && runSetStep(gpu, &game::AssetsManager::generateMainMenu).empty() &&
           runSetStep(gpu, &game::AssetsManager::generatePlayView).empty();
  }

  // Runs an atlas set's step to its end; why the set could not be built, empty when it could.
  std::string runSetStep(GpuLoop& gpu, void (game::AssetsManager::*step)(game::AssetsManager::SetDone)) {
    std::optional<std::string> result;
    (assets.*step)([&result](const std::string& error) { result = error; });
    if (!gpu.runUntil([&result] { return result.has_value(); })) return "the step never completed";
    return *result;
  }

  // Loads a cached set; true when done was called.
  bool load(GpuLoop& gpu, const std::string& prefix) {
    bool done = false;
    assets.generateViewTexture(prefix, [&done] { done = true; });
    return gpu.runUntil([&done] { return done; });
  }

  game::GameStatics statics;
  plat::AppStorage storage;
  plat::KeyValueStore store;
  game::SaveLoadData saveLoad;
  game::MobileUtils device;
  vec::Library art;
  game::AssetsManager assets;
  gpu::TexturePtr background;
};

// Changes whenever a file is replaced, since every write renames a new file over the old.
inline ino_t inodeOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

inline const std::filesystem::path kFixtureArt = std::filesystem::path(MOSSBANK_TEST_FIXTURES) / "assets";
inline const std::filesystem::path kRealArt = std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "art";

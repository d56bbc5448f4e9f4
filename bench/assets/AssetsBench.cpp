// The asset pipeline on the packaged art: a cold build (background, main-menu
// set, play-view set: parse, rasterise, encode, write) and loading each
// cached set, on the logical stages of 2048 x 1536 and 2732 x 2048 devices.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Application.h"
#include "core/Loop.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "platform/AppStorage.h"
#include "platform/KeyValueStore.h"
#include "platform/Window.h"
#include "vector/Library.h"

namespace {

const std::filesystem::path kAssets = MOSSBANK_SOURCE_ASSETS;

// One device's app data, store and GPU, kept for the whole run of a benchmark.
struct Device {
  // Members are built in the order they are declared, and later ones use earlier ones: the
  // renderer needs the window, saveLoad needs the store. The comma expression makes the store's
  // directory before the store opens on it. The process id keeps parallel runs apart, but two
  // Devices in one process share a root, so one must be gone before the next is made.
  Device(double stageWidth, double stageHeight)
      : root(std::filesystem::temp_directory_path() / ("mossbank-assets-bench-" + std::to_string(::getpid()))),
        loop(std::make_shared<core::VirtualClock>()),
        window(plat::Window::Options{"assets bench", 64, 64, false}),
        renderer(window.sdlWindow()),
        storage(root / "data", kAssets),
        store((std::filesystem::create_directories(root / "store"), root / "store"), "mossbank"),
        saveLoad(store),
        device(core::Application::instance(), storage),
        statics({.stage = core::Point{stageWidth, stageHeight}, .renderer = &renderer}) {}
  // The error_code overload does not throw, so a failed clean-up cannot end the run from inside a
  // destructor.
  ~Device() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  // A start that finds no cache: everything is built and written.
  void coldBuild() {
    // Both are local, so every call begins with a new library and manager.
    vec::Library art(kAssets / "art", kAssets / "fonts");
    game::AssetsManager assets({saveLoad, device, storage, art});
    // The flag stays up through the background and both sets, and comes down only when all are
    // built.
    statics.setNewVersion(true);
    assets.generateBackground();
    assets.saveBackground();
    for (auto step : {&game::AssetsManager::generateMainMenu, &game::AssetsManager::generatePlayView}) {
      // Three states: no value while the step runs, an empty string when it succeeds, a message
      // when it fails. The callback fills it from inside the loop's turns, so the loop must be
      // advanced until it does.
      std::optional<std::string> built;
      (assets.*step)([&built](const std::string& error) { built = error; });
      while (!built) loop.advanceFrames(1, 16);
      if (!built->empty()) throw std::runtime_error(*built);
    }
    statics.setNewVersion(false);
  }

  // The names must be those of the prefix's own set. Deleting the atlases at the end lets the next
  // pass load them again, and the deletion counts in the measured time.
  void load(game::AssetsManager& assets, const std::string& prefix,
            const std::vector<std::string>& names) {
    bool done = false;
    assets.generateViewTexture(prefix, [&done] { done = true; });
    while (!done) loop.advanceFrames(1, 16);
    assets.deleteAtlasesByTextureNames(names);
  }

  // Declaration order matters here: statics holds the renderer's address, and being last it is
  // destroyed first.
  std::filesystem::path root;
  core::Loop loop;
  plat::Window window;
  gpu::Renderer renderer;
  plat::AppStorage storage;
  plat::KeyValueStore store;
  game::SaveLoadData saveLoad;
  game::MobileUtils device;
  game::GameStatics statics;
};

// The device is set up outside the timed loop; each pass builds again into the same directories.
void ColdBuild(benchmark::State& state) {
  Device device(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
  for (auto _ : state) device.coldBuild();
  state.SetLabel("stage " + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

// An untimed cold build fills the cache first, so the loop measures loading alone. One manager
// serves all passes.
void LoadCachedSet(benchmark::State& state, const std::string& prefix) {
  Device device(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
  device.coldBuild();
  vec::Library art(kAssets / "art", kAssets / "fonts");
  game::AssetsManager assets({device.saveLoad, device.device, device.storage, art});
  // Any prefix but "main_menu" gets the play-view names.
  const auto& names = prefix == "main_menu" ? game::AssetsManager::mainMenuTextureNames()
                                            : game::AssetsManager::playViewTextureNames();
  for (auto _ : state) device.load(assets, prefix, names);
  state.SetLabel(std::to_string(device.saveLoad.getCanvases(prefix)) + " pages, stage " +
                 std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void LoadMainMenuSet(benchmark::State& state) { LoadCachedSet(state, "main_menu"); }
void LoadPlayViewSet(benchmark::State& state) { LoadCachedSet(state, "play_view"); }

// Logical stages: half the device in each direction.
BENCHMARK(ColdBuild)->Args({1024, 768})->Args({1366, 1024})->Unit(benchmark::kMillisecond)->Iterations(3);
// With no fixed count, the library chooses how many passes to run, unlike the cold build's 3.
BENCHMARK(LoadMainMenuSet)->Args({1024, 768})->Args({1366, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPlayViewSet)->Args({1024, 768})->Args({1366, 1024})->Unit(benchmark::kMillisecond);

}  // namespace

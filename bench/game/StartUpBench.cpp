#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "game/MossbankGame.h"
#include "game/host/GameHost.h"
#include "game/views/main_menu/MainMenuView.h"
#include "media/FileBytes.h"
#include "media/ImageFile.h"

namespace {

bool menuActive() {
  auto* game = game::MossbankGame::lastInstance;
  return game && game->mainMenu && game->mainMenu->lastAction == "Activate";
}

// A picture cache built by one cold start, shared by the warm starts.
const std::filesystem::path& warmCache() {
  static const std::filesystem::path dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "mossbank-startup-bench";
    std::filesystem::remove_all(d);
    game::GameHost host({.dataDir = d, .assetsDir = MOSSBANK_SOURCE_ASSETS});
    host.launch();
    host.framesUntil([] { return menuActive(); }, 20000);
    return d;
  }();
  return dir;
}

// From the launch to an active main menu on a valid cache, the frames unpaced
// (the virtual clock still lets the entry wait its 200 ms before the GPU tree).
void BM_WarmStartToActiveMenu(benchmark::State& state) {
  const auto& cache = warmCache();
  for (auto _ : state) {
    game::GameHost host({.dataDir = cache, .assetsDir = MOSSBANK_SOURCE_ASSETS});
    host.launch();
    int frames = 0;
    while (!menuActive() && frames++ < 100000) host.frames(1);
    state.counters["frames"] = frames;
  }
}
BENCHMARK(BM_WarmStartToActiveMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Reading and decoding the cached files that start reads: the background
// and the main-menu pages with their descriptions.
void BM_DecodeCachedFilesOfTheMenu(benchmark::State& state) {
  const auto& cache = warmCache();
  std::vector<std::filesystem::path> pictures{cache / "background.png"}, descriptions;
  for (int page = 1; std::filesystem::exists(cache / ("main_menu" + std::to_string(page) + ".png")); ++page) {
    pictures.push_back(cache / ("main_menu" + std::to_string(page) + ".png"));
    descriptions.push_back(cache / ("main_menu" + std::to_string(page) + ".xml"));
  }
  for (auto _ : state) {
    for (const auto& file : pictures) benchmark::DoNotOptimize(media::loadImageFile(file));
    for (const auto& file : descriptions) {
      std::string error;
      const auto bytes = media::readFileBytes(file, error);
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_buffer(bytes->data(), bytes->size()));
    }
  }
  state.counters["files"] = double(pictures.size() + descriptions.size());
}
BENCHMARK(BM_DecodeCachedFilesOfTheMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

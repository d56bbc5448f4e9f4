#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/MossbankGame.h"
#include "game/host/GameHost.h"
#include "game/views/main_menu/MainMenuView.h"
#include "media/FileBytes.h"
#include "media/ImageFile.h"
#include "media/WorkerQueue.h"

namespace {

bool menuActive() {
  auto* game = game::MossbankGame::lastInstance;
  return game && game->mainMenu && game->mainMenu->lastAction == "Activate";
}

// One frame on the host's 60 Hz clock. While files load or sets are drawn
// on other threads it lasts a frame of real time too, as a fixed-step run's
// does: unpaced frames would otherwise run the start-up's step timeouts out
// before the work they wait for could be done.
void frame(game::GameHost& host) {
  const auto start = std::chrono::steady_clock::now();
  host.frames(1);
  if (media::WorkerQueue::anyWorking()) std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
}

game::GameHost::Options options(const std::filesystem::path& dataDir, int width, int height) {
  return {.deviceWidth = width, .deviceHeight = height, .dataDir = dataDir, .assetsDir = MOSSBANK_SOURCE_ASSETS};
}

// A picture cache built by one cold start per device size, shared by the warm starts.
const std::filesystem::path& warmCache(int width, int height) {
  static std::map<std::pair<int, int>, std::filesystem::path> dirs;
  auto [it, fresh] = dirs.try_emplace({width, height});
  if (fresh) {
    it->second = std::filesystem::temp_directory_path() /
                 ("mossbank-startup-bench-" + std::to_string(width) + "x" + std::to_string(height));
    std::filesystem::remove_all(it->second);
    game::GameHost host(options(it->second, width, height));
    host.launch();
    for (int frames = 0; !menuActive() && frames < 20000; ++frames) frame(host);
  }
  return it->second;
}

// From the launch to an active main menu on a valid cache, the frames unpaced
// but while other threads work (the host's clock advances a 60 Hz frame
// each, so the entry's 200 ms wait is 12 frames).
void BM_WarmStartToActiveMenu(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const auto& cache = warmCache(width, height);
  for (auto _ : state) {
    game::GameHost host(options(cache, width, height));
    host.launch();
    int frames = 0;
    while (!menuActive() && frames++ < 100000) frame(host);
    state.counters["frames"] = frames;
  }
}
BENCHMARK(BM_WarmStartToActiveMenu)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Reading and decoding, one after another on one thread, every file a warm
// start decodes: the two bitmap fonts, the background and the main-menu
// pages with their descriptions.
void BM_DecodeFilesOfAWarmStart(benchmark::State& state) {
  const auto& cache = warmCache(int(state.range(0)), int(state.range(1)));
  const std::filesystem::path fonts = std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts";
  std::vector<std::filesystem::path> pictures{fonts / "allgemeineBitmap.png", fonts / "myriadpro.png",
                                              cache / "background.png"};
  std::vector<std::filesystem::path> descriptions{fonts / "AllgemeineXml.xml", fonts / "myriadpro.xml"};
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
BENCHMARK(BM_DecodeFilesOfAWarmStart)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Cost of durable writes: the key-value store (one commit per write or per
// batch) and the atomic file replace, on the machine's temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AppStorage.h"
#include "platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

struct ScratchDir {
  fs::path path;
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "mossbank-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// About what the atlas bookkeeping stores in one go.
void BM_StoreSetManyHundredKeys(benchmark::State& state) {
  ScratchDir dir;
  plat::KeyValueStore store(dir.path, "mossbank");
  std::vector<std::pair<std::string, plat::StoreValue>> entries;
  for (int i = 0; i < 100; ++i) entries.emplace_back("main_menu_texture_" + std::to_string(i), int64_t{i % 5 + 1});
  int64_t round = 0;
  for (auto _ : state) {
    entries.front().second = ++round;
    benchmark::DoNotOptimize(store.setMany(entries));
    store.flush();
  }
}
BENCHMARK(BM_StoreSetManyHundredKeys)->Unit(benchmark::kMillisecond);

void BM_StoreSetOne(benchmark::State& state) {
  ScratchDir dir;
  plat::KeyValueStore store(dir.path, "mossbank");
  int64_t level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.set("unlocked", ++level));
}
BENCHMARK(BM_StoreSetOne)->Unit(benchmark::kMillisecond);

void BM_StoreGet(benchmark::State& state) {
  ScratchDir dir;
  plat::KeyValueStore store(dir.path, "mossbank");
  store.set("mainMenuRatio", 0.3515625);
  for (auto _ : state) benchmark::DoNotOptimize(store.get("mainMenuRatio"));
}
BENCHMARK(BM_StoreGet)->Unit(benchmark::kMicrosecond);

// An atlas page of a few megabytes, replaced atomically.
void BM_AtomicWrite(benchmark::State& state) {
  ScratchDir dir;
  plat::AppStorage storage(dir.path, dir.path);
  const std::vector<uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x5A);
  for (auto _ : state) benchmark::DoNotOptimize(storage.write("main_menu1.png", bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AtomicWrite)->Arg(64 << 10)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

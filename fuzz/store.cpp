// The store file as found on disk at start (damaged, hand-edited, another
// program's): opened, read as the start-up reads it, then written once, as
// the first unlocked level would be.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzDir.h"
#include "game/utils/SaveLoadData.h"
#include "platform/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::filesystem::path dir = fuzzDirectory() / "store";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  writeFile(dir / "mossbank.db", data, size);

  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData saved(store);
  saved.versionCheck();
  for (const char* prefix : {"main_menu", "play_view", "background"}) {
    saved.getCanvases(prefix);
    for (const std::string& name : saved.getTextiresByPrefix(prefix)) saved.getTextureCanvas(prefix, name);
  }
  saved.getProperty("mainMenuRatio");
  const uint32_t level = saved.unlockedLevel();
  saved.unlockLevel(level < 50 ? level + 1 : level);
  return 0;
}

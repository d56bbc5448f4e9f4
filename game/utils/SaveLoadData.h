#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace game {

// The game's persistent state in the key-value store "mossbank": the version
// seen at the last start, the highest unlocked level, and the bookkeeping of
// the atlas file cache. It keeps no copy: every call reads or writes the
// store, and every write is durable before the call returns.
class SaveLoadData {
 public:
  // Set by versionCheck when the stored version differs from this build's.
  static inline bool IS_NEW_VERSION = false;

  static SaveLoadData& getInstance();

  explicit SaveLoadData(plat::KeyValueStore& store) : store_(store) {}

  void versionCheck();

  // Records, for each page numbered from 1, the page of every texture on it
  // (prefix + name), then the page count under the prefix itself, in one write.
  void associateTextures(const std::string& prefix, const std::vector<std::vector<std::string>>& pageTextureNames);
  // Every texture name ever recorded under the prefix, in no particular order.
  std::vector<std::string> getTextiresByPrefix(const std::string& prefix) const;
  uint32_t getCanvases(const std::string& prefix) const;
  uint32_t getTextureCanvas(const std::string& prefix, const std::string& textureName) const;

  void saveProperty(const std::string& key, const plat::StoreValue& value);
  std::optional<plat::StoreValue> getProperty(const std::string& key) const;

  // Raises the stored unlocked level; it never goes down.
  void unlockLevel(uint32_t level);
  uint32_t unlockedLevel() const;

 private:
  uint32_t wholeNumber(const std::string& key, uint32_t absent) const;

  plat::KeyValueStore& store_;
};

}  // namespace game

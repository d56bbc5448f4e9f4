/*
 * Reads and writes level progress, the seen version and texture page numbers in one flat key
 * space. Texture entries are keyed by prefix plus name and the page count by the bare prefix, so
 * key length tells them apart. Whole numbers are written as int64_t and read back through one
 * range-checking helper.
 */
#include "game/utils/SaveLoadData.h"

#include <cmath>
#include <limits>

#include "game/utils/Versions.h"

namespace game {

SaveLoadData& SaveLoadData::getInstance() {
  static SaveLoadData instance(plat::KeyValueStore::local());
  return instance;
}

void SaveLoadData::versionCheck() {
  const auto stored = store_.get("versionCheck");
  // A missing entry, or one that is not text, counts as a different version, so a first start sets
  // the flag too.
  const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
  if (text && *text == Versions::VERSION) return;
  IS_NEW_VERSION = true;
  store_.set("versionCheck", std::string(Versions::VERSION));
}

void SaveLoadData::associateTextures(const std::string& prefix,
                                     const std::vector<std::vector<std::string>>& pageTextureNames) {
  // With prefix "p" and pages {a, b} and {c}, this writes pa=1, pb=1, pc=2 and p=2. Pages start at
  // 1 so that 0 can mean "not recorded" in getTextureCanvas. Names from earlier calls are not
  // removed.
  std::vector<std::pair<std::string, plat::StoreValue>> entries;
  for (std::size_t page = 0; page < pageTextureNames.size(); ++page)
    for (const std::string& name : pageTextureNames[page])
      entries.emplace_back(prefix + name, static_cast<int64_t>(page + 1));
  entries.emplace_back(prefix, static_cast<int64_t>(pageTextureNames.size()));
  store_.setMany(entries);
}

std::vector<std::string> SaveLoadData::getTextiresByPrefix(const std::string& prefix) const {
  std::vector<std::string> names;
  for (const std::string& key : store_.keysWithPrefix(prefix))
    if (key.size() > prefix.size()) names.push_back(key.substr(prefix.size()));
  return names;
}

// A stored number that is no uint32_t (negative, too large, fractional: a
// damaged or hand-edited store) reads as absent rather than wrapping.
uint32_t SaveLoadData::wholeNumber(const std::string& key, uint32_t absent) const {
  constexpr auto largest = std::numeric_limits<uint32_t>::max();
  const auto value = store_.get(key);
  if (!value) return absent;
  if (const auto* whole = std::get_if<int64_t>(&*value))
    return *whole >= 0 && *whole <= largest ? static_cast<uint32_t>(*whole) : absent;
  // A double is accepted when it is whole: 3.0 reads as 3, 2.5 as absent. NaN fails the
  // comparisons and is absent as well.
  if (const auto* real = std::get_if<double>(&*value))
    return *real >= 0 && *real <= largest && std::trunc(*real) == *real ? static_cast<uint32_t>(*real) : absent;
  return absent;
}

uint32_t SaveLoadData::getCanvases(const std::string& prefix) const { return wholeNumber(prefix, 0); }

uint32_t SaveLoadData::getTextureCanvas(const std::string& prefix, const std::string& textureName) const {
  return wholeNumber(prefix + textureName, 0);
}

void SaveLoadData::saveProperty(const std::string& key, const plat::StoreValue& value) { store_.set(key, value); }

std::optional<plat::StoreValue> SaveLoadData::getProperty(const std::string& key) const { return store_.get(key); }

void SaveLoadData::unlockLevel(uint32_t level) {
  // An empty store reads as level 1, so unlocking level 1 there writes nothing.
  if (unlockedLevel() >= level) return;
  store_.set("unlocked", static_cast<int64_t>(level));
}

uint32_t SaveLoadData::unlockedLevel() const { return wholeNumber("unlocked", 1); }

}  // namespace game

/*
 * Checks how the version mark, the unlocked level and the texture bookkeeping are kept in a
 * key-value store. Tests open a store in a scratch directory and wrap it in a SaveLoadData; some
 * then look at the raw store, others put raw values in and read them through the wrapper. Two
 * tests close the store and open it again under the same name to see what outlives it. The
 * new-version flag belongs to the game statics and not to the store, so it needs a reset between
 * two starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "TempDir.h"
#include "game/utils/SaveLoadData.h"
#include "game/utils/Versions.h"
#include "game/host/GameHost.h"

namespace {

namespace fs = std::filesystem;

class SaveLoadDataTest : public ::testing::Test {
 protected:
  const TempDir scratch;
  // Refers into scratch, which therefore has to be declared first.
  const fs::path& dir = scratch.path();
  game::GameStatics statics{{.isNewVersion = false}};
};

TEST_F(SaveLoadDataTest, FirstStartStoresTheVersionAndTheSecondWritesNothing) {
  {
    // The inner block ends the first start: the store is closed before the same directory and name
    // are opened again.
    plat::KeyValueStore store(dir, "mossbank");
    game::SaveLoadData data(store);
    data.versionCheck();
    EXPECT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
    EXPECT_EQ(std::get<std::string>(*store.get("versionCheck")), game::Versions::VERSION);
  }
  // Clears the true left by the first start, which would otherwise still be seen after the second
  // check.
  statics.setNewVersion(false);
  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData data(store);
  data.versionCheck();
  EXPECT_FALSE(game::SaveLoadData::IS_NEW_VERSION);
}

TEST_F(SaveLoadDataTest, AnotherStoredVersionCountsAsNew) {
  plat::KeyValueStore store(dir, "mossbank");
  store.set("versionCheck", std::string("6.9"));
  game::SaveLoadData data(store);
  data.versionCheck();
  EXPECT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
  EXPECT_EQ(std::get<std::string>(*store.get("versionCheck")), game::Versions::VERSION);
}

TEST_F(SaveLoadDataTest, UnlockedLevelOnlyRises) {
  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData data(store);
  EXPECT_EQ(data.unlockedLevel(), 1u);
  struct Step {
    uint32_t unlock, expected;
  };
  // Covers a rise, a lower level, an equal one and a jump. Level 5 after 7 leaves 7 in place, so
  // replaying an early level takes nothing away.
  for (const Step& s : {Step{2, 2}, Step{7, 7}, Step{5, 7}, Step{7, 7}, Step{51, 51}, Step{3, 51}}) {
    data.unlockLevel(s.unlock);
    EXPECT_EQ(data.unlockedLevel(), s.expected) << "after unlockLevel(" << s.unlock << ")";
  }
  EXPECT_EQ(std::get<int64_t>(*store.get("unlocked")), 51);
}

// A stored value counts only if it is a whole number from 0 to 4294967295, whether held as an
// integer or as a double. Anything else gives the same answer as a missing key: 0 pages, level 1.
TEST_F(SaveLoadDataTest, StoredNumbersThatAreNoPageOrLevelReadAsAbsent) {
  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData data(store);
  struct Case {
    plat::StoreValue stored;
    uint32_t pages;  // getCanvases, absent: 0
    uint32_t level;  // unlockedLevel, absent: 1
  };
  const Case cases[] = {
      {int64_t{3}, 3, 3},
      {3.0, 3, 3},
      {int64_t{4294967295}, 4294967295u, 4294967295u},
      {int64_t{4294967298}, 0, 1},  // would wrap to 2
      {int64_t{-1}, 0, 1},
      {1e10, 0, 1},
      {-3.0, 0, 1},
      {2.5, 0, 1},
      {std::numeric_limits<double>::infinity(), 0, 1},
      {std::string("7"), 0, 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(store.setMany({{"play_view", c.stored}, {"unlocked", c.stored}}));
    EXPECT_EQ(data.getCanvases("play_view"), c.pages) << testing::PrintToString(c.stored);
    // The view and the texture name are joined to form the key, so "play" and "_view" read the
    // very entry that getCanvases reads as "play_view".
    EXPECT_EQ(data.getTextureCanvas("play", "_view"), c.pages) << testing::PrintToString(c.stored);
    EXPECT_EQ(data.unlockedLevel(), c.level) << testing::PrintToString(c.stored);
  }
}

TEST_F(SaveLoadDataTest, TextureBookkeepingRoundTripsAndOutlivesTheStore) {
  {
    plat::KeyValueStore store(dir, "mossbank");
    game::SaveLoadData data(store);
    EXPECT_EQ(data.getCanvases("play_view"), 0u);
    // Each inner list is one canvas, numbered from 1 in the order given; that leaves 0 free to
    // mean that the name is not known for this view.
    data.associateTextures("play_view", {{"ele1", "bubble"}, {"ray"}, {"pauseBG"}});
    data.associateTextures("main_menu", {{"ball"}});
    data.saveProperty("mainMenuRatio", 0.3515625);
  }
  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData data(store);
  EXPECT_EQ(data.getCanvases("play_view"), 3u);
  EXPECT_EQ(data.getTextureCanvas("play_view", "bubble"), 1u);
  EXPECT_EQ(data.getTextureCanvas("play_view", "ray"), 2u);
  EXPECT_EQ(data.getTextureCanvas("play_view", "pauseBG"), 3u);
  EXPECT_EQ(data.getTextureCanvas("play_view", "ball"), 0u);
  // 0.3515625 is 360 / 1024 and exact in binary, so plain equality is enough.
  EXPECT_EQ(std::get<double>(*data.getProperty("mainMenuRatio")), 0.3515625);

  // Sorted because the order of the names is not part of what is tested. The page count stored
  // under the bare prefix must not turn up among them.
  auto names = data.getTextiresByPrefix("play_view");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bubble", "ele1", "pauseBG", "ray"}));
}

TEST_F(SaveLoadDataTest, ARebuildKeepsNamesThatDisappeared) {
  plat::KeyValueStore store(dir, "mossbank");
  game::SaveLoadData data(store);
  data.associateTextures("main_menu", {{"old", "kept"}, {"other"}});
  // The second call replaces the page count and adds or overwrites names, but removes none.
  // "other" therefore still points to canvas 2 although the view now has one canvas.
  data.associateTextures("main_menu", {{"kept"}});
  EXPECT_EQ(data.getCanvases("main_menu"), 1u);
  EXPECT_EQ(data.getTextureCanvas("main_menu", "old"), 1u);
  EXPECT_EQ(data.getTextureCanvas("main_menu", "other"), 2u);
  EXPECT_EQ(data.getTextiresByPrefix("main_menu").size(), 3u);
}

}  // namespace

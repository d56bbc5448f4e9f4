// The packaged art through the whole pipeline: a first start builds and
// caches the background and both sets, a second start reuses them, and every
// name of both sets shows a texture with something drawn in it. The files of
// the last run stay in real-art-start/<stage>/ beside the test for a look.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "media/Png.h"

namespace {

using game::AssetsManager;

// Logical stages of a 2048 x 1536 and a 2732 x 2048 device.
class RealArtStart : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(RealArtStart, FirstStartBuildsAndCachesSecondStartReuses) {
  const auto [width, height] = GetParam();
  const std::filesystem::path root = std::filesystem::current_path() / "real-art-start" /
                                     (numbered(numbered("", static_cast<long>(width)) + "x", static_cast<long>(height)));
  std::filesystem::remove_all(root);
  GpuLoop gpu;
  auto first = std::make_unique<PipelineStart>(root / "data", root / "store", kRealArt, width, height);
  ASSERT_TRUE(first->runStartSteps(gpu));
  ASSERT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
  const uint32_t mainMenuPages = first->saveLoad.getCanvases("main_menu");
  const uint32_t playViewPages = first->saveLoad.getCanvases("play_view");
  ASSERT_GT(mainMenuPages, 0u);
  ASSERT_GT(playViewPages, 0u);
  std::map<std::string, ino_t> built;
  for (const auto& entry : std::filesystem::directory_iterator(root / "data"))
    built[entry.path().filename()] = inodeOf(entry.path());
  EXPECT_EQ(built.size(), 1 + 2 * (mainMenuPages + playViewPages));
  first.reset();

  auto second = std::make_unique<PipelineStart>(root / "data", root / "store", kRealArt, width, height);
  ASSERT_TRUE(second->runStartSteps(gpu));
  EXPECT_FALSE(game::SaveLoadData::IS_NEW_VERSION);
  for (const auto& [name, inode] : built) EXPECT_EQ(inodeOf(root / "data" / name), inode) << name << " was rebuilt";
  ASSERT_TRUE(second->load(gpu, "main_menu"));
  ASSERT_TRUE(second->load(gpu, "play_view"));

  // Every texture has a size and ink on its page.
  std::map<std::string, media::BitmapPtr> pages;
  for (const auto& [prefix, count] : {std::pair{"main_menu", mainMenuPages}, std::pair{"play_view", playViewPages}})
    for (uint32_t n = 1; n <= count; ++n)
      pages[prefix + std::to_string(n)] = media::decodePng(*second->storage.read(prefix + std::to_string(n) + ".png")).bitmap;
  for (const auto* names : {&AssetsManager::mainMenuTextureNames(), &AssetsManager::playViewTextureNames()}) {
    const std::string prefix = names == &AssetsManager::mainMenuTextureNames() ? "main_menu" : "play_view";
    for (const std::string& name : *names) {
      gpu::TexturePtr texture;
      ASSERT_NO_THROW(texture = second->assets.getTexture(name)) << name;
      ASSERT_NE(texture, nullptr) << name;
      const core::Rect region = texture->regionOnPage();
      EXPECT_GT(region.width, 1) << name;
      const auto& page = pages[prefix + std::to_string(second->saveLoad.getTextureCanvas(prefix, name))];
      ASSERT_NE(page, nullptr);
      uint64_t ink = 0;
      for (int y = static_cast<int>(region.y); y < static_cast<int>(region.bottom()); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.right()); ++x)
          ink += page->getPixel32(x, y) >> 24;
      EXPECT_GT(ink, 0u) << name << " is empty";
    }
  }
  // The back picture spans the stage.
  EXPECT_EQ(second->assets.getTexture("main_menu_back_mc")->width(), width);
}

INSTANTIATE_TEST_SUITE_P(Devices, RealArtStart,
                         ::testing::Values(std::pair{1024.0, 768.0}, std::pair{1366.0, 1024.0}));

}  // namespace

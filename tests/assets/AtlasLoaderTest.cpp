// Loading an atlas set's page files: every page arrives, in page order, but
// no loop turn uploads more than one of them.
#include <gtest/gtest.h>

#include <fstream>

#include "AssetsRig.h"
#include "TempDir.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "game/utils/AtlasLoader.h"
#include "media/Png.h"

namespace {

using game::AtlasLoader;

// Writes small PNG and XML page pairs into a temporary directory, loads them through AtlasLoader
// and counts the texture uploads made in each turn of the GPU loop. A test writes its pages first,
// then load() starts the request, turns the loop until the callback has come and returns what it
// saw as an Outcome. The highest count for a turn is kept in the fixture, not in the Outcome, so
// it carries over from one load() to the next within a test unless it is reset.
class AtlasLoaderTest : public ::testing::Test {
 protected:
  // Page n of the set "set": a square of side, one region named "region<n>".
  void writePage(int n, int side) {
    const auto png = media::encodePng(media::Bitmap(side, side, true, 0xFF336699));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a load can read it.
    std::ofstream(dirs.path() / numbered("set", n).append(".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The one region covers the whole page, so the page texture keeps the full side as its width;
    // a page whose regions use less gets a smaller texture.
    std::ofstream(dirs.path() / numbered("set", n).append(".xml"))
        << "<TextureAtlas><SubTexture name=\"" << numbered("region", n) << "\" x=\"0\" y=\"0\" width=\"" << side
        << "\" height=\"" << side << "\"/></TextureAtlas>";
  }

  struct Outcome {
    bool called = false;
    AtlasLoader::Atlases atlases;
    std::string prefix;
    // Set only when the callback runs the params it was handed, which shows that the last argument
    // of getAtlases reaches the callback.
    bool paramsCalled = false;
    // Counted from the start of the request, so it includes the uploads made inside getAtlases.
    uint64_t uploadsBeforeCallback = 0;
    uint64_t uploadsInsideGetAtlases = 0;
  };

  // Loads pageCount pages of "set", recording the most pages any one turn uploaded.
  Outcome load(uint32_t pageCount) {
    Outcome outcome;
    // The renderer's count runs on over several loads in one test, so each load measures against
    // its own start.
    const uint64_t startUploads = gpu.renderer.uploads();
    AtlasLoader::getAtlases(
        "set", pageCount, storage, gpu.renderer,
        [&](const AtlasLoader::Atlases& atlases, const std::string& prefix, AtlasLoader::Params params) {
          outcome.called = true;
          outcome.atlases = atlases;
          outcome.prefix = prefix;
          outcome.uploadsBeforeCallback = gpu.renderer.uploads() - startUploads;
          params();
        },
        [&outcome] { outcome.paramsCalled = true; });
    EXPECT_FALSE(outcome.called) << "called back inside getAtlases";
    outcome.uploadsInsideGetAtlases = gpu.renderer.uploads() - startUploads;
    // Taken after getAtlases has returned: uploads made inside it go to uploadsInsideGetAtlases
    // and do not count towards mostUploadsInATurn.
    uint64_t uploads = gpu.renderer.uploads();
    EXPECT_TRUE(gpu.runUntil([&] {
      // The difference is taken before the result is returned, so the turn that brings the
      // callback is counted too.
      mostUploadsInATurn = std::max(mostUploadsInATurn, gpu.renderer.uploads() - uploads);
      uploads = gpu.renderer.uploads();
      return outcome.called;
    }));
    return outcome;
  }

  TempDir dirs;
  GpuLoop gpu;
  plat::AppStorage storage{dirs.path(), MOSSBANK_SOURCE_ASSETS};
  uint64_t mostUploadsInATurn = 0;
};

TEST_F(AtlasLoaderTest, EveryPageArrivesInOrderOneUploadATurn) {
  // The sides all differ, so a page in the wrong slot shows as a wrong width.
  const int sides[] = {64, 8, 32, 16};
  for (int n = 1; n <= 4; ++n) writePage(n, sides[n - 1]);
  const Outcome outcome = load(4);
  EXPECT_EQ(outcome.prefix, "set");
  EXPECT_TRUE(outcome.paramsCalled);
  EXPECT_EQ(outcome.uploadsBeforeCallback, 4u);
  EXPECT_EQ(mostUploadsInATurn, 1u);
  ASSERT_EQ(outcome.atlases.size(), 4u);
  for (int n = 1; n <= 4; ++n) {
    const auto& atlas = outcome.atlases[n - 1];
    ASSERT_NE(atlas, nullptr) << n;
    EXPECT_EQ(atlas->page()->width(), sides[n - 1]) << n;
    EXPECT_NE(atlas->texture(numbered("region", n)), nullptr) << n;
  }
}

TEST_F(AtlasLoaderTest, AFirstPageReadAheadGoesUpInTheTurnItIsAskedForAndTheRestOneATurn) {
  for (int n = 1; n <= 3; ++n) writePage(n, 16);
  for (uint32_t pageCount = 1; pageCount <= 3; ++pageCount) {
    AtlasLoader::readAhead("set", pageCount, storage);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // The predicate is only a timer, so the result is not needed; the loop keeps turning while the
    // pages are read.
    gpu.runUntil([end] { return std::chrono::steady_clock::now() >= end; });  // ample for the decodes
    // Clears what the previous page count left behind.
    mostUploadsInATurn = 0;
    const Outcome outcome = load(pageCount);
    EXPECT_EQ(outcome.uploadsInsideGetAtlases, 1u) << pageCount;
    // With three pages, one upload falls inside getAtlases and two in later turns. With one page
    // nothing is left for the turns, so the most in a turn is 0, hence the check for at most 1
    // below.
    EXPECT_EQ(outcome.uploadsBeforeCallback, pageCount) << pageCount;
    EXPECT_LE(mostUploadsInATurn, 1u) << pageCount;
    ASSERT_EQ(outcome.atlases.size(), pageCount);
    for (const auto& atlas : outcome.atlases) EXPECT_NE(atlas, nullptr) << pageCount;
  }
  // The read-ahead is used up by the load that follows it: the same pages asked for again start
  // from nothing.
  EXPECT_EQ(load(3).uploadsInsideGetAtlases, 0u) << "a page not read ahead is not waited for";
}

TEST_F(AtlasLoaderTest, APageTextureHoldsOnlyThePartItsRegionsUseAndKeepsItAfterALostContext) {
  // Two regions reaching 41 x 23 of a 64 x 64 page; the texel just past
  // them stays for filtering, the rest of the page is left out.
  media::Bitmap page(64, 64, true, 0);
  page.fillRect({0, 0, 30, 23}, 0xFF112233);
  page.fillRect({30, 5, 11, 10}, 0x80445566);
  // Lies outside both regions, in the last column and row that the texture keeps.
  page.setPixel32(41, 23, 0xFF778899);
  const auto png = media::encodePng(page);
  std::ofstream(dirs.path() / "set1.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Region b ends at 30 + 10.5 = 40.5, which rounds up to 41; one texel more gives the width of 42
  // expected below. Downwards, 23 + 1 gives 24.
  std::ofstream(dirs.path() / "set1.xml")
      << "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"30\" height=\"23\"/>"
         "<SubTexture name=\"b\" x=\"30\" y=\"5\" width=\"10.5\" height=\"10\"/></TextureAtlas>";
  const Outcome outcome = load(1);
  ASSERT_EQ(outcome.atlases.size(), 1u);
  ASSERT_NE(outcome.atlases[0], nullptr);
  const gpu::TexturePtr a = outcome.atlases[0]->texture("a");
  const gpu::TexturePtr b = outcome.atlases[0]->texture("b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Both regions drawn where they lie on the page, over black.
  gpu::Stage stage(64, 64);
  stage.addChild(std::make_shared<gpu::Image>(a));
  auto imageB = std::make_shared<gpu::Image>(b);
  // Placed at its own page position, so that screen and page coordinates agree in the pixel
  // checks.
  imageB->setX(30);
  imageB->setY(5);
  stage.addChild(imageB);
  gpu.renderer.setClearColor(0x000000);
  // The second round repeats every check on the same regions after the context loss at the end of
  // the first.
  for (int round = 0; round < 2; ++round) {
    const auto& texture = *b->page();
    EXPECT_EQ(texture.width(), 42) << round;
    EXPECT_EQ(texture.height(), 24) << round;
    EXPECT_EQ(b->regionOnPage(), (core::Rect{30, 5, 10.5, 10})) << round;
    EXPECT_TRUE(texture.opaqueOver(0, 0, 30, 23)) << round;
    // The last two numbers are the far edges, 30 + 11 and 5 + 10. The texels there have alpha
    // 0x80, so the area is not opaque.
    EXPECT_FALSE(texture.opaqueOver(30, 5, 41, 15)) << round;
    // The texels come from the page's own rows, each at its place.
    gpu.renderer.renderFrame(stage);
    const media::Bitmap shown = gpu.renderer.readPixels();
    for (const auto& [x, y] : {std::pair{2, 2}, {28, 21}, {15, 12}})
      EXPECT_EQ(shown.getPixel32(x, y), 0xFF112233u) << round << " at " << x << "," << y;
    for (const auto& [x, y] : {std::pair{31, 6}, {38, 13}}) {
      // Alpha 0x80 over black leaves about half of each channel: 0x44 becomes 0x22, 0x55 becomes
      // 0x2B and 0x66 becomes 0x33, give or take rounding.
      const uint32_t got = shown.getPixel32(x, y);
      EXPECT_NEAR(static_cast<int>((got >> 16) & 0xFF), 0x22, 2) << round << " at " << x << "," << y;
      EXPECT_NEAR(static_cast<int>((got >> 8) & 0xFF), 0x2B, 2) << round << " at " << x << "," << y;
      EXPECT_NEAR(static_cast<int>(got & 0xFF), 0x33, 2) << round << " at " << x << "," << y;
    }
    if (round == 0) {
      EXPECT_EQ(gpu.renderer.simulateContextLoss(), 0);
    }
  }
}

TEST_F(AtlasLoaderTest, AMissingOrDamagedPageIsNullAndTheOthersStillLoad) {
  writePage(1, 16);
  writePage(3, 16);
  // Replaces the valid picture while the XML stays intact; page 2 has neither file. Both pages
  // keep their slots as null, so the index still matches the page number.
  std::ofstream(dirs.path() / "set3.png") << "not a picture";
  writePage(4, 16);
  const Outcome outcome = load(4);
  ASSERT_EQ(outcome.atlases.size(), 4u);
  EXPECT_NE(outcome.atlases[0], nullptr);
  EXPECT_EQ(outcome.atlases[1], nullptr);
  EXPECT_EQ(outcome.atlases[2], nullptr);
  EXPECT_NE(outcome.atlases[3], nullptr);
  EXPECT_EQ(mostUploadsInATurn, 1u);
}

TEST_F(AtlasLoaderTest, ASetOfNoPagesCallsBackEmptyAndANewLoadMayStartInTheCallback) {
  writePage(1, 8);
  bool second = false;
  AtlasLoader::getAtlases(
      "set", 0, storage, gpu.renderer,
      [&](const AtlasLoader::Atlases& atlases, const std::string&, AtlasLoader::Params) {
        EXPECT_TRUE(atlases.empty());
        AtlasLoader::getAtlases(
            "set", 1, storage, gpu.renderer,
            [&](const AtlasLoader::Atlases& again, const std::string&, AtlasLoader::Params) {
              second = again.size() == 1 && again[0] != nullptr;
            },
            [] {});
      },
      [] {});
  // The loop has not turned since the first request, so its callback is still to come. A request
  // made here throws, while the one made inside the callback is accepted.
  EXPECT_THROW(AtlasLoader::getAtlases("set", 1, storage, gpu.renderer, {}, {}), std::logic_error);
  EXPECT_TRUE(gpu.runUntil([&] { return second; }));
}

}  // namespace

/*
 * Checks the static helper that holds the current level's record and delivers its picture to a
 * callback. A test prepares a level, requests the bitmap and then turns the loop until the answer
 * comes, because loading does not finish inside the request. The held record and any open request
 * are shared by the whole process, so the fixture resets the helper around each test. It also
 * points the app storage at the source assets and puts the previous directory back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "core/Loop.h"
#include "game/LevelTable.h"
#include "game/utils/ImagePrepairUtil.h"
#include "media/ImageFile.h"
#include "platform/AppStorage.h"

namespace {

namespace fs = std::filesystem;
using game::ImagePrepairUtil;

class ImagePrepairUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImagePrepairUtil::reset();
    // Saved before it is replaced, so that TearDown can restore it for other tests in the process.
    previousAssets = plat::AppStorage::instance().assetsDirectory();
    plat::AppStorage::instance().setAssetsDirectory(MOSSBANK_SOURCE_ASSETS);
  }
  void TearDown() override {
    ImagePrepairUtil::reset();
    plat::AppStorage::instance().setAssetsDirectory(previousAssets);
  }

  // Runs loop turns until the condition holds, for at most a minute of real work.
  template <class F>
  void runUntil(F done) {
    // The limit is in real time because the loading is real work, while the loop's own clock is
    // virtual. Running out of time is not reported here, so each caller checks its condition
    // afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.advanceFrames(1, 16);
      // Gives the loading real time to move on; the loop turn above advances just the virtual
      // clock.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  core::Loop loop{std::make_shared<core::VirtualClock>()};
  fs::path previousAssets;
  std::vector<std::shared_ptr<game::LevelRecord>> levels = game::makeLevelTable();
};

TEST_F(ImagePrepairUtilTest, PrepareOfTheSameLevelKeepsTheHeldRecord) {
  EXPECT_EQ(ImagePrepairUtil::getPreparedObject(), nullptr);
  ImagePrepairUtil::prepare(levels[22]);
  levels[22]->bubbles[0].shown = true;
  // A second record of the same level with the flag cleared. If prepare took it over, the bubble
  // already shown would be forgotten.
  auto copy = std::make_shared<game::LevelRecord>(*levels[22]);
  copy->bubbles[0].shown = false;
  ImagePrepairUtil::prepare(copy);
  // Compares pointers: the level decides whether a record counts as the same, and the first object
  // stays.
  EXPECT_EQ(ImagePrepairUtil::getPreparedObject(), levels[22]);
  EXPECT_TRUE(ImagePrepairUtil::getPreparedObject()->bubbles[0].shown);
  ImagePrepairUtil::prepare(levels[4]);
  EXPECT_EQ(ImagePrepairUtil::getPreparedObject(), levels[4]);
}

TEST_F(ImagePrepairUtilTest, OnlyTheSecondOfTwoRequestsIsAnsweredWithItsLevelsPicture) {
  ImagePrepairUtil::prepare(levels[0]);
  int firstCalls = 0, secondCalls = 0;
  media::BitmapPtr kept;
  ImagePrepairUtil::requestBitmap([&](const media::BitmapPtr&, double) { ++firstCalls; });
  // The first request is still open here. The new level and the request after it take its place,
  // so the first callback must stay silent.
  ImagePrepairUtil::prepare(levels[1]);
  ImagePrepairUtil::requestBitmap([&](const media::BitmapPtr& picture, double) {
    ++secondCalls;
    kept = picture;
    EXPECT_EQ(picture->width(), 1761);
    EXPECT_EQ(picture->height(), 1321);
    EXPECT_FALSE(picture->disposed());
  });
  EXPECT_EQ(secondCalls, 0) << "never inside the request";
  runUntil([&] { return secondCalls > 0; });
  // Further turns after the answer, so that a late first answer or a repeated second one would be
  // counted.
  loop.advanceFrames(20, 16);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->disposed()) << "the picture is lent for the call only";
}

// The pictures of the first levels, told apart by their pixels.
TEST_F(ImagePrepairUtilTest, TheAnswerIsThePictureOfTheLevelCurrentAtTheRequest) {
  // Loaded directly from the files, as a reference independent of the helper.
  const media::ImageResult level2 = media::loadImageFile(fs::path(MOSSBANK_SOURCE_ASSETS) / "images/2.jpg");
  const media::ImageResult level3 = media::loadImageFile(fs::path(MOSSBANK_SOURCE_ASSETS) / "images/3.jpg");
  ASSERT_TRUE(level2 && level3);
  // Samples a pixel every 89 columns and 97 rows, which is enough to tell the pictures apart
  // without reading them whole.
  auto matches = [](const media::Bitmap& picture, const media::Bitmap& expected) {
    for (int y = 0; y < expected.height(); y += 97)
      for (int x = 0; x < expected.width(); x += 89)
        if (picture.getPixel32(x, y) != expected.getPixel32(x, y)) return false;
    return true;
  };
  // If the samples of both pictures agreed, the checks below would prove nothing.
  ASSERT_FALSE(matches(*level2.bitmap, *level3.bitmap));

  ImagePrepairUtil::prepare(levels[1]);
  bool level2Shown = false, level3Shown = false;
  ImagePrepairUtil::requestBitmap([&](const media::BitmapPtr& picture, double) {
    // Compared inside the callback, because the bitmap is disposed once the call returns.
    level2Shown = matches(*picture, *level2.bitmap);
    // A receiver may ask for the next picture while it holds this one.
    ImagePrepairUtil::prepare(levels[2]);
    // This request is made while the first answer is still being delivered, so finishing that
    // answer must not clear it.
    ImagePrepairUtil::requestBitmap(
        [&](const media::BitmapPtr& next, double) { level3Shown = matches(*next, *level3.bitmap); });
  });
  runUntil([&] { return level3Shown; });
  EXPECT_TRUE(level2Shown);
  EXPECT_TRUE(level3Shown) << "the request made inside the answer is answered too";
}

TEST_F(ImagePrepairUtilTest, AnUnreadablePictureStillAnswersOnceWithAStandIn) {
  const TempDir empty;
  // A directory that does not exist inside an empty one, so the picture cannot be found.
  plat::AppStorage::instance().setAssetsDirectory(empty / "no-assets");
  ImagePrepairUtil::prepare(levels[6]);
  int calls = 0;
  ImagePrepairUtil::requestBitmap([&](const media::BitmapPtr& picture, double) {
    ++calls;
    // The fallback has the same size as the level pictures in the test above, so a receiver can
    // lay it out in the same way.
    EXPECT_EQ(picture->width(), 1761);
    EXPECT_EQ(picture->height(), 1321);
  });
  runUntil([&] { return calls > 0; });
  loop.advanceFrames(10, 16);
  EXPECT_EQ(calls, 1);
}

}  // namespace

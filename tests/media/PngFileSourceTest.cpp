/*
 * Checks that a source tied to one PNG file answers overlapping loadAsync() calls in call order
 * from the loop, and that reloadSync() reads the file again on the spot.
 */
#include "media/PngFileSource.h"

#include <gtest/gtest.h>

#include "LoopPump.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "media/Png.h"

namespace media {
namespace {

using testing::pumpUntil;

TEST(PngFileSource, LoadsLaterAnswersEveryCallInOrderAndRebuildsFromTheFile) {
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir dir;
  const auto file = dir.write("background.png", encodePng(Bitmap(32, 16, true, 0xC0102030)));
  PngFileSource source(file);

  std::vector<std::pair<int, uint32_t>> answers;
  // All three calls are made before the loop turns, so they wait together.
  for (int call = 0; call < 3; ++call)
    source.loadAsync([&answers, call](const ImageResult& r) {
      // 0 marks a failed load, which the picture's colour cannot be mistaken for.
      answers.emplace_back(call, r ? r.bitmap->getPixel32(5, 5) : 0u);
    });
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(pumpUntil(loop, [&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (std::vector<std::pair<int, uint32_t>>{{0, 0xC0102030}, {1, 0xC0102030}, {2, 0xC0102030}}));

  // After a lost device the texture is rebuilt from whatever the file holds now.
  dir.write("background.png", encodePng(Bitmap(32, 16, true, 0xFF405060)));
  const ImageResult again = source.reloadSync();
  ASSERT_TRUE(again) << again.error;
  EXPECT_EQ(again.bitmap->getPixel32(0, 0), 0xFF405060u);

  // A missing file is reported in the result's error text, not by an exception.
  std::filesystem::remove(file);
  const ImageResult gone = source.reloadSync();
  EXPECT_FALSE(gone);
  EXPECT_FALSE(gone.error.empty());
}

}  // namespace
}  // namespace media

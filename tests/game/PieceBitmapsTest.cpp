/*
 * Renders the image, shadow and glow of every piece of one cut, first one after another and then
 * in parallel, and requires equal results. The cut and the decoded picture are made once and
 * shared by both passes, so a difference can only come from the rendering itself.
 */
#include "game/views/engine/PieceBitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/ParallelFor.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/CuttingGrid.h"
#include "media/ImageFile.h"

namespace {

using game::PieceBitmaps;

// A 2048 x 1536 device shows the design at half size.
const core::Rect kStage{0, 0, 1024, 768};
constexpr double kFit = 0.5;

bool same(const game::StoredBitmap& a, const game::StoredBitmap& b) {
  const media::Bitmap &p = *a.pixels, &q = *b.pixels;
  // The sizes are compared before the pixels: std::equal reads as many pixels from q as p holds,
  // so a smaller q would be read past its end.
  return a.place == b.place && p.width() == q.width() && p.height() == q.height() &&
         std::equal(p.data(), p.data() + std::size_t(p.width()) * p.height(), q.data());
}

// Kept pixels that show something, within the whole.
bool showsSomething(const game::StoredBitmap& b) {
  const media::Bitmap& p = *b.pixels;
  // The place gives where the kept pixels start and the size of the whole they were taken from, so
  // offset plus kept size may reach that size but not pass it.
  return b.place.x >= 0 && b.place.y >= 0 && b.place.x + p.width() <= b.place.width &&
         b.place.y + p.height() <= b.place.height &&
         std::any_of(p.data(), p.data() + std::size_t(p.width()) * p.height(), [](uint32_t c) { return c >> 24; });
}

// The level load renders its pieces across the cores from one shared
// picture; each must come out byte for byte as when rendered alone.
TEST(PieceBitmaps, RenderedAcrossTheCoresTheyEqualThoseRenderedOneAfterAnother) {
  // Fixes the random sequence, so that each run cuts the same 24 pieces.
  game::UtilFunctions::seed(3);
  const auto configs = game::CuttingGrid::makeMapping(4, kStage, kFit, false);
  ASSERT_EQ(configs.size(), 24u);
  const media::BitmapPtr picture =
      media::loadImageFile(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "images" / "24.jpg").bitmap;
  ASSERT_TRUE(picture);

  std::vector<PieceBitmaps> serial;
  for (const auto& config : configs) serial.push_back(PieceBitmaps::render(*config, picture, kFit));
  for (int round = 0; round < 3; ++round) {
    // Sized beforehand, so that each task writes its own slot and the vector never grows while
    // others write.
    std::vector<PieceBitmaps> parallel(configs.size());
    core::parallelFor(configs.size(), [&](std::size_t i) { parallel[i] = PieceBitmaps::render(*configs[i], picture, kFit); });
    for (std::size_t i = 0; i < configs.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", piece " << i);
      EXPECT_TRUE(same(parallel[i].image, serial[i].image));
      EXPECT_TRUE(same(parallel[i].shadow, serial[i].shadow));
      EXPECT_TRUE(same(parallel[i].glow, serial[i].glow));
    }
  }
  // Equality alone would also hold for blank bitmaps. Checking the serial set is enough, as the
  // parallel ones have just been compared with it.
  for (const PieceBitmaps& piece : serial)
    EXPECT_TRUE(showsSomething(piece.image) && showsSomething(piece.shadow) && showsSomething(piece.glow));
}

}  // namespace

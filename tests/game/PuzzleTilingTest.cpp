#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <vector>

#include "game/utils/UtilFunctions.h"
#include "game/views/engine/CuttingGrid.h"
#include "game/views/engine/PuzzleDraggingItem.h"
#include "game/views/engine/PuzzlePiece.h"
#include "media/Bitmap.h"
#include "vector/Draw.h"

namespace {

using game::CuttingGrid;

constexpr int kWidth = 1761;
constexpr int kHeight = 1321;

// Every piece of a cut filled at its place in the frame, one picture pixel
// per design unit, counted into one buffer: fully covered by none, or fully
// covered by two, away from the anti-aliased rims where partial alphas meet.
struct Coverage {
  int uncovered = 0;
  int doubled = 0;
};

Coverage tile(int sizeIndex, uint64_t seed) {
  game::UtilFunctions::seed(seed);
  // At fit 1 on a stage the frame's size, the homes are the cells' design positions.
  const auto configs = CuttingGrid::makeMapping(sizeIndex, {0, 0, kWidth, kHeight + 130}, 1, true);
  std::vector<uint8_t> full(std::size_t(kWidth) * kHeight, 0);
  std::vector<uint8_t> touched(std::size_t(kWidth) * kHeight, 0);
  for (const auto& config : configs) {
    const auto outline = game::PuzzleDraggingItem::outlineOf(*config);
    const double m = 1.38 * config->bumperWidth;
    const int left = int(config->toBeRightX - m), top = int(config->toBeRightY - m);
    media::Bitmap piece(config->instanceWidth + 2 * m + 2, config->instanceHeight + 2 * m + 2, true, 0);
    const core::Matrix at = core::Matrix::translation(config->toBeRightX - left, config->toBeRightY - top);
    vec::draw(piece, *outline, &at, nullptr, true);
    for (int y = 0; y < piece.height(); ++y) {
      for (int x = 0; x < piece.width(); ++x) {
        const int fx = left + x, fy = top + y;
        if (fx < 0 || fy < 0 || fx >= kWidth || fy >= kHeight) continue;
        const uint32_t alpha = piece.getPixel32(x, y) >> 24;
        const std::size_t i = std::size_t(fy) * kWidth + fx;
        if (alpha == 255) ++full[i];
        if (alpha > 0) ++touched[i];
      }
    }
  }
  Coverage result;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (touched[i] == 0) ++result.uncovered;
    if (full[i] > 1) ++result.doubled;
  }
  return result;
}

TEST(PuzzleTilingTest, PiecesAtHomeCoverTheFrameWithNoGapAndNoOverlap) {
  for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
    for (uint64_t seed : {1u, 17u, 4242u}) {
      const Coverage c = tile(sizeIndex, seed);
      std::cout << "size " << sizeIndex << " seed " << seed << ": uncovered " << c.uncovered << ", doubly covered "
                << c.doubled << "\n";
      EXPECT_EQ(c.uncovered, 0) << "size " << sizeIndex << " seed " << seed;
      EXPECT_EQ(c.doubled, 0) << "size " << sizeIndex << " seed " << seed;
    }
  }
}

// Whatever the jitter, the tabs stay inside the image's margin, so no tip is cut flat.
TEST(PuzzleTilingTest, EveryOutlineFitsInsideItsImageMargin) {
  for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      game::UtilFunctions::seed(seed);
      for (const auto& config : CuttingGrid::makeMapping(sizeIndex, {0, 0, 2048, 1536}, 1, false)) {
        const auto outline = game::PuzzleDraggingItem::outlineOf(*config);
        const double m = 1.38 * config->bumperWidth;
        const game::PolygonBounds& b = outline->bounds();
        EXPECT_GE(b.xMin, -m);
        EXPECT_GE(b.yMin, -m);
        EXPECT_LE(b.xMax, config->instanceWidth + m);
        EXPECT_LE(b.yMax, config->instanceHeight + m) << "size " << sizeIndex << " seed " << seed;
      }
    }
  }
}

}  // namespace

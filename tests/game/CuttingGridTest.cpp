/*
 * Checks how a picture frame of 1761 x 1321 units is cut into jigsaw pieces: grid sizes, the
 * joints between neighbours, the solved positions and the scattered starts. The pieces come back
 * in row-major order, so a right neighbour is at i + 1 and the one below at i + columns. Sizes are
 * in frame units, while positions are on the stage, so the tests multiply by the fit when
 * comparing the two. The cut draws on the shared random generator, which is why cut() seeds it
 * each time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "game/utils/UtilFunctions.h"
#include "game/views/engine/CuttingGrid.h"

namespace {

using game::CuttingGrid;
using game::EdgeKind;
using game::PuzzleConfig;
using game::PuzzleConfigPtr;

const core::Rect kStage43{0, 0, 1024, 768};   // a 2048 x 1536 device: fit 0.5
const core::Rect kStage169{0, 0, 960, 540};   // 1920 x 1080: fit 0.3515625
constexpr double kFit43 = 0.5;
constexpr double kFit169 = 540.0 / 1536;

std::vector<PuzzleConfigPtr> cut(double sizeIndex, uint64_t seed, const core::Rect& stage = kStage43,
                                    double fit = kFit43, bool solved = false) {
  // Seeding has to come before the mapping, or the result would depend on the draws of earlier
  // tests.
  game::UtilFunctions::seed(seed);
  return CuttingGrid::makeMapping(sizeIndex, stage, fit, solved);
}

TEST(CuttingGridTest, TheFiveSizeClassesCutTheFrameIntoTheirGrids) {
  struct Case {
    int sizeIndex, columns, rows;
    double pitchAcross, pitchDown, lastWidth, lastHeight, bumperAngles, bumperWidth;
  };
  // Size 0 traced: three pitches of 550 make 1650, and the remaining 111 goes to the last column,
  // 661. Size 3 traced: five pitches of 300 make 1500, and the remaining 261 is more than three
  // quarters of 300, so it becomes a narrow sixth column.
  const Case cases[] = {
      {0, 3, 2, 550, 650, 661, 671, 55, 137.5}, {1, 4, 3, 410, 410, 531, 501, 45, 102.5},
      {2, 5, 4, 350, 350, 361, 271, 35, 87.5},  {3, 6, 4, 300, 300, 261, 421, 35, 75},
      {4, 6, 4, 280, 280, 361, 481, 35, 70},
  };
  for (const Case& c : cases) {
    const auto configs = cut(c.sizeIndex, 7);
    ASSERT_EQ(configs.size(), std::size_t(c.columns * c.rows)) << "size " << c.sizeIndex;
    double width = 0, height = 0;
    for (int i = 0; i < int(configs.size()); ++i) {
      const PuzzleConfig& p = *configs[i];
      EXPECT_EQ(p.xPos, i % c.columns) << "row-major order, piece " << i;
      EXPECT_EQ(p.yPos, i / c.columns);
      EXPECT_EQ(p.regularWidth, c.pitchAcross);
      EXPECT_EQ(p.regularHeight, c.pitchDown);
      EXPECT_EQ(p.instanceWidth, p.xPos == c.columns - 1 ? c.lastWidth : c.pitchAcross);
      EXPECT_EQ(p.instanceHeight, p.yPos == c.rows - 1 ? c.lastHeight : c.pitchDown);
      EXPECT_EQ(p.bumperAngles, c.bumperAngles);
      EXPECT_EQ(p.bumperWidth, c.bumperWidth) << "a quarter of the pitch across, down edges too";
      EXPECT_EQ(p.radius, 6);
      // Widths are summed along the top row only and heights down the first column only, so each
      // column and row counts once.
      if (p.yPos == 0) width += p.instanceWidth;
      if (p.xPos == 0) height += p.instanceHeight;
    }
    EXPECT_EQ(width, 1761) << "the columns cover the frame exactly, size " << c.sizeIndex;
    EXPECT_EQ(height, 1321);
  }
}

TEST(CuttingGridTest, ALeftoverOfExactlyThreeQuartersWidensTheLastCellAndOneMoreAddsACell) {
  // 1750 leaves 750 after one cell, exactly three quarters of 1000, so the cell is widened. 1751
  // leaves 751, which becomes a cell of its own.
  EXPECT_EQ(CuttingGrid::axis(1750, 1000).count, 1);
  EXPECT_EQ(CuttingGrid::axis(1750, 1000).last, 1750);
  EXPECT_EQ(CuttingGrid::axis(1751, 1000).count, 2);
  EXPECT_EQ(CuttingGrid::axis(1751, 1000).last, 751);
  EXPECT_EQ(CuttingGrid::axis(1321, 350).count, 4) << "271 > 262.5 adds a narrow row";
  EXPECT_EQ(CuttingGrid::axis(1321, 280).last, 481) << "201 is below 210";
}

TEST(CuttingGridTest, AnUnknownSizeClassCutsNothing) {
  // The valid index 0 is cut beside each bad one, so an empty result is down to the index and not
  // the seed or stage. NaN is among them because converting it to an integer is undefined in C++.
  for (double index : {-1.0, 5.0, 99.0, std::nan("")}) EXPECT_TRUE(cut(0, 1).size() == 6 && cut(index, 1).empty());
  EXPECT_EQ(cut(2.7, 1).size(), 20u) << "read as a whole number";
}

// Neighbours share their joint: across a column joint the left piece has the
// tab; across a row joint either may; the jitter lists match value for value.
TEST(CuttingGridTest, NeighboursShareEachJointWithOppositeKindsAndTheSameJitter) {
  for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
      const auto configs = cut(sizeIndex, seed);
      // Whole pitches across the frame, plus one when the last piece is narrower than a pitch. For
      // size 3 that is int(5.87) + 1 = 6; for size 2 the last column is widened to 361, so it
      // stays 5.
      const int columns = int(1761 / configs[0]->regularWidth) + (configs.back()->instanceWidth < configs[0]->regularWidth);
      std::set<EdgeKind> rowJoints;
      for (int i = 0; i < int(configs.size()); ++i) {
        const PuzzleConfig& p = *configs[i];
        // The edges are indexed 0 top, 1 right, 2 bottom, 3 left, as the border checks below show.
        // The jitter lists in bumpers use the same order.
        const auto& kinds = *p.bumpersPolarity;
        const bool lastColumn = p.xPos == columns - 1;
        const bool lastRow = i + columns >= int(configs.size());
        EXPECT_EQ(kinds[0] == EdgeKind::None, p.yPos == 0);
        EXPECT_EQ(kinds[3] == EdgeKind::None, p.xPos == 0);
        EXPECT_EQ(kinds[1] == EdgeKind::None, lastColumn);
        EXPECT_EQ(kinds[2] == EdgeKind::None, lastRow);
        if (!lastColumn) {
          const PuzzleConfig& right = *configs[i + 1];
          EXPECT_EQ(kinds[1], EdgeKind::Tab) << "every inner right edge is a tab";
          EXPECT_EQ((*right.bumpersPolarity)[3], EdgeKind::Blank);
          EXPECT_EQ(right.bumpers[3], p.bumpers[1]);
        }
        if (!lastRow) {
          const PuzzleConfig& below = *configs[i + columns];
          // The lower piece's top edge is not None, since its row is not the first. Being
          // different from this bottom edge therefore makes one a tab and the other a blank.
          EXPECT_NE((*below.bumpersPolarity)[0], kinds[2]);
          EXPECT_NE(kinds[2], EdgeKind::None);
          EXPECT_EQ(below.bumpers[0], p.bumpers[2]);
          rowJoints.insert(kinds[2]);
        }
        for (const auto& list : p.bumpers) {
          ASSERT_EQ(list.size(), 10u);
          for (int v : list) EXPECT_TRUE(v >= -100 && v <= 100) << v;
        }
      }
    }
  }
}

TEST(CuttingGridTest, HomesStepByThePitchFromTheFrameCorner) {
  const auto configs = cut(3, 5);
  const core::Point corner = CuttingGrid::frameCorner(kStage43, kFit43);
  // Centred across: (1024 - 880.5) / 2 = 71.75. Down the stage, a band of 130 units is set aside
  // first, which gives (768 - 660.5 - 65) / 2 = 21.25.
  EXPECT_DOUBLE_EQ(corner.x, (1024 - 1761 * 0.5) / 2);
  EXPECT_DOUBLE_EQ(corner.y, (768 - 1321 * 0.5 - 130 * 0.5) / 2);
  for (const auto& p : configs) {
    // Steps by the pitch of 300, not by the piece's own width, which is 261 in the last column.
    EXPECT_DOUBLE_EQ(p->toBeRightX, corner.x + p->xPos * 300 * kFit43) << "the narrow last column too";
    EXPECT_DOUBLE_EQ(p->toBeRightY, corner.y + p->yPos * 300 * kFit43);
  }
}

TEST(CuttingGridTest, StartsLieInTheStripsWhereAPieceFitsElseAgainstAnEdge) {
  struct Case {
    core::Rect stage;
    double fit;
  };
  for (const Case& c : {Case{kStage43, kFit43}, Case{kStage169, kFit169}}) {
    // The frame is centred across, so its left edge is also the width of the free strip on each
    // side: 71.75 on 4:3 and about 170.4 on 16:9.
    const double strip = CuttingGrid::frameCorner(c.stage, c.fit).x;
    int inStrips = 0, atEdges = 0;
    for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
      for (const auto& p : cut(sizeIndex, 11 + sizeIndex, c.stage, c.fit)) {
        const double w = p->instanceWidth * c.fit;
        const double h = p->instanceHeight * c.fit;
        EXPECT_GE(p->y, 0);
        EXPECT_LE(p->y, c.stage.height - h - 65 * c.fit + 1) << "clear of the bottom band, within a unit";
        // Uses the same test as the placement. On 4:3 even the narrowest piece, 261 * 0.5 = 130.5,
        // is wider than the strip. On 16:9 a 410 piece takes about 144 and fits, but a 531 piece
        // takes about 187 and does not.
        if (strip - w < 0) {
          EXPECT_TRUE(p->x == 0 || p->x == c.stage.width - w) << "too wide: against an edge";
          ++atEdges;
        } else {
          const bool left = p->x >= 0 && p->x + w <= strip + 1;
          const bool right = p->x >= c.stage.width - strip && p->x + w <= c.stage.width + 1;
          EXPECT_TRUE(left || right) << p->x;
          ++inStrips;
        }
        const double r = p->rotation;
        EXPECT_TRUE(r >= 0 && r <= 360 && std::fmod(r, 45) == 0) << r;
      }
    }
    if (c.fit == kFit43) {
      EXPECT_EQ(inStrips, 0) << "on 4:3 every piece lies against an edge";
    } else {
      EXPECT_GT(inStrips, 0);
      EXPECT_GT(atEdges, 0) << "the 531 and wider pieces";
    }
  }
}

TEST(CuttingGridTest, ASeedReplaysTheCutAndShiftStartsSolved) {
  const auto a = cut(4, 1234);
  const auto b = cut(4, 1234);
  const auto other = cut(4, 1235);
  // One differing piece is enough, as two seeds may agree on some of them.
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->bumpers, b[i]->bumpers);
    EXPECT_EQ(*a[i]->bumpersPolarity, *b[i]->bumpersPolarity);
    EXPECT_EQ(a[i]->x, b[i]->x);
    EXPECT_EQ(a[i]->rotation, b[i]->rotation);
    differs = differs || a[i]->bumpers != other[i]->bumpers;
  }
  EXPECT_TRUE(differs);
  for (const auto& p : cut(1, 3, kStage43, kFit43, true)) {
    EXPECT_EQ(p->x, p->toBeRightX);
    EXPECT_EQ(p->y, p->toBeRightY);
    EXPECT_EQ(p->rotation, 0);
  }
}

TEST(CuttingGridTest, StartAnglesFollowTheHalfWeightedEnds) {
  game::UtilFunctions::seed(42);
  // Keyed by double, which is sound here because multiples of 45 are exact.
  std::map<double, int> seen;
  constexpr int kDraws = 90000;
  for (int i = 0; i < kDraws; ++i) ++seen[CuttingGrid::randomQuarterTurns()];
  // Checked before the lookups, since operator[] on a map would add a missing angle with a count
  // of 0. The expected shares add up to 1: two of 0.15 and seven of 0.10.
  ASSERT_EQ(seen.size(), 9u);
  EXPECT_NEAR(seen[0] / double(kDraws), 0.15, 0.01) << "0 and 10 both give 0";
  EXPECT_NEAR(seen[45] / double(kDraws), 0.15, 0.01) << "1 and 9";
  for (double angle = 90; angle <= 360; angle += 45) EXPECT_NEAR(seen[angle] / double(kDraws), 0.10, 0.01) << angle;
}

}  // namespace

/*
 * Checks the outline of a puzzle piece: 24 points, six per side, running clockwise from the top
 * left corner, and the draw list of straight and curved entries made from them. makePiece sets
 * size, radii, edge kinds and jitter, then draws, and the tests compare the result with worked
 * values or with another piece. Edge kinds and jitter lists come in the order top, right, bottom,
 * left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "game/views/engine/PuzzlePiece.h"
#include "media/Bitmap.h"
#include "vector/Draw.h"

namespace {

using core::Point;
using game::EdgeKind;
using game::EdgeKinds;
using game::PuzzlePiece;

using Jitter = std::vector<std::vector<int>>;

const Jitter kStill(4, std::vector<int>(10, 0));
const std::vector<int> kListA{73, -100, 12, 55, -38, 100, -7, 64, -91, 29};
const std::vector<int> kListB{-5, 88, -61, 0, 100, -27, 44, -100, 18, -72};

// Made as the on-screen piece makes it: a piece of the 350 pitch, tab width 87.5, tab rounding 35.
std::shared_ptr<PuzzlePiece> makePiece(double w, double h, EdgeKinds kinds, const Jitter& jitter,
                                       double radius1 = 6, double radius2 = 6) {
  auto piece = std::make_shared<PuzzlePiece>();
  piece->setPuzzleWidth(w);
  piece->setPuzzleHeight(h);
  // setRadius sets the four radii together, so it has to come before setRadius2, or the separate
  // second radius would be lost.
  piece->setRadius(radius1);
  piece->setRadius2(radius2);
  piece->setBumperWidth(87.5);
  piece->setBumperAngles(35);
  piece->setBumpersPolarity(std::make_shared<EdgeKinds>(kinds));
  piece->setBumpers(jitter);
  // Drawing comes last because it works out the points and the draw list from the values set
  // above.
  piece->drawSolid();
  return piece;
}

constexpr EdgeKinds kTabs{EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Tab, EdgeKind::Tab};
constexpr EdgeKinds kBlanks{EdgeKind::Blank, EdgeKind::Blank, EdgeKind::Blank, EdgeKind::Blank};
constexpr EdgeKinds kBorders{EdgeKind::None, EdgeKind::None, EdgeKind::None, EdgeKind::None};

TEST(PuzzlePieceTest, TabsAndBlanksPlaceTheirPointsAboutEachEdgesMiddle) {
  // A 361 x 271 body, so that a swap of width and height shows.
  struct Expected {
    double tabX, tabY, blankX, blankY, r;
  };
  // Shoulders lie 5/6 of the tab width, 72.917, either side of the edge's middle: 180.5 - 72.917 =
  // 107.583 across, 135.5 - 72.917 = 62.583 down. Neck points lie half a tab width away, 180.5 -
  // 43.75 = 136.75. The tip stands 1.3 tab widths off the edge, 113.75, outwards for a tab and
  // inwards for a blank.
  const double s = 107.58333333333333, S = 253.41666666666666;  // shoulders across
  const double t = 62.583333333333333, T = 208.41666666666666;  // shoulders down
  const Expected expected[24] = {
      {0, 0, 0, 0, 0},
      {136.75, 0, 136.75, 0, 6},          {s, -87.5, s, 87.5, 35},
      {180.5, -113.75, 180.5, 113.75, 35}, {S, -87.5, S, 87.5, 35},
      {224.25, 0, 224.25, 0, 6},
      {361, 0, 361, 0, 0},
      {361, 91.75, 361, 91.75, 4},         {448.5, t, 273.5, t, 35},
      {474.75, 135.5, 247.25, 135.5, 35},  {448.5, T, 273.5, T, 35},
      {361, 179.25, 361, 179.25, 4},
      {361, 271, 361, 271, 0},
      {224.25, 271, 224.25, 271, 6},       {S, 358.5, S, 183.5, 35},
      {180.5, 384.75, 180.5, 157.25, 35},  {s, 358.5, s, 183.5, 35},
      {136.75, 271, 136.75, 271, 6},
      {0, 271, 0, 271, 0},
      {0, 179.25, 0, 179.25, 4},           {-87.5, T, 87.5, T, 35},
      {-113.75, 135.5, 113.75, 135.5, 35}, {-87.5, t, 87.5, t, 35},
      {0, 91.75, 0, 91.75, 4},
  };
  // The second radius differs from the first to show where each is used: 6 rounds the necks of the
  // top and bottom edges, 4 those of the right and left.
  const auto tabs = makePiece(361, 271, kTabs, kStill, 6, 4);
  const auto blanks = makePiece(361, 271, kBlanks, kStill, 6, 4);
  ASSERT_EQ(tabs->points().size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const auto& e = expected[i];
    EXPECT_NEAR(tabs->points()[i].x, e.tabX, 1e-9) << "point " << i;
    EXPECT_NEAR(tabs->points()[i].y, e.tabY, 1e-9) << "point " << i;
    EXPECT_EQ(tabs->points()[i].r, e.r) << "point " << i;
    EXPECT_NEAR(blanks->points()[i].x, e.blankX, 1e-9) << "point " << i;
    EXPECT_NEAR(blanks->points()[i].y, e.blankY, 1e-9) << "point " << i;
    EXPECT_EQ(blanks->points()[i].r, e.r) << "point " << i;
  }
}

// The lists run left to right and top to bottom while the points run clockwise, so the bottom and
// left edges are indexed backwards: entry 0 of the bottom list moves point 17, at its left end.
// Two neighbours can thus use one list for their common edge without reversing it.
TEST(PuzzlePieceTest, EachJitterEntryMovesOnePointByItsPlaceAlongTheEdge) {
  // Entry k of each edge's list: the point it moves. Even entries move x, odd ones y.
  const int moved[4][10] = {
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
      {7, 7, 8, 8, 9, 9, 10, 10, 11, 11},
      {17, 17, 16, 16, 15, 15, 14, 14, 13, 13},
      {23, 23, 22, 22, 21, 21, 20, 20, 19, 19},
  };
  for (const EdgeKinds& kinds : {kTabs, kBlanks, kBorders}) {
    const auto still = makePiece(350, 350, kinds, kStill);
    for (int e = 0; e < 4; ++e) {
      for (int k = 0; k < 10; ++k) {
        for (const int percent : {100, -100}) {
          Jitter jitter = kStill;
          jitter[e][k] = percent;
          const auto piece = makePiece(350, 350, kinds, jitter);
          const bool movesX = k % 2 == 0;
          // A border keeps its points on the border line: only the shift along it stays.
          const bool acrossBorder = kinds == kBorders && (e % 2 == 0) != movesX;
          for (int i = 0; i < 24; ++i) {
            const Point was{still->points()[i].x, still->points()[i].y};
            const Point is{piece->points()[i].x, piece->points()[i].y};
            // On the top border, e = 0, an odd entry would move y off the line, so it must have no
            // effect; on the right one, e = 1, the same holds for even entries and x.
            const bool target = i == moved[e][k] && !acrossBorder;
            // 100 percent moves a point by a sixth of the tab width, 87.5 / 6 = 14.583, and -100
            // by as much the other way.
            const double shift = target ? percent / 100.0 * 87.5 / 6 : 0;
            SCOPED_TRACE(testing::Message() << "edge " << e << " entry " << k << " " << percent << " point " << i);
            EXPECT_NEAR(is.x - was.x, movesX ? shift : 0, 1e-9);
            EXPECT_NEAR(is.y - was.y, movesX ? 0 : shift, 1e-9);
          }
        }
      }
    }
  }
}

TEST(PuzzlePieceTest, BorderEdgesRunStraightAndSharpWhateverTheirJitter) {
  Jitter strong{kListA, kListB, kListA, kListB};
  const auto piece = makePiece(350, 350, {EdgeKind::None, EdgeKind::Tab, EdgeKind::Blank, EdgeKind::None}, strong);
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(piece->points()[i].y, 0) << i;
    EXPECT_EQ(piece->points()[i].r, 0) << i;
  }
  for (int i = 18; i <= 23; ++i) {
    EXPECT_EQ(piece->points()[i].x, 0) << i;
    EXPECT_EQ(piece->points()[i].r, 0) << i;
  }
  const auto& list = piece->drawList();
  // Keeps the seven entries checked from the front apart from the six at the back, and the
  // unsigned size() - 6 from wrapping.
  ASSERT_GT(list.size(), 13u);
  for (std::size_t i = 0; i <= 6; ++i) {
    EXPECT_FALSE(list[i].curve) << i;
    EXPECT_EQ(list[i].point.y, 0) << i;
  }
  for (std::size_t i = list.size() - 6; i < list.size(); ++i) {
    EXPECT_FALSE(list[i].curve) << i;
    EXPECT_EQ(list[i].point.x, 0) << i;
  }
}

// The draw list from one corner to another, as the coordinates it passes, control points included.
std::vector<Point> traced(const PuzzlePiece& piece, Point from, Point to) {
  const auto& list = piece.drawList();
  std::size_t i = 0;
  while (i < list.size() && !(list[i].point == from)) ++i;
  std::vector<Point> out;
  // Wraps past the end of the closed outline, and gives up after one round if `to` is not found.
  // When `from` is missing, i equals the size and the result stays empty.
  for (std::size_t n = 0; n <= list.size() && i < list.size(); ++n, i = (i + 1) % list.size()) {
    // The first entry's control point belongs to the curve that leads up to `from`, so it is left
    // out; later ones go before the point their curve ends at.
    if (list[i].curve && !out.empty()) out.push_back(list[i].control);
    out.push_back(list[i].point);
    if (list[i].point == to) break;
  }
  return out;
}

TEST(PuzzlePieceTest, NeighboursSharingAnEdgeTraceTheSameOutlineThere) {
  const auto piece = makePiece(350, 350, {EdgeKind::None, EdgeKind::Tab, EdgeKind::Tab, EdgeKind::None},
                               {kListB, kListA, kListB, kListB});
  const auto below = makePiece(350, 271, {EdgeKind::Blank, EdgeKind::Tab, EdgeKind::None, EdgeKind::None},
                               {kListB, kListA, kListA, kListA});
  const auto right = makePiece(361, 350, {EdgeKind::None, EdgeKind::None, EdgeKind::Blank, EdgeKind::Blank},
                               {kListB, kListB, kListB, kListA});
  struct Joint {
    const char* what;
    std::vector<Point> mine, theirs;
    Point shift;
  };
  const Joint joints[] = {
      {"bottom and top", traced(*piece, {350, 350}, {0, 350}), traced(*below, {0, 0}, {350, 0}), {0, 350}},
      {"right and left", traced(*piece, {350, 0}, {350, 350}), traced(*right, {0, 350}, {0, 0}), {350, 0}},
  };
  for (const Joint& j : joints) {
    ASSERT_EQ(j.mine.size(), j.theirs.size()) << j.what;
    // Two empty traces would have equal sizes and pass, so this makes sure that the corners were
    // found with curves between them.
    ASSERT_GT(j.mine.size(), 20u) << j.what;
    for (std::size_t i = 0; i < j.mine.size(); ++i) {
      // Both outlines run clockwise, so they pass the shared edge in opposite directions and the
      // neighbour's trace is read from its end.
      const Point& theirs = j.theirs[j.theirs.size() - 1 - i];
      EXPECT_NEAR(j.mine[i].x, theirs.x + j.shift.x, 1e-6) << j.what << " " << i;
      EXPECT_NEAR(j.mine[i].y, theirs.y + j.shift.y, 1e-6) << j.what << " " << i;
    }
  }
}

TEST(PuzzlePieceTest, TheFilledOutlineCoversTheBodyAndTabsButNotBlanks) {
  const auto piece = makePiece(350, 350, {EdgeKind::Tab, EdgeKind::Blank, EdgeKind::None, EdgeKind::None}, kStill);
  // The margin of 150 leaves room for the top tab, whose tip reaches 113.75 above the body and
  // would otherwise fall at negative pixel positions.
  media::Bitmap bitmap(600, 600, true, 0);
  const core::Matrix margin = core::Matrix::translation(150, 150);
  vec::draw(bitmap, *piece, &margin);
  auto at = [&](double x, double y) { return bitmap.getPixel32(static_cast<int>(x + 150), static_cast<int>(y + 150)); };
  EXPECT_EQ(at(175, 175), 0xFF000000u);  // body
  EXPECT_EQ(at(175, -100), 0xFF000000u);  // in the top tab
  EXPECT_EQ(at(330, 175), 0u);  // inside the body, but in the right blank
  EXPECT_EQ(at(175, 360), 0u);  // below the straight bottom
}

TEST(PuzzlePieceTest, RadiusReadsAsTheFirstWhenTheFourAverageToIt) {
  struct Case {
    double r1, r2, r3, r4, expected;
  };
  // In the second case the mean is 6.25, not 6, so the radius reads 0. In the third, 4 + 2 + 6 + 4
  // = 16 gives a mean of 4, so it reads 4 although the radii differ.
  const Case cases[] = {{6, 6, 6, 6, 6}, {6, 6, 6, 7, 0}, {4, 2, 6, 4, 4}, {0, 1, -1, 0, 0}};
  for (const Case& c : cases) {
    PuzzlePiece piece;
    piece.setRadius1(c.r1);
    piece.setRadius2(c.r2);
    piece.setRadius3(c.r3);
    piece.setRadius4(c.r4);
    EXPECT_EQ(piece.radius(), c.expected) << c.r1 << " " << c.r2 << " " << c.r3 << " " << c.r4;
  }
  PuzzlePiece piece;
  piece.setRadius(9);
  EXPECT_EQ(piece.radius1(), 9);
  EXPECT_EQ(piece.radius4(), 9);
  EXPECT_EQ(piece.radius(), 9);
}

TEST(PuzzlePieceTest, JitterIsCopiedInAndOutButEdgeKindsAreShared) {
  PuzzlePiece piece;
  piece.setBumpers({kListA, kListB, kListA, kListB});
  piece.setBumpers({{1, 2}, {}, {3}});  // what is absent stays
  Jitter out = piece.bumpers();
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], (std::vector<int>{1, 2, 12, 55, -38, 100, -7, 64, -91, 29}));
  EXPECT_EQ(out[1], kListB);
  EXPECT_EQ(out[2][0], 3);
  EXPECT_EQ(out[2][1], kListA[1]);
  EXPECT_EQ(out[3], kListB);
  out[3][0] = 42;
  EXPECT_EQ(piece.bumpers()[3], kListB);

  // The piece keeps the record's list itself, so it draws what the list says when drawn.
  auto kinds = std::make_shared<EdgeKinds>(kTabs);
  const auto shared = makePiece(350, 350, kTabs, kStill);
  shared->setBumpersPolarity(kinds);
  (*kinds)[0] = EdgeKind::Blank;
  shared->drawSolid();
  // Point 3 is the tip of the top edge: a tab would put it at y = -113.75, so the positive value
  // shows that drawSolid read the changed kind.
  EXPECT_NEAR(shared->points()[3].y, 113.75, 1e-9);
}

void expectSameList(const std::vector<game::DrawEntry>& a, const std::vector<game::DrawEntry>& b) {
  // Unequal sizes end this helper, though not the calling test, before the loop could read past
  // the shorter list.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].curve, b[i].curve) << i;
    EXPECT_EQ(a[i].point, b[i].point) << i;
    if (a[i].curve) {
      EXPECT_EQ(a[i].control, b[i].control) << i;
    }
  }
}

TEST(PuzzlePieceTest, ClonesCopyTheShapeAndShareNothing) {
  auto kinds = std::make_shared<EdgeKinds>(kTabs);
  const auto piece = makePiece(361, 271, kTabs, {kListA, kListB, kListB, kListA}, 6, 4);
  piece->setBumpersPolarity(kinds);
  piece->drawSolid();
  const std::vector<game::DrawEntry> before = piece->drawList();

  const auto copy = piece->clonePiece();
  // clonePiece hands back a piece not yet drawn, so the copy needs its own drawSolid before the
  // outlines can be compared.
  EXPECT_TRUE(copy->graphics().empty());
  EXPECT_TRUE(copy->drawList().empty());
  EXPECT_EQ(copy->bumpers(), piece->bumpers());
  (*kinds)[2] = EdgeKind::None;  // only the original follows its list
  copy->drawSolid();
  piece->drawSolid();
  expectSameList(copy->drawList(), before);
  // With its bottom edge now a border, the original has lost that tab's curves and so has fewer
  // entries.
  EXPECT_LT(piece->drawList().size(), before.size());

  // A visual clone traces the same outline without a fill, so it shows nothing by itself.
  const auto visual = piece->simpleVisualClone();
  expectSameList(visual->drawList(), piece->drawList());
  EXPECT_EQ(visual->bounds().yMax, piece->bounds().yMax);
  EXPECT_TRUE(visual->graphics().empty());
}

TEST(PuzzlePieceTest, ANewPieceHasRandomKindsAndJitterAndIsNotDrawn) {
  PuzzlePiece piece;
  EXPECT_TRUE(piece.graphics().empty());
  EXPECT_TRUE(piece.drawList().empty());
  ASSERT_EQ(piece.points().size(), 24u);
  for (const auto& p : piece.points()) {
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.r, 0);
  }
  for (const auto& list : piece.bumpers()) {
    ASSERT_EQ(list.size(), 10u);
    for (const int v : list) {
      EXPECT_GE(v, -100);
      EXPECT_LE(v, 100);
    }
  }
  std::set<int> seen;
  int tabs = 0;
  for (int i = 0; i < 20000; ++i) {
    // With 201 equally likely values, 20000 draws give each about 100 times, so a missing value
    // points to a wrong range rather than bad luck.
    seen.insert(PuzzlePiece::getRandomPercantage());
    tabs += PuzzlePiece::getRandomBool() ? 1 : 0;
  }
  EXPECT_EQ(seen.size(), 201u);  // every whole percentage from -100 to 100
  EXPECT_EQ(*seen.begin(), -100);
  EXPECT_EQ(*seen.rbegin(), 100);
  // For a fair choice the standard deviation is about 71, the root of 20000 / 4, so 500 allows
  // some seven of them.
  EXPECT_NEAR(tabs, 10000, 500);
}

}  // namespace

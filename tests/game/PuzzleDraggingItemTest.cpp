/*
 * Exercises single puzzle pieces of a loaded level: turning, snap links, bonus icons, hit testing
 * and destruction. Setting a target angle starts a turn that frames() then advances, and the piece
 * signals when it passes or reaches upright, a multiple of 360. Stored angles run one full turn
 * ahead of the value given to setCurrentRotation(), so 270 is read back as 630. Each test loads
 * its own field before it takes pieces from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PuzzleRig.h"
#include "game/views/engine/PuzzlePiece.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"

namespace {

using game::PuzzleDraggingItem;

class PuzzleDraggingItemTest : public PuzzleRig {
 protected:
  // The first piece of a 24-piece cut, upright at 360 unless told otherwise.
  PuzzleDraggingItem& piece(int index = 0) { return *field->dragItems[std::size_t(index)]; }

  // Angles the piece reports reaching upright, frame by frame.
  std::vector<double> reportsOver(PuzzleDraggingItem& p, int frameCount) {
    std::vector<double> reports;
    p.onRotateAlmostComplete.add([&reports](PuzzleDraggingItem* turned) { reports.push_back(turned->currentRotation()); });
    frames(frameCount);
    // The listener refers to a local vector, so it must be gone before this returns. removeAll()
    // also drops any other listener on this piece's signal.
    p.onRotateAlmostComplete.removeAll();
    return reports;
  }
};

TEST_F(PuzzleDraggingItemTest, TurnsFifteenDegreesAFrameAndReportsEachUprightFrame) {
  load(4, 3);
  PuzzleDraggingItem& p = piece();
  p.setCurrentRotation(270);  // 630
  p.setAnimatedRotation(720);
  // Replaces the target of 720 before a frame has run. From 630 the piece needs 12 frames of 15
  // degrees to reach 810 and passes 720 on the sixth; the last two of the 14 show that it stops.
  p.setAnimatedRotation(810);
  EXPECT_TRUE(p.rotating);
  EXPECT_FALSE(p.rotateAlmostFinished);
  EXPECT_EQ(reportsOver(p, 14), (std::vector<double>{720})) << "at 720 on the way, not at 810";
  EXPECT_EQ(p.currentRotation(), 810);
  EXPECT_FALSE(p.rotating);

  p.setCurrentRotation(0);  // 360, rewritten with its own value
  // The target equals the current angle, yet this still starts a turn, which ends and reports on
  // the next frame.
  p.setAnimatedRotation(360);
  EXPECT_EQ(reportsOver(p, 3), (std::vector<double>{360})) << "ends on the next frame, reported once";
}

TEST_F(PuzzleDraggingItemTest, AnulateRotationTurnsToTheNearestUprightTowardsZeroBelowIt) {
  load(4, 3);
  PuzzleDraggingItem& p = piece();
  struct Case {
    double from, to;
  };
  // 765 is 45 past 720 and goes back, while 990 is only 90 short of 1080 and goes on. 900 is
  // exactly halfway and goes back. Below zero the target is 0 even from -270, where -360 would be
  // nearer.
  for (const Case& c : {Case{765, 720}, Case{990, 1080}, Case{900, 720}, Case{-90, 0}, Case{-270, 0}}) {
    // Takes off the full turn that the setter adds, so the piece really starts at the angle in the
    // case.
    p.setCurrentRotation(c.from - 360);
    p.anulateRotation();
    EXPECT_EQ(p.animatedRotation(), c.to) << "from " << c.from;
  }
  // A turn towards upright still running keeps its target and loses its one report.
  p.setCurrentRotation(270);
  p.setAnimatedRotation(720);
  p.anulateRotation();
  EXPECT_EQ(p.animatedRotation(), 720);
  // The turn from 630 to 720 takes six frames, so ten are enough to see it end without a report.
  EXPECT_TRUE(reportsOver(p, 10).empty());
  EXPECT_FALSE(p.preventNextRotateEvent) << "cleared when the turn ends";
}

TEST_F(PuzzleDraggingItemTest, LinksAreCutAtBothEndsAndGroupsListDepthFirst) {
  load(4, 3);
  PuzzleDraggingItem &a = piece(0), &b = piece(1), &c = piece(2);
  EXPECT_EQ(a.getAllSnapped(), (std::vector<PuzzleDraggingItem*>{&a}));
  // Each link is stored at both of its ends, so the test sets them in pairs: a to b, then b to c.
  a.snapRight = &b;
  b.snapLeft = &a;
  b.snapRight = &c;
  c.snapLeft = &b;
  EXPECT_EQ(c.getAllSnapped(), (std::vector<PuzzleDraggingItem*>{&c, &b, &a}));
  a.setX(10);
  a.setY(20);
  // Places the whole group from a's position, one pitch per link. At a ratio of 0.25 the pitch is
  // 70, so b lands at x 80 and c at 150.
  a.applySnap();
  const double pitch = 280 * game::AssetsManager::fitInRatio;
  EXPECT_DOUBLE_EQ(b.x(), 10 + pitch);
  EXPECT_DOUBLE_EQ(c.x(), 10 + 2 * pitch);
  EXPECT_DOUBLE_EQ(c.y(), 20);
  // Breaking the middle piece clears its own links and the ends its neighbours hold. Those two are
  // not joined to each other, so all three end up alone.
  b.breakPiece();
  EXPECT_FALSE(a.isSnapped());
  EXPECT_FALSE(c.isSnapped());
  EXPECT_FALSE(b.isSnapped());
}

TEST_F(PuzzleDraggingItemTest, AMarkOfTheSameKindKeepsTheFirstBonusAndAnotherKindReplacesTheIcon) {
  load(4, 3);
  PuzzleDraggingItem& p = piece();
  auto first = std::make_shared<game::BonusPutPiece>();
  auto second = std::make_shared<game::BonusPutPiece>();
  auto magnet = std::make_shared<game::MagnetBonus>();
  p.setBonuObject(first);
  p.setBonuObject(second);
  EXPECT_EQ(p.bonuObject(), first);
  // 0.6 x 280 x fit 0.25 = 42 stage units, under the 300 of the texture.
  const auto holder = std::dynamic_pointer_cast<gpu::Sprite>(p.children().back());
  // The holder is the piece's last child. It stays the same object as the bonus changes and only
  // its icon is swapped, which is why the test can keep using this pointer.
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_NEAR(holder->childAt(0)->width(), 42, 1e-9);
  p.setBonuObject(magnet);
  EXPECT_EQ(p.bonuObject(), magnet);
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_NEAR(holder->childAt(0)->width(), 30, 1e-9) << "never shown larger than its texture";
  const double spin = holder->rotation();
  // The icon turns 10 degrees a frame; rotation is kept in radians, hence the conversion below.
  frames(1);
  EXPECT_NEAR(holder->rotation() - spin, 10 * M_PI / 180, 1e-9);
  p.setBonuObject(nullptr);
  EXPECT_EQ(holder->numChildren(), 0);
}

// The hit test against the outline itself: un-turned and taken to design
// units, a point hits where the outline is filled. Points within three and a
// half stage units of the edge are left out, where the stored image is
// anti-aliased, reaches a pixel past the outline and is scaled.
TEST_F(PuzzleDraggingItemTest, TurnedPiecesHitWhereTheirImageShowsAndMissElsewhere) {
  load(4, 3);
  const double f = game::AssetsManager::fitInRatio;
  for (int index : {0, 8, 23}) {
    PuzzleDraggingItem& p = piece(index);
    const auto outline = PuzzleDraggingItem::outlineOf(*p.pieceProperties);
    // Margin around the body for the parts that stick out, in design units. It is added on both
    // sides, so the box starts at -m in the outline's own coordinates.
    const double m = 1.38 * p.pieceProperties->bumperWidth;
    const double boxW = (p.pieceProperties->instanceWidth + 2 * m) * f;
    const double boxH = (p.pieceProperties->instanceHeight + 2 * m) * f;
    for (double angle = 0; angle < 360; angle += 45) {
      p.setCurrentRotation(angle);
      int hits = 0, misses = 0;
      for (double y = -5; y <= boxH + 5; y += 1.5) {
        for (double x = -5; x <= boxW + 5; x += 1.5) {
          const bool inBox = x > 0 && x < boxW && y > 0 && y < boxH;
          // Turns the point back about the body's centre. The stored angle is one turn ahead, so
          // 360 minus it is the plain negative angle: a piece set to 90 holds 450 and gives -90.
          const core::Point q = PuzzleDraggingItem::getRotatedRectPoint(360 - p.currentRotation(), {x, y}, p.bodyCentre());
          const core::Point design{q.x / f - m, q.y / f - m};
          bool inside = true, outside = true;
          // The margin of 3.5 stage units in design units, 14 at a ratio of 0.25. The point and
          // eight neighbours at this distance are tested: all filled counts as inside, none filled
          // as outside, and a mix means the edge is near and nothing is asserted.
          const double e = 3.5 / f;
          for (core::Point d : {core::Point{0, 0}, {e, 0}, {-e, 0}, {0, e}, {0, -e}, {e, e}, {-e, -e}, {e, -e}, {-e, e}}) {
            const bool filled = outline->hitContent({design.x + d.x, design.y + d.y});
            inside = inside && filled;
            outside = outside && !filled;
          }
          const bool hit = p.isPointInside({x, y});
          // The box doesn't turn with the piece, so a point outside it misses at each angle tried.
          // Its edges are outside too, as the comparisons above are strict.
          if (!inBox) {
            EXPECT_FALSE(hit) << "outside the unturned box";
          } else if (inside) {
            EXPECT_TRUE(hit) << "piece " << index << " at " << angle << ": " << x << "," << y;
            ++hits;
          } else if (outside) {
            EXPECT_FALSE(hit) << "piece " << index << " at " << angle << ": " << x << "," << y;
            ++misses;
          }
        }
      }
      // Makes sure the grid really reached both kinds of point; with all of them near the edge the
      // loop would pass without testing anything.
      EXPECT_GT(hits, 100);
      EXPECT_GT(misses, 20) << "transparent corners and blanks";
    }
    EXPECT_FALSE(p.isPointInside({0, boxH / 2})) << "the box's left edge";
  }
}

TEST_F(PuzzleDraggingItemTest, ADestroyedPieceTakesNoTurnStepAndNoLateReEnable) {
  load(4, 3);
  PuzzleDraggingItem& p = piece();
  // Leaves a pending timeout and a running turn for destroy() to cancel. The second destroy() has
  // to be harmless.
  p.temporaryDisable(100);
  p.setAnimatedRotation(p.animatedRotation() + 90);
  p.destroy();
  p.destroy();
  // Twelve frames are twice what a quarter turn takes. The piece can still be read afterwards, so
  // destroy() empties it without freeing the object.
  EXPECT_TRUE(reportsOver(p, 12).empty());
  EXPECT_FALSE(p.enabled) << "the timeout of a destroyed piece touches nothing";
  EXPECT_EQ(p.numChildren(), 0);
  EXPECT_FALSE(p.isSnapped());
}

}  // namespace

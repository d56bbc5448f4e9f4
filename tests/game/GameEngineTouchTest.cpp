/*
 * Plays the field through touches, gestures and direct hand-overs, and checks turning, dragging,
 * linking, landing at home and bonuses. start loads a level with a fixed seed, counts the outcomes
 * and lets one frame pass before the first touch. Where a test needs an exact layout it sets
 * positions itself and calls onRotateComplete, which does what a drop would do: it looks for
 * neighbours, links them and groups them in a container. Distances are in design units and are
 * multiplied by fit to get stage units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PuzzleRig.h"
#include "PuzzleSolver.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"

namespace {

using game::GameEngine;
using game::PuzzleDraggingItem;
using gpu::TouchPhase;

class GameEngineTouchTest : public PuzzleRig {
 protected:
  GameEngine& start(int sizeIndex, uint64_t seed) {
    GameEngine& f = load(sizeIndex, seed);
    f.onFinished.add([this] { ++finished; });
    f.onFailed.add([this] { ++failed; });
    f.startGame();
    frames(1);
    return f;
  }
  // A piece's x and y give its corner, not its middle, so the body's centre has to be added to get
  // a point where a touch hits it.
  static core::Point centreOf(const PuzzleDraggingItem& p) {
    return {p.x() + p.bodyCentre().x, p.y() + p.bodyCentre().y};
  }
  double fit() const { return game::AssetsManager::fitInRatio; }
  int finished = 0;
  int failed = 0;
};

TEST_F(GameEngineTouchTest, EachSizeClassIsSolvedByTouchesAloneAndReportedOnce) {
  for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
    // The counters belong to the fixture and would otherwise carry the previous size's completion
    // into this round, where the solver would stop at once.
    finished = failed = 0;
    GameEngine& f = start(sizeIndex, 100 + sizeIndex);
    PuzzleSolver solver(f, [this](TouchPhase phase, core::Point at, int finger) { touch(phase, at, finger); },
                        [this](int n) { frames(n); });
    EXPECT_TRUE(solver.solve([this] { return finished > 0; })) << "size " << sizeIndex;
    for (const auto& piece : f.dragItems) EXPECT_TRUE(PuzzleSolver::inPlace(*piece));
    // Touching everything again after completion reports nothing more.
    for (const auto& piece : f.dragItems) tap(centreOf(*piece));
    frames(60);
    EXPECT_EQ(finished, 1) << "size " << sizeIndex;
    EXPECT_EQ(failed, 0);
    // Takes the solved field off the stage before the next round loads another, so that touches
    // reach only the new one.
    field->clearAll();
    field->destroy();
    field->removeFromParent(true);
    field.reset();
  }
}

TEST_F(GameEngineTouchTest, AReleaseWithin21DesignUnitsTurnsAFreePieceAndFartherIsADrop) {
  GameEngine& f = start(4, 7);
  PuzzleDraggingItem& p = *f.dragItems.back();  // topmost
  p.setCurrentRotation(45);                        // 405: diagonal
  const core::Point at = centreOf(p);
  touch(TouchPhase::Began, at);
  // Moved by 20.9 on both axes, the finger is about 29.6 units away and this still counts as a
  // tap: the limit of 21 holds for each axis, not for the distance.
  touch(TouchPhase::Ended, {at.x + 20.9 * fit(), at.y - 20.9 * fit()});
  EXPECT_EQ(p.animatedRotation(), 450) << "a tap: +45 from a diagonal";
  frames(10);
  tap(centreOf(p));
  EXPECT_EQ(p.animatedRotation(), 540) << "+90 from upright";
  frames(10);
  const core::Point from = centreOf(p);
  touch(TouchPhase::Began, from);
  touch(TouchPhase::Ended, {from.x + 21 * fit(), from.y});
  EXPECT_EQ(p.animatedRotation(), 540) << "21 or more on an axis is a drop";
  holdShift(true);
  tap(centreOf(p));
  holdShift(false);
  EXPECT_EQ(p.animatedRotation(), 450) << "counter-clockwise with Shift";
}

TEST_F(GameEngineTouchTest, ADraggedPieceFollowsTheFingerAndStopsAtTheClamps) {
  GameEngine& f = start(4, 7);
  PuzzleDraggingItem& p = *f.dragItems.back();
  const game::PuzzleConfig& c = *p.pieceProperties;
  const core::Point at = centreOf(p);
  const double x0 = p.x(), y0 = p.y();
  touch(TouchPhase::Began, at);
  touch(TouchPhase::Moved, {at.x + 10, at.y + 5});
  // The piece moves by as much as the finger does, so it keeps the place where it was grabbed and
  // does not jump to centre itself.
  EXPECT_DOUBLE_EQ(p.x(), x0 + 10);
  EXPECT_DOUBLE_EQ(p.y(), y0 + 5);
  EXPECT_EQ(f.lastTouchedSprite, &p);
  ASSERT_NE(p.glowImage->parent(), nullptr) << "the held piece glows";
  // A move this far makes the clamp alone decide the position, wherever the piece started.
  touch(TouchPhase::Moved, {at.x - 5000, at.y - 5000});
  const double m = 1.38 * c.bumperWidth * fit();
  EXPECT_DOUBLE_EQ(p.x(), -m - 0.3 * 1.38 * c.instanceWidth * fit());
  EXPECT_DOUBLE_EQ(p.y(), -m - 0.3 * 1.38 * c.instanceHeight * fit());
  touch(TouchPhase::Moved, {at.x + 5000, at.y + 5000});
  const core::Rect& stage = game::AssetsManager::stage();
  // The right and lower clamps have no margin term, unlike the left and upper ones. With an
  // instanceWidth of 280, fit 0.25 and a stage 512 wide, x stops at 512 - 0.7 * 1.38 * 280 * 0.25
  // = 444.38.
  EXPECT_DOUBLE_EQ(p.x(), stage.width - 0.7 * 1.38 * c.instanceWidth * fit());
  EXPECT_DOUBLE_EQ(p.y(), stage.height - 0.7 * 1.38 * c.instanceHeight * fit());
  touch(TouchPhase::Ended, {at.x + 5000, at.y + 5000});
  EXPECT_EQ(f.dragTarget, nullptr);
  EXPECT_EQ(p.glowImage->parent(), nullptr) << "the glow goes at the release";
}

TEST_F(GameEngineTouchTest, APieceDroppedNearItsNeighbourLinksToItAndAGroupNearHomeLandsInPlace) {
  GameEngine& f = start(4, 7);
  PuzzleDraggingItem& a = *f.dragItems[0];
  PuzzleDraggingItem& b = *f.dragItems[1];
  for (PuzzleDraggingItem* p : {&a, &b}) p->setCurrentRotation(0);
  // b well away from home; a dropped 49 design units off the place beside b.
  b.setX(b.pieceProperties->toBeRightX + 300 * fit());
  b.setY(b.pieceProperties->toBeRightY + 200 * fit());
  // The place beside b is one pitch of 280 to its left. The extra 49 lies just inside the reach
  // for linking, while 50 is already too far, as the end of this test shows.
  a.setX(b.x() - 280 * fit() + 49 * fit());
  a.setY(b.y());
  f.onRotateComplete(&a);
  EXPECT_EQ(a.snapRight, &b);
  EXPECT_EQ(b.snapLeft, &a);
  EXPECT_DOUBLE_EQ(a.x(), b.x() - 280 * fit()) << "b is the anchor: a moves to fit b";
  EXPECT_EQ(f.containers().size(), 1u);
  EXPECT_EQ(a.parent(), f.containers().front().get());

  // The pair dropped 40 design units off home lands entirely in place.
  a.setX(a.pieceProperties->toBeRightX + 40 * fit());
  a.setY(a.pieceProperties->toBeRightY - 40 * fit());
  // Only a has been moved so far. applySnap brings the linked b along with it, and
  // makeSnapApplyable is called before it, so that the hand-over finds the pair whole.
  f.makeSnapApplyable();
  a.applySnap();
  f.onRotateComplete(&a);
  EXPECT_TRUE(PuzzleSolver::inPlace(a));
  EXPECT_TRUE(PuzzleSolver::inPlace(b));
  EXPECT_FALSE(a.shadowImage->visible()) << "no drop shadow at home";

  // At 50 design units a piece does not link.
  PuzzleDraggingItem& c = *f.dragItems[2];
  c.setCurrentRotation(0);
  c.setX(b.x() + 280 * fit() + 50 * fit());
  c.setY(b.y() + 400 * fit());
  c.setY(b.y());
  f.onRotateComplete(&c);
  EXPECT_FALSE(c.isSnapped());
}

TEST_F(GameEngineTouchTest, ATouchOnAMarkedPieceFiresTheBonusAndDragsNothing) {
  GameEngine& f = start(4, 7);
  PuzzleDraggingItem& marked = *f.dragItems[3];
  PuzzleDraggingItem& free = *f.dragItems[4];
  free.setX(marked.x());
  free.setY(marked.y());  // above it in the holder, unmarked
  marked.setCurrentRotation(0);
  free.setCurrentRotation(0);
  auto bonus = std::make_shared<game::BonusPutPiece>();
  bonus->remainBonuses = 1;
  // Sets by hand the count and the mark that the touch will use up, without activating a bonus on
  // the field.
  f.bonusPutPiecesTogetherRemains = 1;
  marked.setBonuObject(bonus);
  tap(centreOf(marked));
  EXPECT_EQ(f.dragTarget, nullptr);
  EXPECT_FALSE(f.dragging);
  EXPECT_EQ(marked.bonuObject(), nullptr) << "used";
  EXPECT_FALSE(marked.enabled);
  // Enough frames for the whole flight, after which the piece must be enabled again.
  frames(80);
  EXPECT_TRUE(PuzzleSolver::inPlace(marked)) << "flown home in 1.1 s";
  EXPECT_TRUE(marked.enabled);
}

TEST_F(GameEngineTouchTest, ATwoFingerTurnStepsTheLastTouchedPieceOncePerGesture) {
  GameEngine& f = start(4, 7);
  f.onGestureBegan();
  f.onGestureChanged(0.5);
  EXPECT_EQ(f.lastTouchedSprite, nullptr) << "nothing touched yet, nothing turns";
  PuzzleDraggingItem& p = *f.dragItems.back();
  p.setCurrentRotation(0);
  // The tap does two things: it turns the piece by 90 and makes it the last touched one, which the
  // gestures below act on. The angle is therefore read only afterwards.
  tap(centreOf(p));
  frames(10);
  const double after = p.animatedRotation();
  f.onGestureBegan();
  // A finger set down in the corner leaves p as the piece to turn.
  touch(TouchPhase::Began, {1, 1});
  f.onGestureChanged(0.05);
  // Two changes of 0.05 turn nothing though they add up to 0.10, while a single 0.07 does, and so
  // does the lone -0.07 further down. What counts is the size of one change, not the sum.
  f.onGestureChanged(0.05);
  EXPECT_EQ(p.animatedRotation(), after);
  f.onGestureChanged(0.07);
  EXPECT_EQ(p.animatedRotation(), after + 90);
  f.onGestureChanged(-0.5);
  EXPECT_EQ(p.animatedRotation(), after + 90) << "one step per gesture";
  f.onGestureEnded();
  f.onGestureBegan();
  // A new gesture may step again, and a negative change turns the piece back by 90.
  f.onGestureChanged(-0.07);
  EXPECT_EQ(p.animatedRotation(), after);
}

}  // namespace

namespace {

TEST_F(GameEngineTouchTest, AGroupDraggedAgainstAnEdgeKeepsEveryMemberOnTheStage) {
  GameEngine& f = start(4, 7);
  PuzzleDraggingItem& a = *f.dragItems[0];
  PuzzleDraggingItem& b = *f.dragItems[1];
  a.setCurrentRotation(0);
  b.setCurrentRotation(0);
  a.setX(200);
  a.setY(200);
  b.setX(a.x() + 280 * fit());
  b.setY(a.y());
  f.onRotateComplete(&a);
  ASSERT_EQ(a.snapRight, &b);
  // Adding the container again puts it above the other children of the holder; otherwise a
  // scattered piece lying over b could take the touch.
  f.holder()->addChild(f.containers().front());  // the pair on top
  const core::Point at = centreOf(b);
  touch(TouchPhase::Began, at);
  ASSERT_EQ(f.dragTarget, &b);
  touch(TouchPhase::Moved, {at.x - 5000, at.y});
  const game::PuzzleConfig& c = *a.pieceProperties;
  EXPECT_DOUBLE_EQ(a.x(), -1.38 * c.bumperWidth * fit() - 0.3 * 1.38 * c.instanceWidth * fit())
      << "the left member stops at its own clamp, the held one a pitch to its right";
  // The pair keeps its pitch, so b stops short of the edge, although it is the piece under the
  // finger.
  EXPECT_DOUBLE_EQ(b.x(), a.x() + 280 * fit());
  touch(TouchPhase::Ended, {at.x - 5000, at.y});
}

}  // namespace

namespace {

TEST_F(GameEngineTouchTest, APieceDroppedBetweenTwoGroupsMergesThemIntoOneContainer) {
  GameEngine& f = start(4, 7);
  const double pitch = 280 * fit();
  auto place = [&](int index, int column) {
    PuzzleDraggingItem& p = *f.dragItems[std::size_t(index)];
    p.setCurrentRotation(0);
    // With fit 0.25 the pitch is 70, so columns 0 to 4 lie at x = 60, 130, 200, 270 and 340.
    p.setX(60 + column * pitch);
    p.setY(300);
    return &p;
  };
  PuzzleDraggingItem* a = place(0, 0);
  place(1, 1);
  PuzzleDraggingItem* d = place(3, 3);
  place(4, 4);
  f.onRotateComplete(a);
  f.onRotateComplete(d);
  ASSERT_EQ(f.containers().size(), 2u);
  // Placed only after both pairs have been handed over, since it would have joined them at once.
  // It lies 10 units off, well within reach of both sides, and one hand-over must link left and
  // right: 2 + 1 + 2 = 5 pieces.
  PuzzleDraggingItem* middle = place(2, 2);
  middle->setX(middle->x() + 10 * fit());
  f.onRotateComplete(middle);
  EXPECT_EQ(f.containers().size(), 1u) << "the emptied container goes in the same pass";
  EXPECT_EQ(middle->getAllSnapped().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.dragItems[std::size_t(i)]->parent(), f.containers().front().get());
}

}  // namespace

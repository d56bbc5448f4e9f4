/*
 * Checks how a single animation record is applied to a display object. With a fixed part, the
 * record poses that part; with a null part, the record's own target is put on top of the container
 * and its hide target taken off. Position is scaled by the given ratio, and alpha counts only when
 * the last argument is true.
 */
#include <gtest/gtest.h>

#include "display/Quad.h"
#include "game/views/FrameRecord.h"

namespace {

using game::FrameRecord;

std::shared_ptr<gpu::Quad> quad() { return std::make_shared<gpu::Quad>(10, 10); }

TEST(FrameRecordTest, TheMatrixPosesThePartAndThePositionIsScaled) {
  gpu::Sprite container;
  auto part = quad();
  container.addChild(part);
  FrameRecord mirrored;
  mirrored.rotation = 180;  // the editor's reading; the matrix decides
  mirrored.matrixA = -1;
  // Far from the expected result, so a translation taken from the matrix instead of x and y would
  // be noticed.
  mirrored.matrixTX = 999;
  mirrored.x = 10;
  mirrored.y = 20;
  game::applyFrameRecord(mirrored, container, part.get(), 0.5, false);
  const core::Matrix m = part->transformationMatrix();
  EXPECT_DOUBLE_EQ(m.a, -1);
  EXPECT_DOUBLE_EQ(m.d, 1) << "mirrored left to right, not upside down";
  // The position is scaled by the ratio: 10 x 0.5 = 5 and 20 x 0.5 = 10.
  EXPECT_DOUBLE_EQ(m.tx, 5);
  EXPECT_DOUBLE_EQ(m.ty, 10);
}

TEST(FrameRecordTest, AFixedPartsTrackIgnoresTargetsInItsRecords) {
  gpu::Sprite container;
  auto part = quad(), stray = quad();
  FrameRecord r;
  r.target = stray;
  r.x = 7;
  game::applyFrameRecord(r, container, part.get(), 1, false);
  EXPECT_EQ(part->x(), 7);
  EXPECT_EQ(stray->parent(), nullptr);
  EXPECT_EQ(container.numChildren(), 0);
}

TEST(FrameRecordTest, AlphaAppliesOnlyOnFadingTracksAndZeroIsKept) {
  gpu::Sprite container;
  auto part = quad();
  FrameRecord r;
  r.alpha = 0;
  game::applyFrameRecord(r, container, part.get(), 1, false);
  EXPECT_EQ(part->alpha(), 1);
  game::applyFrameRecord(r, container, part.get(), 1, true);
  EXPECT_EQ(part->alpha(), 0);
  // A record without alpha differs from one with alpha 0: it leaves the part as the previous
  // record set it.
  FrameRecord noAlpha;
  game::applyFrameRecord(noAlpha, container, part.get(), 1, true);
  EXPECT_EQ(part->alpha(), 0) << "until a later record sets another value";
}

TEST(FrameRecordTest, SwappedImagesComeOnTopAndGoOffWithoutCopies) {
  gpu::Sprite container;
  auto first = quad(), second = quad(), other = quad();
  container.addChild(other);
  FrameRecord showFirst;
  showFirst.target = first;
  showFirst.hideTarget = second;  // not shown yet: nothing to take off
  game::applyFrameRecord(showFirst, container, nullptr, 1, false);
  ASSERT_EQ(container.numChildren(), 2);
  EXPECT_EQ(container.childAt(1).get(), first.get());

  // It is already a child, so this only moves it to the top and the count stays at 2.
  container.addChild(other);  // something else on top
  FrameRecord again;
  again.target = first;
  game::applyFrameRecord(again, container, nullptr, 1, false);
  EXPECT_EQ(container.numChildren(), 2) << "no second copy";
  EXPECT_EQ(container.childAt(1).get(), first.get()) << "moved to the top";

  FrameRecord swap;
  swap.target = second;
  swap.hideTarget = first;
  game::applyFrameRecord(swap, container, nullptr, 1, false);
  EXPECT_EQ(container.numChildren(), 2);
  // Taken off the container but not disposed, so a later record can show the same object again.
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_FALSE(first->disposed()) << "kept for later steps";
  EXPECT_EQ(container.childAt(1).get(), second.get());
}

}  // namespace

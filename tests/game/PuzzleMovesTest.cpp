/*
 * Plays whole puzzle fields through simulated mouse input and checks which move the auto-player
 * picks. The fixture's solve() asks PuzzleMoves::next for a move, converts its stage points to
 * device points, sends press, drag and release, and runs frames so that the field can react before
 * it asks again.
 */
#include "autoplay/PuzzleMoves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PuzzleRig.h"
#include "autoplay/Scene.h"
#include "autoplay/SyntheticInput.h"

namespace {

using autoplay::PuzzleMove;
using autoplay::PuzzleMoves;

// The auto-player's moves on a real field, sent as mouse events through
// the window's queue, on a 1024 x 768 device with the game's stage of 512 x 384.
class PuzzleMovesTest : public PuzzleRig {
 protected:
  PuzzleMovesTest() : PuzzleRig({.pumpEvents = true}) {}

  // Plays moves until the field reports completion; the number of moves, or -1.
  int solve(game::GameEngine& field, int maxMoves = 300) {
    bool finished = false;
    field.onFinished.add([&] { finished = true; });
    int moves = 0;
    for (int i = 0; i < 3000 && !finished; ++i) {
      const auto move = PuzzleMoves::next(field);
      // No move can simply mean that a piece is still turning, so a frame passes and the question
      // is asked again. Such waits count against the 3000 rounds but not against maxMoves.
      if (!move) {
        frames(1);
        continue;
      }
      if (++moves > maxMoves) return -1;
      const core::Point from = scene.stageToDevice(move->from), to = scene.stageToDevice(move->to);
      input.press(from);
      frames(1);
      if (move->kind == PuzzleMove::Kind::Drag)
        for (int step = 1; step <= 5; ++step) {
          // Five equal steps that end on the target: from x 100 to 200 the pointer passes 120,
          // 140, 160, 180 and 200.
          input.move({from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
          frames(1);
        }
      input.release(to);
      frames(2);
    }
    return finished ? moves : -1;
  }

  autoplay::Scene scene{engine, *classicStage};
  autoplay::SyntheticInput input{window};
};

struct Cut {
  int sizeIndex;
  uint64_t seed;
};

class PuzzleMovesSolve : public PuzzleMovesTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(PuzzleMovesSolve, TapsEachPieceUprightThenDragsItHomeUntilThePictureIsComplete) {
  game::GameEngine& field = load(GetParam().sizeIndex, GetParam().seed);
  field.startGame();
  const std::size_t pieces = field.dragItems.size();
  const int moves = solve(field);
  // Both -1, for too many moves or no completion, and 0, for a field finished without a move, stop
  // the test here, before the cast below could turn -1 into a huge count.
  ASSERT_GT(moves, 0) << "not solved";
  // One drag per piece, and a few taps for the turned ones.
  EXPECT_LE(std::size_t(moves), pieces * 8);
  for (const auto& piece : field.dragItems) EXPECT_TRUE(PuzzleMoves::isHome(*piece)) << piece->name();
  EXPECT_FALSE(PuzzleMoves::next(field));
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, PuzzleMovesSolve, ::testing::Values(Cut{0, 1}, Cut{2, 5}, Cut{4, 9}));

TEST_F(PuzzleMovesTest, APieceStillTurningIsLeftAloneAndAPieceHomeIsNeverChosen) {
  game::GameEngine& field = load(0, 3);
  field.startGame();
  game::PuzzleDraggingItem& top = *field.dragItems.back();
  top.setCurrentRotation(0);
  top.setAnimatedRotation(450);
  EXPECT_FALSE(PuzzleMoves::next(field)) << "the top piece is turning";
  frames(10);
  ASSERT_TRUE(PuzzleMoves::next(field));

  for (const auto& piece : field.dragItems) {
    piece->setCurrentRotation(0);
    piece->setX(piece->pieceProperties->toBeRightX);
    piece->setY(piece->pieceProperties->toBeRightY);
  }
  EXPECT_FALSE(PuzzleMoves::next(field));
}

}  // namespace

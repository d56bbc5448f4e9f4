/*
 * Plays the put-piece and magnet bonuses on a loaded level. Activating a bonus marks pieces, and
 * activating a marked piece spends a use and starts a timed flight, so the tests run frames before
 * they check positions. The remaining uses are counted in the engine, and the last use removes
 * that bonus's marks. Ending and clearing a level must also silence flights under way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PuzzleRig.h"
#include "PuzzleSolver.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"
#include "game/views/engine/bonuses/TimeBonus.h"

namespace {

using game::GameEngine;
using game::PuzzleDraggingItem;

class GameEngineBonusTest : public PuzzleRig {
 protected:
  GameEngine& start() {
    GameEngine& f = load(4, 9);
    f.onFinished.add([this] { ++finished; });
    f.startGame();
    for (const auto& p : f.dragItems) p->setCurrentRotation(45);  // none upright: nothing links by chance
    return f;
  }
  // Adds 1 for each piece whose bonus has the given type. The pointer is tested first, since a
  // piece may carry none.
  int marked(const GameEngine& f, const std::string& type) const {
    int n = 0;
    for (const auto& p : f.dragItems) n += p->bonuObject() && p->bonuObject()->type == type;
    return n;
  }
  double fit() const { return game::AssetsManager::fitInRatio; }
  int finished = 0;
};

TEST_F(GameEngineBonusTest, PutPieceSendsMarkedPiecesHomeAndItsLastUseClearsEveryMark) {
  GameEngine& f = start();
  auto put = std::make_shared<game::BonusPutPiece>();
  put->remainBonuses = 3;
  f.activateBonus(put);
  EXPECT_EQ(f.bonusPutPiecesTogetherRemains, 3u);
  EXPECT_EQ(marked(f, put->type), 24) << "every free piece not near home";
  auto magnet = std::make_shared<game::MagnetBonus>();
  // Set by hand, without activating the magnet, to show that the other bonus leaves this count
  // alone.
  f.bonusMagnetRemains = 5;
  // Three uses were granted, so the third pass is the last use.
  for (int use = 0; use < 3; ++use) {
    PuzzleDraggingItem& p = *f.dragItems[std::size_t(use)];
    f.onBonusPieceActivated(&p);
    EXPECT_FALSE(p.enabled);
    // The angle may be any number of whole turns, so the remainder is compared and not the angle
    // itself.
    EXPECT_EQ(std::fmod(p.animatedRotation(), 360), 0) << "turned upright on the way";
  }
  frames(90);
  for (int use = 0; use < 3; ++use) EXPECT_TRUE(PuzzleSolver::inPlace(*f.dragItems[std::size_t(use)])) << use;
  EXPECT_EQ(marked(f, put->type), 0) << "the last use takes every mark away";
  EXPECT_EQ(f.bonusMagnetRemains, 5u) << "the other counter keeps its count";
  f.activateBonus(std::make_shared<game::TimeBonus>());
  EXPECT_EQ(marked(f, put->type) + marked(f, magnet->type), 0) << "a time bonus changes nothing on the field";
}

TEST_F(GameEngineBonusTest, TheMagnetGathersFreeNeighboursOnePitchBesideTheMeetingPointAndHandsOver) {
  GameEngine& f = start();
  // Piece 7 (column 1, row 1) in the left strip, outside the good-position box.
  PuzzleDraggingItem& p = *f.dragItems[7];
  p.setX(5);
  p.setY(5);
  auto magnet = std::make_shared<game::MagnetBonus>();
  f.activateBonus(magnet);
  ASSERT_EQ(p.bonuObject(), magnet);
  const std::vector<PuzzleDraggingItem*> neighbours = f.getAttractablePieces(&p);
  ASSERT_EQ(neighbours.size(), 4u) << "above, below, left and right";
  f.onBonusPieceActivated(&p);
  EXPECT_EQ(marked(f, magnet->type), 0) << "one use granted: all marks go";
  frames(75);  // 1.25 s
  frames(2);
  // The piece itself goes to 560, 760 in design units. Its left neighbour, in column 0 of the same
  // row, has an offset of -280 and belongs at 280, 760.
  const double tx = 560 * fit(), ty = 760 * fit(), pitch = 280 * fit();
  EXPECT_NEAR(p.x(), tx, 1e-6);
  EXPECT_NEAR(p.y(), ty, 1e-6);
  for (PuzzleDraggingItem* n : neighbours) {
    const double dx = (n->pieceProperties->xPos - 1) * pitch, dy = (n->pieceProperties->yPos - 1) * pitch;
    EXPECT_NEAR(n->x(), tx + dx, 1e-6);
    EXPECT_NEAR(n->y(), ty + dy, 1e-6);
    EXPECT_EQ(std::fmod(n->animatedRotation(), 360), 0);
    EXPECT_TRUE(n->isSnapped()) << "linked at the hand-over";
  }
  EXPECT_TRUE(p.enabled);
}

TEST_F(GameEngineBonusTest, APieceByTheScreensEdgeMeetsItsNeighboursInTheMiddleSoNoneIsLeftOffTheScreen) {
  GameEngine& f = start();
  // Column 1 at the left edge, its row at home height: not off on both axes, so it would stay put.
  PuzzleDraggingItem& p = *f.dragItems[13];
  // The body begins one margin inside the piece's own x, so this puts it right at the screen's
  // left edge, and a neighbour one pitch further left would be out of sight.
  p.setX(-p.marginOnStage());
  p.setY(p.pieceProperties->toBeRightY);
  PuzzleDraggingItem& left = *f.dragItems[12];
  auto magnet = std::make_shared<game::MagnetBonus>();
  f.activateBonus(magnet);
  ASSERT_EQ(p.bonuObject(), magnet);
  f.onBonusPieceActivated(&p);
  frames(80);
  EXPECT_NEAR(p.x(), 560 * fit(), 1e-6) << "met at the meeting point instead";
  EXPECT_NEAR(left.x(), (560 - 280) * fit(), 1e-6);
  EXPECT_GT(left.x() + left.marginOnStage(), 0) << "the left neighbour's body is on the screen";
}

TEST_F(GameEngineBonusTest, APieceTwoOffOnOneAxisIsNotAttractable) {
  GameEngine& f = start();
  PuzzleDraggingItem& p = *f.dragItems[7];
  PuzzleDraggingItem& right = *f.dragItems[8];
  // Far from home on x but only 2 off on y, which is enough to leave the piece out.
  right.setX(right.pieceProperties->toBeRightX + 100);
  right.setY(right.pieceProperties->toBeRightY + 2);
  const auto found = f.getAttractablePieces(&p);
  EXPECT_EQ(std::count(found.begin(), found.end(), &right), 0);
}

TEST_F(GameEngineBonusTest, FlightsAndHandOversOfAClearedLevelTouchNothing) {
  GameEngine& f = start();
  auto put = std::make_shared<game::BonusPutPiece>();
  // Two uses are granted and one is spent, so this bonus is still active when the level is
  // cleared.
  put->remainBonuses = 2;
  f.activateBonus(put);
  f.onBonusPieceActivated(f.dragItems[0].get());
  auto magnet = std::make_shared<game::MagnetBonus>();
  f.activateBonus(magnet);
  // Takes the first piece that carries the magnet's mark, whichever it is, and stops there because
  // one use is all that is needed.
  for (const auto& p : f.dragItems) {
    if (p->bonuObject() && p->bonuObject()->type == magnet->type) {
      f.onBonusPieceActivated(p.get());
      break;
    }
  }
  // Well short of the 75 frames a magnet gathering takes, so the level ends with its hand-over
  // pending.
  frames(10);
  f.onLevelEnd();
  f.clearAll();
  // Two seconds, long past the moment of the hand-over, so a callback left behind would have fired
  // by now.
  frames(120);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(f.dragItems.empty());
}

}  // namespace

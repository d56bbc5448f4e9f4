// Random one- and two-finger touches over a 24-piece boss level with bonuses
// marked and breaks running, checking after every sequence that the field is
// still sound and, at the end, still solvable by touches alone.
// MOSSBANK_FUZZ_SEQUENCES sets the number of sequences (default 300).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "PuzzleRig.h"
#include "PuzzleSolver.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"

namespace {

using game::GameEngine;
using game::PuzzleDraggingItem;
using gpu::TouchPhase;

class GameEngineTouchFuzzTest : public PuzzleRig {
 protected:
  std::mt19937 rng{20261227};
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

  core::Point anywhere() {
    const core::Rect& stage = game::AssetsManager::stage();
    return {uniform(0, stage.width), uniform(0, stage.height)};
  }
  core::Point onAPiece() {
    const PuzzleDraggingItem& p = *field->dragItems[std::size_t(pick(0, int(field->dragItems.size()) - 1))];
    return {p.x() + p.bodyCentre().x + uniform(-10, 10), p.y() + p.bodyCentre().y + uniform(-10, 10)};
  }
  core::Point somewhere() { return pick(0, 2) == 0 ? anywhere() : onAPiece(); }

  void oneFinger() {
    core::Point at = somewhere();
    touch(TouchPhase::Began, at);
    for (int moves = pick(0, 4); moves > 0; --moves) {
      at = {at.x + uniform(-150, 150), at.y + uniform(-150, 150)};
      touch(TouchPhase::Moved, at);
      if (pick(0, 3) == 0) frames(1, uniform(10, 120));
    }
    touch(TouchPhase::Ended, at);
  }

  void twoFingers() {
    const core::Point a = somewhere();
    core::Point b{a.x + uniform(-80, 80), a.y + uniform(-80, 80)};
    touch(TouchPhase::Began, a, 1);
    touch(TouchPhase::Began, b, 2);
    for (int moves = pick(1, 4); moves > 0; --moves) {
      const double turn = uniform(-0.4, 0.4);
      const double dx = b.x - a.x, dy = b.y - a.y;
      b = {a.x + dx * std::cos(turn) - dy * std::sin(turn), a.y + dx * std::sin(turn) + dy * std::cos(turn)};
      touch(TouchPhase::Moved, b, 2);
    }
    // Either finger may lift first.
    if (pick(0, 1)) {
      touch(TouchPhase::Ended, b, 2);
      touch(TouchPhase::Ended, a, 1);
    } else {
      touch(TouchPhase::Ended, a, 1);
      touch(TouchPhase::Ended, b, 2);
    }
  }

  void bonus() {
    if (pick(0, 1)) {
      auto put = std::make_shared<game::BonusPutPiece>();
      put->remainBonuses = uint32_t(pick(1, 3));
      field->activateBonus(put);
    } else {
      auto magnet = std::make_shared<game::MagnetBonus>();
      magnet->remainBonuses = uint32_t(pick(1, 3));
      field->activateBonus(magnet);
    }
  }

  // The field's structure as the rules keep it.
  void checkSound(int sequence) {
    const GameEngine& f = *field;
    const core::Rect& stage = game::AssetsManager::stage();
    std::set<const gpu::Sprite*> containers;
    for (const auto& c : f.containers()) {
      containers.insert(c.get());
      ASSERT_EQ(c->parent(), f.holder().get()) << "sequence " << sequence;
    }
    std::map<const gpu::Sprite*, std::set<PuzzleDraggingItem*>> members;
    for (const auto& p : f.dragItems) {
      // Within reach: a free piece at rest has part of its body on the stage.
      // (A piece in flight is disabled; a magnet gathering beside a piece at
      // the screen's edge, or a snap aligning on a group there, may leave a
      // member's centre off it, so a group needs one member with its centre
      // on the stage, checked below.)
      const double fit = game::AssetsManager::fitInRatio;
      const double m = p->marginOnStage();
      const core::Rect body{p->x() + m, p->y() + m, p->pieceProperties->instanceWidth * fit,
                            p->pieceProperties->instanceHeight * fit};
      const bool atRest = p->enabled && !p->isSnapped();
      ASSERT_TRUE(!atRest || (body.right() > 0 && body.x < stage.width && body.bottom() > 0 && body.y < stage.height))
          << "sequence " << sequence << ": " << p->name() << " at " << p->x() << "," << p->y();
      for (auto [link, back] : {std::pair{p->snapLeft, &PuzzleDraggingItem::snapRight},
                                std::pair{p->snapRight, &PuzzleDraggingItem::snapLeft},
                                std::pair{p->snapTop, &PuzzleDraggingItem::snapBottom},
                                std::pair{p->snapBottom, &PuzzleDraggingItem::snapTop}}) {
        if (link) {
          ASSERT_EQ(link->*back, p.get()) << "links stay symmetric, sequence " << sequence;
        }
      }
      const gpu::Sprite* parent = p->parent();
      if (parent != f.holder().get()) {
        ASSERT_TRUE(containers.count(parent)) << "a piece lies in the holder or in a group container";
        members[parent].insert(p.get());
      }
    }
    // A group lies in one container, a container holds one group, and the group can be reached.
    for (const auto& [container, pieces] : members) {
      const auto group = (*pieces.begin())->getAllSnapped();
      ASSERT_EQ(std::set<PuzzleDraggingItem*>(group.begin(), group.end()), pieces)
          << "sequence " << sequence;
      bool reachable = false;
      for (const PuzzleDraggingItem* p : group) {
        const core::Point centre{p->x() + p->bodyCentre().x, p->y() + p->bodyCentre().y};
        reachable = reachable || (centre.x >= 0 && centre.x <= stage.width && centre.y >= 0 && centre.y <= stage.height);
      }
      ASSERT_TRUE(reachable) << "sequence " << sequence;
    }
  }
};

TEST_F(GameEngineTouchFuzzTest, RandomTouchesLeaveASoundAndSolvableField) {
  auto record = std::make_shared<game::LevelRecord>(*levels[9]);
  record->sizeIndex = 4;
  record->boss = 1;
  record->breakInterval = 2;
  record->breakingPieces = 2;
  record->seconds = 59 * 60;
  GameEngine& f = loadRecord(record, 77);
  int finished = 0;
  f.onFinished.add([&finished] { ++finished; });
  f.startGame();
  const char* setting = std::getenv("MOSSBANK_FUZZ_SEQUENCES");
  const int sequences = setting ? std::atoi(setting) : 300;
  for (int s = 0; s < sequences; ++s) {
    const int kind = pick(0, 9);
    switch (kind) {
      case 0:
        bonus();
        break;
      case 1:
      case 2:
        twoFingers();
        break;
      case 3:
        f.onRotateComplete(f.dragItems[std::size_t(pick(0, 23))].get());
        break;
      default:
        oneFinger();
    }
    frames(pick(1, 3), uniform(10, 200));
    checkSound(s);
    if (HasFatalFailure()) return;
  }
  // Let flights land, stop the breaks, and solve what is left.
  f.pause();
  frames(40, 100);
  checkSound(sequences);
  PuzzleSolver solver(f, [this](TouchPhase phase, core::Point at, int finger) { touch(phase, at, finger); },
                      [this](int n) { frames(n); });
  if (finished == 0) {
    EXPECT_TRUE(solver.solve([&finished] { return finished > 0; }, 4000));
  }
  EXPECT_EQ(finished, 1);
}

}  // namespace

/*
 * Takes a boss level through its cycle of marking pieces and then breaking their links, on the
 * rig's virtual clock. startBoss loads an altered copy of a level, installs a vibration service
 * that logs into the fixture, starts the game and links pieces 0 and 1. The tests then use play to
 * stop just before and just after a due moment, and read the markers, the vibrations and the
 * pair's link to tell whether a marking or a break took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PuzzleRig.h"
#include "core/Application.h"

namespace {

using game::GameEngine;
using game::PuzzleDraggingItem;

class CountingVibration : public core::VibrationService {
 public:
  explicit CountingVibration(std::vector<int>* log) : log_(log) {}
  bool isSupported() const override { return true; }
  void vibrate(int ms) override { log_->push_back(ms); }

 private:
  std::vector<int>* log_;
};

// A boss level: a mark every 30 s, two pieces a break, on a virtual clock.
class GameEngineBossTest : public PuzzleRig {
 protected:
  // Changes a copy, so the record in levels keeps its values. The 300 s limit lies far beyond the
  // longest boss test here, 70 s of play, so the countdown cannot end a level in between.
  GameEngine& startBoss(uint32_t breakingPieces = 2) {
    auto record = std::make_shared<game::LevelRecord>(*levels[9]);
    record->sizeIndex = 4;
    record->boss = 1;
    record->breakInterval = 30;
    record->breakingPieces = breakingPieces;
    record->seconds = 300;
    GameEngine& f = loadRecord(record, 21);
    core::Application::instance().setVibration(std::make_unique<CountingVibration>(&vibrations));
    f.onFinished.add([this] { ++finished; });
    f.startGame();
    linkPair(f);
    return f;
  }

  // Pieces 0 and 1 joined, away from home.
  void linkPair(GameEngine& f) {
    PuzzleDraggingItem& a = *f.dragItems[0];
    PuzzleDraggingItem& b = *f.dragItems[1];
    a.setCurrentRotation(0);
    b.setCurrentRotation(0);
    const double fit = game::AssetsManager::fitInRatio;
    // The offset of 100 and 400 design units keeps the pair from landing at home. 280 is the pitch
    // between neighbours, so b fits beside a exactly and the hand-over links them.
    a.setX(a.pieceProperties->toBeRightX + 100 * fit);
    a.setY(a.pieceProperties->toBeRightY + 400 * fit);
    b.setX(a.x() + 280 * fit);
    b.setY(a.y());
    f.onRotateComplete(&a);
    ASSERT_EQ(a.snapRight, &b);
  }

  // Seconds of play on the virtual clock: 100 ms frames, long stretches mostly in 1 s frames.
  void play(double seconds) {
    // For 30.5 s this gives 29 frames of 1 s and then 15 of 100 ms, so the end of a stretch is
    // stepped finely. The 0.5 added below rounds the count, since a product just under a whole
    // number would otherwise lose a frame.
    const int whole = seconds > 2 ? int(seconds) - 1 : 0;
    frames(whole, 1000);
    frames(int((seconds - whole) * 10 + 0.5), 100);
  }

  bool pairLinked() const { return field->dragItems[0]->snapRight == field->dragItems[1].get(); }

  std::vector<int> vibrations;
  int finished = 0;
};

TEST_F(GameEngineBossTest, MarksAtTheIntervalAndThrowsBothOfAPair12SecondsLater) {
  GameEngine& f = startBoss(2);
  play(29.9);
  EXPECT_TRUE(effects->markers.empty());
  play(0.2);
  EXPECT_EQ(effects->markers.size(), 2u) << "both members of the pair";
  ASSERT_EQ(f.choose.size(), 2u);
  // This stops at 31.1 s and the next stretch at 31.3 s, on either side of the break due 1.2 s
  // after the marking at 30 s.
  play(1.0);
  EXPECT_TRUE(pairLinked()) << "not before 31.2 s";
  EXPECT_TRUE(vibrations.empty());
  play(0.2);
  EXPECT_FALSE(pairLinked());
  EXPECT_FALSE(f.dragItems[0]->isSnapped());
  EXPECT_FALSE(f.dragItems[1]->isSnapped()) << "the second is thrown after the first cut their link";
  EXPECT_EQ(vibrations, (std::vector<int>{400}));
  EXPECT_FALSE(f.dragItems[0]->enabled) << "disabled for the flight";
  play(1.5);
  EXPECT_TRUE(f.dragItems[0]->enabled);
  EXPECT_TRUE(f.containers().empty()) << "no group left";
  const double fit = game::AssetsManager::fitInRatio;
  for (int i : {0, 1}) {
    const PuzzleDraggingItem& p = *f.dragItems[std::size_t(i)];
    const double strip = game::CuttingGrid::frameCorner(game::AssetsManager::stage(), fit).x;
    const double bodyX = p.x() + p.marginOnStage();
    EXPECT_TRUE(bodyX <= strip || bodyX >= game::AssetsManager::stage().width - strip - p.pieceProperties->instanceWidth * fit)
        << "back at a scatter point";
  }
  // Ends at 62.8 s, past a second marking at 60 s and its break at 61.2 s.
  play(30);
  EXPECT_EQ(vibrations.size(), 2u) << "every break vibrates, also with nothing to break";
}

TEST_F(GameEngineBossTest, APauseBetweenMarkingAndBreakDropsTheBreakAndResumeStartsAFullInterval) {
  GameEngine& f = startBoss();
  play(30.5);
  ASSERT_FALSE(effects->markers.empty());
  f.pause();
  // Runs past the moment the break was due, 0.7 s after the pause.
  play(5);
  EXPECT_TRUE(pairLinked());
  EXPECT_TRUE(vibrations.empty());
  f.resume();
  play(29.5);
  EXPECT_EQ(effects->markers.size(), 2u) << "no marking before a full interval after the resume";
  play(0.6);
  EXPECT_EQ(effects->markers.size(), 4u);
}

TEST_F(GameEngineBossTest, ARestartJustAfterAMarkingStillBreaksThePiecesChosenThen) {
  GameEngine& f = startBoss();
  play(30.5);
  ASSERT_EQ(f.choose.size(), 2u);
  f.restart();
  // Joined again so that the choice made before the restart has a link to cut.
  linkPair(f);
  play(0.6);
  EXPECT_TRUE(vibrations.empty());
  play(0.2);
  EXPECT_EQ(vibrations.size(), 1u) << "0.7 s later";
  EXPECT_FALSE(pairLinked());
}

TEST_F(GameEngineBossTest, NoMarkingAfterTheLevelEndsNorAfterAResumeOfAnEndedLevel) {
  GameEngine& f = startBoss();
  f.onLevelEnd();
  play(35);
  EXPECT_TRUE(effects->markers.empty());
  f.pause();
  f.resume();
  play(35);
  EXPECT_TRUE(effects->markers.empty()) << "a resume of an ended level starts no boss cycle";
  EXPECT_TRUE(pairLinked());
}

TEST_F(GameEngineBossTest, AClearedLevelIgnoresTheBreakAlreadyMarked) {
  GameEngine& f = startBoss();
  play(30.5);
  ASSERT_FALSE(f.choose.empty());
  f.clearAll();
  play(2);
  EXPECT_TRUE(vibrations.empty()) << "the marked break of a cleared level does nothing";
  EXPECT_TRUE(f.choose.empty());
}

TEST_F(GameEngineBossTest, AnOrdinaryLevelNeverMarks) {
  GameEngine& f = load(4, 5);
  f.startGame();
  linkPair(f);
  // Long enough for two markings at a boss level's interval of 30 s.
  play(65);
  f.pause();
  f.resume();
  f.restart();
  play(65);
  EXPECT_TRUE(effects->markers.empty());
}

}  // namespace

/*
 * Tests the sheep in two layers: first the recorded tracks as plain data, then the sprite that
 * plays them on a stage. The data tests pin exact values, grids and rest poses; the sprite tests
 * compare each part with those same tracks, so they check timing and placement, not the content.
 * Each advance of the stage counts one frame, and a record lasts three. Positions are multiplied
 * by the menu ratio held in GameStatics, while turns and scales are taken as recorded. The
 * textures must be registered before a sheep is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "RegisteredTextures.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "game/views/main_menu/BurnedSheep.h"
#include "game/views/main_menu/BurnedSheepTracks.h"
#include "game/host/GameHost.h"

namespace {

namespace tracks = game::burned_sheep_tracks;
using game::BurnedSheep;
using game::FrameRecord;
using Track = std::vector<FrameRecord>;

// Compares exactly, without tolerance, since a held or repeated pose is expected to be the same
// numbers. Two records without alpha are equal, but a missing alpha differs from any given one.
// The visible flag and the targets are left out.
bool samePose(const FrameRecord& a, const FrameRecord& b) {
  return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation &&
         a.matrixA == b.matrixA && a.matrixB == b.matrixB && a.matrixC == b.matrixC && a.matrixD == b.matrixD &&
         a.matrixTX == b.matrixTX && a.matrixTY == b.matrixTY && a.alpha == b.alpha;
}

// The slack is measured in steps, not in units: 0.005 with a step of 1/65536 allows a
// two-hundredth of that step. Some slack is needed because a step such as 0.05 has no exact binary
// form.
bool onGrid(double value, double step, double slack = 1e-9) {
  const double units = value / step;
  return std::abs(units - std::round(units)) <= slack;
}

// The flag selects the smoke's own rules: it has an alpha, its translation is shifted, and it does
// not return to its first pose.
struct NamedTrack {
  const char* name;
  Track records;
  bool isSmoke;
};

std::vector<NamedTrack> allTracks() {
  return {{"eye2", tracks::eye2Track(), false},   {"eye1", tracks::eye1Track(), false},
          {"hand1", tracks::hand1Track(), false}, {"hand2", tracks::hand2Track(), false},
          {"mouth", tracks::mouthTrack(), false}, {"head", tracks::headTrack(), false},
          {"smoke", tracks::smokeTrack(), true}};
}

TEST(BurnedSheepTracksTest, EveryRecordIsAConsistentPoseOnItsGrid) {
  for (const NamedTrack& track : allTracks()) {
    // Stops the test on a wrong length, since the tests below index records up to 319 directly.
    ASSERT_EQ(track.records.size(), 320u) << track.name;
    for (std::size_t i = 0; i < track.records.size(); ++i) {
      const FrameRecord& r = track.records[i];
      SCOPED_TRACE(std::string(track.name) + " record " + std::to_string(i));
      EXPECT_TRUE(r.visible);
      EXPECT_FALSE(r.target || r.hideTarget);
      EXPECT_EQ(r.alpha.has_value(), track.isSmoke) << "only the smoke fades";
      EXPECT_TRUE(onGrid(r.x, 0.05) && onGrid(r.y, 0.05));
      // The editor's reading of the matrix agrees with the matrix.
      const double turn = r.rotation * std::numbers::pi / 180;
      EXPECT_NEAR(r.scaleX, std::hypot(r.matrixA, r.matrixB), 1e-6);
      EXPECT_NEAR(r.scaleY, std::hypot(r.matrixC, r.matrixD), 1e-6);
      // A turn of -90 with both scales 1 gives A = 0, B = -1, C = 1 and D = 0, which is what hand1
      // holds at record 18.
      EXPECT_NEAR(r.matrixA, r.scaleX * std::cos(turn), 1e-4);
      EXPECT_NEAR(r.matrixB, r.scaleX * std::sin(turn), 1e-4);
      EXPECT_NEAR(r.matrixC, -r.scaleY * std::sin(turn), 1e-4);
      EXPECT_NEAR(r.matrixD, r.scaleY * std::cos(turn), 1e-4);
      // A few cells (smoke, hand1's record 29) sit one single-precision step off the 1/65536 grid.
      for (double m : {r.matrixA, r.matrixB, r.matrixC, r.matrixD}) EXPECT_TRUE(onGrid(m, 1.0 / 65536, 0.005)) << m;
      // The translation is the quarter unit nearest the position (4 up and left of it on the smoke).
      const double shift = track.isSmoke ? 4 : 0;
      EXPECT_TRUE(onGrid(r.matrixTX, 0.25) && onGrid(r.matrixTY, 0.25));
      // The nearest quarter is never more than an eighth away. The head's y of 8.55, for example,
      // becomes 8.5, a distance of 0.05; the tiny extra absorbs rounding.
      EXPECT_LE(std::abs(r.matrixTX - (r.x - shift)), 0.125 + 1e-9);
      EXPECT_LE(std::abs(r.matrixTY - (r.y - shift)), 0.125 + 1e-9);
    }
  }
}

TEST(BurnedSheepTracksTest, AllMotionEndsAtRecordFortyAndMostPartsComeBackToRest) {
  for (const NamedTrack& track : allTracks()) {
    SCOPED_TRACE(track.name);
    for (std::size_t i = 41; i < 320; ++i) EXPECT_TRUE(samePose(track.records[i], track.records[40])) << i;
    // Record 40 is held to the end of the track, so comparing it with record 0 tells whether the
    // wrap is seamless. The smoke has faded out by then and must differ.
    EXPECT_EQ(samePose(track.records[40], track.records[0]), !track.isSmoke)
        << "every part but the smoke loops without a jump";
  }
  // The arms are at rest earlier than the other parts, from record 30 on.
  for (const Track& arm : {tracks::hand1Track(), tracks::hand2Track()})
    for (std::size_t i = 30; i < 320; ++i) EXPECT_TRUE(samePose(arm[i], arm[0])) << i;
}

TEST(BurnedSheepTracksTest, TheSmokeFadesByWholePercentsOnASixteenthOfAPercentGrid) {
  const Track smoke = tracks::smokeTrack();
  for (int i = 0; i < 320; ++i) {
    // Falls linearly to 54% at record 19 and to nothing at record 26, cut down to whole percents.
    const double percent = i <= 19 ? std::floor(100 - 46.0 * i / 19 + 1e-9)
                                   : std::max(0.0, std::floor(54 - 54.0 * (i - 19) / 7 + 1e-9));
    // The percentage is rounded to 256ths. Record 1 gives 97.58, cut to 97, then 248.32 rounded to
    // 248, so 248/256 = 0.96875. Record 20 gives 46.28, cut to 46 and stored as 118/256. Such
    // fractions are exact in binary, so equality can be tested directly.
    EXPECT_EQ(*smoke[static_cast<std::size_t>(i)].alpha, std::round(percent / 100 * 256) / 256) << "record " << i;
  }
  EXPECT_EQ(smoke[19].x, -27.25);
  EXPECT_EQ(smoke[19].y, -81.3);
  EXPECT_EQ(smoke[26].x, -62.3);
  EXPECT_EQ(smoke[26].y, -131.85);
  EXPECT_EQ(smoke[26].matrixA, 0.5660400390625);
  EXPECT_EQ(smoke[26].matrixD, 0.717926025390625);
}

TEST(BurnedSheepTracksTest, InBetweenRecordsOfTheEyesArmsAndHead) {
  const Track eye1 = tracks::eye1Track(), eye2 = tracks::eye2Track();
  const Track hand1 = tracks::hand1Track(), hand2 = tracks::hand2Track();
  const Track mouth = tracks::mouthTrack(), head = tracks::headTrack();
  for (const Track* eye : {&eye1, &eye2}) EXPECT_TRUE(samePose((*eye)[17], (*eye)[29]));
  // eye2 swells exactly halfway at 17 and 29.
  for (int i : {17, 29}) EXPECT_EQ(eye2[static_cast<std::size_t>(i)].matrixA, (1 + 1.28887939453125) / 2);
  EXPECT_EQ(eye2[34].x, 6.2);
  EXPECT_EQ(eye2[34].y, -7.95);
  EXPECT_EQ(eye1[18].matrixD, 1.2708282470703125);
  EXPECT_EQ(eye1[18].x, 10.5) << "a twentieth further right while swollen";

  EXPECT_EQ(hand1[18].rotation, -90);
  EXPECT_EQ((std::vector<double>{hand1[18].matrixA, hand1[18].matrixB, hand1[18].matrixC, hand1[18].matrixD}),
            (std::vector<double>{0, -1, 1, 0}));
  // hand2 passes through one turn both ways, a twentieth apart in place.
  EXPECT_EQ(hand2[17].rotation, hand2[29].rotation);
  EXPECT_EQ(hand2[17].matrixB, hand2[29].matrixB);
  // Positions on the 0.05 grid are not exact in binary, so their difference is compared with a
  // tolerance, while the repeated turn above must match exactly.
  EXPECT_NEAR(hand2[29].x - hand2[17].x, 0.05, 1e-9);
  EXPECT_NEAR(hand2[29].y - hand2[17].y, 0.05, 1e-9);
  EXPECT_EQ(hand2[18].rotation, -134.8585205078125);

  // The mouth turns with the head; only the head stays in place.
  for (std::size_t i = 0; i < 320; ++i) {
    // Turn, scale and matrix are shared exactly; only the position differs, as the mouth is
    // carried around the head's fixed point. A change to one track's turns needs the same change
    // in the other.
    EXPECT_EQ(mouth[i].rotation, head[i].rotation) << i;
    EXPECT_EQ(mouth[i].scaleX, head[i].scaleX) << i;
    EXPECT_EQ((std::vector<double>{mouth[i].matrixA, mouth[i].matrixB, mouth[i].matrixC, mouth[i].matrixD}),
              (std::vector<double>{head[i].matrixA, head[i].matrixB, head[i].matrixC, head[i].matrixD}))
        << i;
    EXPECT_EQ(head[i].x, 14.25);
    EXPECT_EQ(head[i].y, 8.55);
  }
  EXPECT_EQ(mouth[34].rotation, -29.856719970703125);
  EXPECT_EQ(mouth[34].x, 39.95);
  EXPECT_EQ(mouth[34].y, 17.7);
}

// Child order, back to front, with the box each test texture is drawn as.
struct PartSpec {
  const char* texture;
  double width, height;
};
// No two boxes have the same size, so a part built with the wrong texture is noticed by its width
// and height.
const std::vector<PartSpec> kParts{{"sheep6leg1", 11, 17},  {"sheep6leg2", 13, 19},  {"sheep6body", 61, 45},
                                   {"sheepSmoke", 41, 57},  {"head6", 37, 33},       {"sheep6mouth", 15, 7},
                                   {"sheep6arm1", 9, 27},   {"sheep6arm2", 29, 11},  {"sheep6eye1", 5, 9},
                                   {"sheep6eye2", 7, 5}};
// The values 0 to 9 index both kParts and the sheep's children, so this list, the table and the
// order in which the sheep adds its parts must change together.
enum Child { Leg1, Leg2, Body, Smoke, Head, Mouth, Hand1, Hand2, Eye1, Eye2 };

std::vector<RegisteredTextures::Box> boxes() {
  std::vector<RegisteredTextures::Box> out;
  for (const PartSpec& part : kParts) out.push_back({part.texture, part.width, part.height});
  return out;
}

class BurnedSheepTest : public ::testing::Test {
 protected:
  // The moving parts with their tracks, in the order the tracks are read.
  std::vector<std::pair<Child, Track>> moving() {
    // The legs and the body are missing here because they have no track; their fixed places are
    // checked separately.
    return {{Smoke, tracks::smokeTrack()}, {Head, tracks::headTrack()},   {Mouth, tracks::mouthTrack()},
            {Hand1, tracks::hand1Track()}, {Hand2, tracks::hand2Track()}, {Eye1, tracks::eye1Track()},
            {Eye2, tracks::eye2Track()}};
  }

  // Every moving part shows record `index` at ratio k; the others keep full opacity.
  void expectShows(const BurnedSheep& sheep, std::size_t index, double k, const std::string& when) {
    for (const auto& [child, track] : moving()) {
      const FrameRecord& r = track[index];
      const auto part = sheep.childAt(child);
      const core::Matrix m = part->transformationMatrix();
      const std::string what = when + ": " + kParts[child].texture + " on record " + std::to_string(index);
      // The display tree keeps a matrix as scales and turns and reads the smoke's
      // slightly skewed ones back as plain turns: near, not equal.
      EXPECT_NEAR(m.a, r.matrixA, 1e-4) << what;
      EXPECT_NEAR(m.b, r.matrixB, 1e-4) << what;
      EXPECT_NEAR(m.c, r.matrixC, 1e-4) << what;
      EXPECT_NEAR(m.d, r.matrixD, 1e-4) << what;
      // The expected place comes from x and y, not from the matrix translation, which is rounded
      // to quarters. For the head at ratio 0.5, y is 8.55 * 0.5 = 4.275, where the rounded value
      // would give 4.25.
      EXPECT_DOUBLE_EQ(m.tx, r.x * k) << what;
      EXPECT_DOUBLE_EQ(m.ty, r.y * k) << what;
      // A record without alpha means full opacity, so parts other than the smoke are expected at
      // 1.
      EXPECT_EQ(part->alpha(), r.alpha.value_or(1.0)) << what;
    }
  }

  // The statics come first so that the ratio is in place before any sheep is built in a test body.
  game::GameStatics statics{{.mainMenuRatio = 0.5}};
  RegisteredTextures textures{boxes()};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};

TEST_F(BurnedSheepTest, BuiltWithCentredPartsInOrderFixedPartsPlacedAndRecordZeroShown) {
  BurnedSheep sheep;
  ASSERT_EQ(sheep.numChildren(), 10);
  for (int i = 0; i < 10; ++i) {
    auto part = std::dynamic_pointer_cast<gpu::Sprite>(sheep.childAt(i));
    ASSERT_TRUE(part);
    // Each part is a sprite around one image that is shifted by half its size, so the part's own
    // origin is the picture's centre and turns happen about it. The 11 x 17 leg has its image at
    // (-5.5, -8.5).
    ASSERT_EQ(part->numChildren(), 1) << kParts[i].texture;
    const auto image = part->childAt(0);
    EXPECT_DOUBLE_EQ(image->width(), kParts[i].width) << kParts[i].texture;
    EXPECT_DOUBLE_EQ(image->height(), kParts[i].height) << kParts[i].texture;
    // Odd sizes: half-unit offsets show that nothing snaps.
    EXPECT_EQ(image->x(), -kParts[i].width / 2) << kParts[i].texture;
    EXPECT_EQ(image->y(), -kParts[i].height / 2) << kParts[i].texture;
  }
  const struct {
    Child child;
    double x, y;
  } fixed[]{{Leg1, 22.5, 107.6}, {Leg2, 48.45, 106.05}, {Body, 27.1, 50.9}};
  for (const auto& f : fixed) {
    const auto part = sheep.childAt(f.child);
    // Fixed parts get the ratio once, at construction: the first leg's x of 22.5 becomes 11.25.
    EXPECT_EQ(part->transformationMatrix(), (core::Matrix{1, 0, 0, 1, f.x * 0.5, f.y * 0.5}))
        << kParts[f.child].texture;
    EXPECT_EQ(part->alpha(), 1);
  }
  expectShows(sheep, 0, 0.5, "before any frame");
}

TEST_F(BurnedSheepTest, OneRecordEveryThirdFrameLoopingOverNineHundredFiftySevenFramesWithoutRecord319) {
  auto sheep = std::make_shared<BurnedSheep>();
  stage->addChild(sheep);
  const auto fixedBefore = sheep->childAt(Body)->transformationMatrix();
  // Frames 1-3 repeat the constructor's record 0; after the wrap record 0 lasts three frames.
  for (int frame = 1; frame <= 2 * 957 + 4; ++frame) {
    stage->advanceFrame();
    // Integer division gives each record three frames: 1 to 3 show record 0, frame 4 shows record
    // 1 and frame 957 shows record 318. Frame 958 gives 319 % 319 = 0, so record 319 is never
    // reached. The run covers two full loops and ends on record 1 of the third.
    expectShows(*sheep, static_cast<std::size_t>((frame - 1) / 3 % 319), 0.5, "frame " + std::to_string(frame));
  }
  EXPECT_EQ(sheep->childAt(Body)->transformationMatrix(), fixedBefore);
}

TEST_F(BurnedSheepTest, SpotChecksOfTheSequence) {
  auto sheep = std::make_shared<BurnedSheep>();
  stage->addChild(sheep);
  const Track smoke = tracks::smokeTrack();
  // One slot more than the frames played, so that the index is the frame number; slot 0 stays
  // unused.
  std::vector<double> alphaAt(962);
  for (int frame = 1; frame <= 961; ++frame) {
    stage->advanceFrame();
    alphaAt[static_cast<std::size_t>(frame)] = sheep->childAt(Smoke)->alpha();
  }
  // The frames sit on both sides of each change. Frame 78 shows record 25, the last with visible
  // smoke, and frame 79 shows record 26, where it is gone. Frame 957 ends the loop, 958 to 960
  // show record 0 again, and 961 moves on to record 1.
  const struct {
    int frame;
    double alpha;
  } cases[]{{3, 1}, {4, *smoke[1].alpha}, {78, *smoke[25].alpha}, {79, 0}, {957, 0}, {958, 1}, {960, 1},
            {961, *smoke[1].alpha}};
  for (const auto& c : cases) EXPECT_EQ(alphaAt[static_cast<std::size_t>(c.frame)], c.alpha) << "frame " << c.frame;
}

TEST_F(BurnedSheepTest, PositionsFollowTheRatioAtEachStepWhileTurnsAndScalesDoNot) {
  auto sheep = std::make_shared<BurnedSheep>();
  stage->addChild(sheep);
  // Frame 54 still shows record 17; the next one steps to record 18. The ratio is changed between
  // them so that it takes effect together with a new record.
  for (int frame = 1; frame <= 54; ++frame) stage->advanceFrame();  // on to record 18, arms raised
  statics.setMainMenuRatio(0.25);
  stage->advanceFrame();
  expectShows(*sheep, 18, 0.25, "after the ratio changed");
  EXPECT_EQ(sheep->childAt(Body)->x(), 27.1 * 0.5) << "fixed parts were placed once";
  // The raised arm's own rightward axis points up the screen.
  const core::Point axis = sheep->childAt(Hand1)->transformationMatrix().transformVector({1, 0});
  EXPECT_NEAR(axis.x, 0, 1e-12);
  // The stage's y grows downwards, so -1 points up.
  EXPECT_EQ(axis.y, -1);
}

TEST_F(BurnedSheepTest, StandsStillOffTheStageAndGoesOnWhereItStopped) {
  auto sheep = std::make_shared<BurnedSheep>();
  stage->addChild(sheep);
  for (int frame = 1; frame <= 10; ++frame) stage->advanceFrame();
  // The local shared_ptr keeps the sheep alive while it is off the stage. Ten frames have brought
  // it to record 9 / 3 = 3, and the hundred frames below must not move it on.
  stage->removeChild(sheep.get());
  for (int frame = 0; frame < 100; ++frame) stage->advanceFrame();
  expectShows(*sheep, 3, 0.5, "off the stage");
  stage->addChild(sheep);
  // As if no time had passed: frames 11 and 12 still show record 3, frame 13 record 4.
  for (int frame = 11; frame <= 13; ++frame) {
    stage->advanceFrame();
    expectShows(*sheep, static_cast<std::size_t>((frame - 1) / 3), 0.5, "back on frame " + std::to_string(frame));
  }
}

// Uses no fixture, because BurnedSheepTest would register the textures. The statics are still
// created, so the missing texture is the only thing that can stop the constructor here. The
// message names the backmost part, which shows that the first lookup already fails; its double
// space is part of the expected text.
TEST(BurnedSheepWithoutTexturesTest, FailsWithTheRegistrysErrorForTheFirstPart) {
  const game::GameStatics statics{{.mainMenuRatio = 0.5}};
  try {
    BurnedSheep sheep;
    ADD_FAILURE() << "built without textures";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "textureAssociate[sheep6leg1]  is null");
  }
}

}  // namespace

// Writes what a player sees of a level, scattered and solved, for a look:
// $MOSSBANK_SHOTS/<device>-level<n>-<pieces>-<state>.png when that directory
// is set, else to a scratch directory, only to see that the frame is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PuzzleRig.h"
#include "TempDir.h"

namespace {

template <int W, int H>
class PicturesOn : public PuzzleRig {
 protected:
  PicturesOn() : PuzzleRig(W, H) {}

  void shoot(int level, int sizeIndex, bool solved) {
    game::GameEngine& field = load(sizeIndex, 5, level, solved);
    // A hand-over, as after the last drop: the pieces lying home lose their drop shadows.
    if (solved) field.onRotateComplete(field.dragItems.front().get());
    frames(2);
    const char* kept = std::getenv("MOSSBANK_SHOTS");
    TempDir scratch;
    const std::filesystem::path dir = kept && *kept ? std::filesystem::path(kept) : scratch.path();
    std::filesystem::create_directories(dir);
    const std::string file = std::to_string(W) + "x" + std::to_string(H) + "-level" + std::to_string(level) + "-" +
                             std::to_string(field.dragItems.size()) + (solved ? "-solved" : "-scattered") + ".png";
    std::string error;
    EXPECT_TRUE(engine.writeFramePng(dir / file, &error)) << error;
  }
};

using Pictures43 = PicturesOn<1024, 768>;
using Pictures169 = PicturesOn<1920, 1080>;

TEST_F(Pictures43, Level1Scattered) { shoot(1, 0, false); }
TEST_F(Pictures43, Level1Solved) { shoot(1, 0, true); }
TEST_F(Pictures43, Level24Scattered) { shoot(24, 4, false); }
TEST_F(Pictures43, Level24Solved) { shoot(24, 4, true); }
TEST_F(Pictures169, Level1Scattered) { shoot(1, 0, false); }
TEST_F(Pictures169, Level1Solved) { shoot(1, 0, true); }
TEST_F(Pictures169, Level24Scattered) { shoot(24, 4, false); }
TEST_F(Pictures169, Level24Solved) { shoot(24, 4, true); }

}  // namespace

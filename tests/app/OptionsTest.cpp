/*
 * Checks the command line from parsing to its effects: which words are refused and with what
 * message, what the usage text tells, whether a picture path can be written, and which window is
 * chosen for a given desktop. The parsing and window tests go through parse, which turns a list of
 * words into an argv.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Desktop.h"
#include "TempDir.h"
#include "Options.h"
#include "platform/AppStorage.h"

namespace {

namespace fs = std::filesystem;

// The argv pointers refer to the buffers of words, a copy owned by this call, so they stay valid
// until parseOptions returns. The program name takes slot 0 and is counted in argc.
app::Options parse(std::vector<std::string> words) {
  std::vector<char*> argv{const_cast<char*>("mossbank")};
  for (std::string& word : words) argv.push_back(word.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data());
}

// Gives the message of the refusal, or an empty string when the words are accepted; as each
// expected message has text, an accepted case fails the comparison. An exception of another type
// passes through and fails the test.
std::string refusal(std::vector<std::string> words) {
  try {
    parse(std::move(words));
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

TEST(Options, NumbersOutsideTheirRangeAreRefusedWithTheRange) {
  struct Case {
    std::vector<std::string> words;
    std::string message;
  };
  const std::vector<Case> cases{
      {{"--frames", "0"}, "--frames must be a whole number from 1 to 1000000, not \"0\""},
      {{"--frames", "1000001"}, "--frames must be a whole number from 1 to 1000000, not \"1000001\""},
      {{"--frames", "99999999999999999999999"}, "--frames must be a whole number from 1 to 1000000"},
      {{"--frames", "-5"}, "--frames must be a whole number from 1 to 1000000, not \"-5\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--device", "319x600"}, "--device width must be a whole number from 320 to 8192, not \"319\""},
      {{"--device", "1024x"}, "--device height must be a whole number from 320 to 8192, not \"\""},
      {{"--device", "1024*768"}, "--device needs WxH, such as 1920x1080"},
      {{"--fullscreen", "--device", "1024x768"}, "--fullscreen and --device exclude each other"},
      {{"--windowed"}, "unknown option --windowed"},
  };
  // Only the beginning is compared, as long as the expected message, so a case may leave off the
  // tail, as the 23-digit number does. That number is too large for 64 bits and must still get the
  // range message.
  for (const Case& c : cases) EXPECT_EQ(refusal(c.words).substr(0, c.message.size()), c.message) << c.words[0];
}

// Both ends of each range are inclusive: 1 and 1000000 frames, 320 and 8192 pixels a side.
TEST(Options, TheLimitsThemselvesAreTaken) {
  const app::Options small = parse({"--frames", "1", "--device", "320x320"});
  EXPECT_EQ(small.frames, 1u);
  EXPECT_EQ(small.device, (std::pair<int, int>{320, 320}));
  const app::Options large = parse({"--frames", "1000000", "--device", "8192x8192", "--png", "out.png"});
  EXPECT_EQ(large.frames, 1000000u);
  EXPECT_EQ(large.device, (std::pair<int, int>{8192, 8192}));
  EXPECT_FALSE(large.fullscreen);
  EXPECT_TRUE(parse({"--fullscreen"}).fullscreen);
}

TEST(Options, UsageTellsHowToQuitAndWhereTheAssetsAre) {
  const std::string usage = app::usage();
  for (const char* told : {"--fullscreen", "close the window", "Alt+F4", "MOSSBANK_ASSETS", "1 to 1000000"})
    EXPECT_NE(usage.find(told), std::string::npos) << told;
}

TEST(Options, APictureThatCannotBeWrittenIsToldBeforeTheRun) {
  const TempDir scratch;
  const fs::path& dir = scratch.path();
  EXPECT_EQ(app::pngPathProblem((dir / "shot.png").string()), std::nullopt);
  EXPECT_FALSE(fs::exists(dir / "shot.png")) << "the check leaves nothing behind";

  // The temporary stream closes at the end of this statement, so the three bytes are in the file
  // before the check looks at it.
  std::ofstream(dir / "kept.png") << "old";
  EXPECT_EQ(app::pngPathProblem((dir / "kept.png").string()), std::nullopt);
  EXPECT_EQ(fs::file_size(dir / "kept.png"), 3u) << "a picture already there is kept";

  EXPECT_EQ(app::pngPathProblem(dir.string()), dir.string() + " is a directory");
  EXPECT_EQ(app::pngPathProblem((dir / "none" / "shot.png").string()), "no directory " + (dir / "none").string());
}

TEST(Desktop, AWindowUnlessAskedForTheWholeScreen) {
  struct Case {
    std::vector<std::string> words;
    core::Point desktop;
    int width, height;
    bool fullscreen;
  };
  // The window keeps the 1280 x 800 shape, 1.6 to 1, and fractions are cut off. For 1366 x 768 the
  // height is 691.2 and the width 691.2 * 1.6 = 1105.92, giving 1105 x 691. For 1024 x 768 the
  // width is 921.6 and the height 576. A size given with --device is kept even when wider than the
  // desktop.
  const std::vector<Case> cases{
      {{}, {1920, 1080}, 1280, 800, false},
      {{}, {2560, 1440}, 1280, 800, false},
      {{}, {1366, 768}, 1105, 691, false},  // nine tenths of the height
      {{}, {1024, 768}, 921, 576, false},   // nine tenths of the width
      {{}, {0, 0}, 1280, 800, false},       // a desktop that cannot be told
      {{"--device", "2340x1080"}, {1920, 1080}, 2340, 1080, false},
      {{"--fullscreen"}, {1920, 1080}, 0, 0, true},
  };
  for (const Case& c : cases) {
    const plat::Window::Options window = app::desktop::windowFor(parse(c.words), c.desktop);
    SCOPED_TRACE(std::to_string(c.desktop.x) + " x " + std::to_string(c.desktop.y));
    EXPECT_EQ(window.fullscreenDesktop, c.fullscreen);
    // The zeros in the fullscreen case are not compared.
    if (!c.fullscreen) {
      EXPECT_EQ(window.width, c.width);
      EXPECT_EQ(window.height, c.height);
    }
  }
}

TEST(Desktop, AWrongAssetsDirectoryIsNamedInOneMessage) {
  // The storage is one instance shared by the whole process, so the directory is kept here and put
  // back at the end for later tests.
  const fs::path kept = plat::AppStorage::instance().assetsDirectory();
  EXPECT_EQ(app::desktop::assetsProblem(), std::nullopt);
  plat::AppStorage::instance().setAssetsDirectory("/nowhere/assets");
  const auto problem = app::desktop::assetsProblem();
  // Stops the test here if there is no message, since the next lines dereference it.
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("/nowhere/assets"), std::string::npos) << *problem;
  EXPECT_NE(problem->find("MOSSBANK_ASSETS"), std::string::npos) << *problem;
  plat::AppStorage::instance().setAssetsDirectory(kept);
}

}  // namespace

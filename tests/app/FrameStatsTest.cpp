/*
 * Runs a real window and engine on a virtual clock, lets app::FrameStats write its file, then
 * reads the lines back and checks them word by word. A second test covers a file that cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStats.h"
#include "TempDir.h"
#include "core/Clock.h"
#include "core/Loop.h"
#include "display/Engine.h"
#include "display/Quad.h"
#include "display/Texture.h"
#include "platform/Window.h"

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FrameStats, WritesALineAFrameWithItsScreenDrawCallsAndUploadsAndALineALoadWithTheMemoryThen) {
  const TempDir dir;
  const auto file = dir / "frame-stats.txt";
  core::Loop loop(std::make_shared<core::VirtualClock>());
  plat::Window window(plat::Window::Options{"stats", 64, 48, false});
  gpu::Engine engine(window, loop, {0, 0, 64, 48}, 32, 24);
  engine.stage().addChild(std::make_shared<gpu::Quad>(8, 8, 0xFFFFFF));
  // The callback captures this string by reference, so assigning it between frames changes the
  // name written for the next one.
  std::string screen = "SplashScreen";
  {
    // The inner block ends the life of stats before the file is read, so anything it writes on
    // destruction is there too.
    app::FrameStats stats(file, loop, engine.renderer(), [&] { return std::string_view(screen); });
    loop.advanceFrames(1, 16);
    screen = "MainMenuView";
    // Made between the two frames, so it counts towards the second: uploads are 0 for frame 0 and
    // 1 for frame 1, which is why the check below compares them with i.
    gpu::Texture::fromBitmap(engine.renderer(), std::make_shared<media::Bitmap>(4, 4));
    loop.advanceFrames(1, 16);
    stats.load("GamePlayView", 123.45);
  }
  const auto lines = linesOf(file);
  // Two frame lines, then a load line and a memory line from the single load call.
  ASSERT_EQ(lines.size(), 4u);
  for (int i : {0, 1}) {
    std::istringstream words(lines[i]);
    std::string kind, name;
    int frame = -1, drawCalls = -1, uploads = -1;
    double cpu = -1;
    words >> kind >> frame >> name >> cpu >> drawCalls >> uploads;
    ASSERT_FALSE(words.fail()) << lines[i];
    EXPECT_EQ(kind, "frame");
    EXPECT_EQ(frame, i);
    EXPECT_EQ(name, i == 0 ? "SplashScreen" : "MainMenuView");
    EXPECT_GE(cpu, 0);
    EXPECT_EQ(drawCalls, 1);
    EXPECT_EQ(uploads, i) << "the texture made before the second frame";
  }
  // The time is written to one decimal, so 123.45 becomes 123.5.
  EXPECT_EQ(lines[2], "load GamePlayView 123.5");
  std::istringstream memory(lines[3]);
  std::string kind, what;
  unsigned long long kilobytes = 0;
  memory >> kind >> what >> kilobytes;
  ASSERT_FALSE(memory.fail()) << lines[3];
  EXPECT_EQ(kind, "memory");
  EXPECT_EQ(what, "GamePlayView");
  // A process with a window and a GL context is resident in megabytes, not bytes or terabytes.
  EXPECT_GT(kilobytes, 1024u);
  // The upper bound in kilobytes is 64 GiB.
  EXPECT_LT(kilobytes, 64ull * 1024 * 1024);
}

TEST(FrameStats, AFileThatCannotBeWrittenIsRefusedAtTheStart) {
  core::Loop loop(std::make_shared<core::VirtualClock>());
  plat::Window window(plat::Window::Options{"stats", 32, 32, false});
  gpu::Renderer renderer(window.sdlWindow());
  EXPECT_THROW(app::FrameStats("/nonexistent-dir/stats.txt", loop, renderer, [] { return std::string_view("x"); }),
               std::runtime_error);
}

}  // namespace

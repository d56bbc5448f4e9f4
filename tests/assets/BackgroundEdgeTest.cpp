// The background as the game shows it: drawn at 8/10 on its canvas, then
// magnified by 10/8 with bilinear filtering on a device of two pixels per
// unit. Where the art meets the stage's right or bottom edge, the last
// device pixels must show the art, not what lies below it.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "TempDir.h"
#include "display/Image.h"
#include "display/Stage.h"

namespace {

// The fixture art is one opaque rectangle of this colour.
constexpr uint32_t kArt = 0xFFE54444;
constexpr uint32_t kBelow = 0x0000FF;

bool isArtColour(uint32_t argb) {
  for (const int shift : {16, 8, 0})
    if (std::abs(int((argb >> shift) & 0xFF) - int((kArt >> shift) & 0xFF)) > 2) return false;
  return true;
}

// "" when every pixel of the column (or row) shows the art, else the first that does not.
std::string firstOff(const media::Bitmap& shown, bool column, int at, int length) {
  for (int i = 0; i < length; ++i) {
    const uint32_t argb = column ? shown.getPixel32(at, i) : shown.getPixel32(i, at);
    if (!isArtColour(argb)) return "pixel " + std::to_string(i) + " is " + std::to_string(argb >> 16 & 0xFF) + "," +
                                   std::to_string(argb >> 8 & 0xFF) + "," + std::to_string(argb & 0xFF);
  }
  return "";
}

TEST(BackgroundEdge, TheLastDevicePixelsShowTheArt) {
  struct Case {
    const char* what;
    double stageWidth, stageHeight;
  } cases[] = {
      {"art 25.6 x 19.2: both edges end inside a pixel", 32, 24},
      {"art 24 wide: the right edge ends on a pixel boundary", 30, 20},
      {"art 24.8 wide: a sample reaches two texels past the edge", 31, 20},
      {"art 24 high: the bottom edge ends on a pixel boundary", 20, 30},
      {"art 24.8 high: a sample reaches two texels past the edge", 20, 31},
  };
  for (const Case& c : cases) {
    TempDir dirs;
    GpuLoop gpu;
    PipelineStart start(dirs.path() / "data", dirs.path() / "store", kFixtureArt, c.stageWidth, c.stageHeight);
    ASSERT_TRUE(start.runStartSteps(gpu)) << c.what;

    const int deviceWidth = static_cast<int>(2 * c.stageWidth), deviceHeight = static_cast<int>(2 * c.stageHeight);
    auto stage = std::make_shared<gpu::Stage>(c.stageWidth, c.stageHeight);
    auto background = std::make_shared<gpu::Image>(start.background);
    background->setScale(10.0 / 8);
    stage->addChild(background);
    gpu.renderer.setViewport({0, 0, double(deviceWidth), double(deviceHeight)}, c.stageWidth, c.stageHeight);
    gpu.renderer.setClearColor(kBelow);
    gpu.renderer.renderFrame(*stage);
    const media::Bitmap shown = gpu.renderer.readPixels();

    EXPECT_EQ(firstOff(shown, true, deviceWidth - 1, deviceHeight), "") << c.what << ": right edge";
    EXPECT_EQ(firstOff(shown, false, deviceHeight - 1, deviceWidth), "") << c.what << ": bottom edge";
  }
}

}  // namespace

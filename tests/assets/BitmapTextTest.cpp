// Text drawn into bitmaps and the crops of the game's text textures, crops
// and copies of bitmaps, and rasterised copies of display objects.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "game/utils/BitmapUtils.h"
#include "game/utils/Cloner.h"
#include "vector/Fonts.h"
#include "vector/Shape.h"

namespace {

using game::BitmapUtils;
using game::Cloner;

// Checks text bitmaps, crops, scale factors and rasterised copies by reading pixels back, with no
// GPU or game data involved. The fixture registers the fonts once for the tests that draw text,
// and gameText() gives them one shared style. The crop and cloning tests at the end build their
// own sources and need no fonts.
class BitmapText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(vec::Fonts::registerDirectory(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts"));
  }
  static media::BitmapPtr gameText(const std::string& text, double size) {
    return BitmapUtils::getBitmapText(text, "Allgemeine", size, 0xF7931E, 1, 0x603813);
  }
};

// Total opacity of the rows from..to (exclusive), over the whole width.
uint64_t inkIn(const media::Bitmap& bitmap, int from, int to) {
  // Summing alpha rather than comparing pixels lets a crop be checked against its source although
  // the rows have moved.
  uint64_t sum = 0;
  // The range is clamped to the bitmap, so rows outside it add nothing.
  for (int y = std::max(from, 0); y < std::min(to, bitmap.height()); ++y)
    for (int x = 0; x < bitmap.width(); ++x) sum += bitmap.getPixel32(x, y) >> 24;
  return sum;
}

TEST_F(BitmapText, EveryCropKeepsAllOfItsText) {
  struct Case {
    const char* text;
    // rowsRemoved is the total and includes topCut: 60 and 114 take 60 rows off the top and 54 off
    // the bottom.
    double size, topCut, rowsRemoved;
  } cases[] = {
      {"START GAME", 126, 60, 114}, {"LOAD GAME", 126, 60, 114}, {"back", 131, 70, 112.5},
      {"resume", 131, 75, 120},     {"restart", 131, 75, 120},   {"main menu", 131, 70, 112.5},
      {"AMAZING!", 266, 75, 120},   {"WOW!", 266, 75, 120},      {"GOOD!", 266, 75, 120},
      {"GREAT JOB!", 266, 75, 120}, {"EXCELLENT!", 266, 75, 120},
  };
  for (const Case& c : cases) {
    const media::BitmapPtr text = gameText(c.text, c.size);
    // The fraction is dropped after the subtraction, so 112.5 removes 113 rows: a height of 200
    // would keep 87.
    const int kept = static_cast<int>(text->height() - c.rowsRemoved);
    const media::BitmapPtr cropped = BitmapUtils::getCroppedBitmap(*text, 0, c.topCut, text->width(), kept);
    EXPECT_EQ(cropped->height(), kept) << c.text;
    // Without any ink the comparison below would hold for a blank bitmap.
    EXPECT_GT(inkIn(*text, 0, text->height()), 0u) << c.text;
    EXPECT_EQ(inkIn(*cropped, 0, kept), inkIn(*text, 0, text->height())) << c.text << ": ink cut by the crop";
  }
}

TEST_F(BitmapText, LinesBreakOnlyAtLineBreaks) {
  const media::BitmapPtr one = gameText("A", 40);
  const media::BitmapPtr two = gameText("A\nA", 40);
  const media::BitmapPtr longLine = gameText(std::string(60, 'A'), 40);
  EXPECT_GT(two->height(), one->height());
  EXPECT_EQ(two->width(), one->width());
  EXPECT_EQ(longLine->height(), one->height());
  // The bound is 25 times the width of one letter's bitmap, well below 60 because that width also
  // holds the margin, which does not repeat per letter.
  EXPECT_GT(longLine->width(), 50 * one->width() / 2);
}

TEST_F(BitmapText, TheBitmapIsSixPixelsWiderThanTheTextBox) {
  for (const int glow : {0, 1}) {
    const media::BitmapPtr text = BitmapUtils::getBitmapText("Wide", "Allgemeine", 50, 0xF7931E, glow, 0x603813);
    vec::TextField field;
    field.setAutoSize(vec::TextField::AutoSize::Left);
    field.setTextFormat(vec::TextFormat{.font = "Allgemeine", .size = 50});
    field.setText("Wide");
    // The sum is truncated, not rounded: a box 100.7 wide would give 106.
    EXPECT_EQ(text->width(), static_cast<int>(field.width() + 6)) << "glow " << glow;
  }
}

TEST(BitmapCrops, PixelsBeyondTheSourceStayTransparent) {
  media::Bitmap source(10, 10, true, 0xFFFF0000);
  const media::BitmapPtr cropped = BitmapUtils::getCroppedBitmap(source, 5, 5, 10, 10);
  EXPECT_EQ(cropped->width(), 10);
  // Pixel 2,2 of the crop is 7,7 of the source. Pixel 7,7 would be 12,12, past the 10 x 10 source,
  // so it stays clear.
  EXPECT_EQ(cropped->getPixel32(2, 2), 0xFFFF0000u);
  EXPECT_EQ(cropped->getPixel32(7, 7), 0u);
  EXPECT_EQ(source.getPixel32(9, 9), 0xFFFF0000u);
}

TEST(BitmapCrops, ScaleFactorPerMode) {
  struct Case {
    const char* mode;
    // The plain ratios are 200 / 100 = 2 across and 150 / 50 = 3 down. The expanding fit takes the
    // larger; the inside fit takes the smaller after the inset, (200 - 50) / 100 = 1.5. An unknown
    // mode gives 1.
    double scale;
  } cases[] = {
      {BitmapUtils::FULL_FIT_AND_EXPANDING, 3},
      {BitmapUtils::FULL_FIT_HORIZONTAL_AND_EXPAND_VERTICAL, 2},
      {BitmapUtils::FULL_FIT_VERTICAL_AND_EXPAND_HORIZONTAL, 3},
      {BitmapUtils::FULL_FIT_INSIDE, 1.5},
      {"stretched", 1},
  };
  // 100 x 50 to 200 x 150, with a horizontal inset of 50 that only the inside fit uses.
  for (const Case& c : cases) EXPECT_EQ(BitmapUtils::getScaleFactor(100, 50, 200, 150, c.mode, 50, 0), c.scale) << c.mode;
}

vec::ShapePtr square(double size) {
  auto shape = std::make_shared<vec::Shape>();
  shape->graphics().beginFill(0x00FF00);
  shape->graphics().drawRect(0, 0, size, size);
  shape->graphics().endFill();
  return shape;
}

TEST(Cloning, RasterisedCopiesTakeTheObjectsOwnSizeAndScale) {
  auto shape = square(10.7);
  shape->setScaleY(0.5);
  // Were the position applied, the square would fall outside its own 10 pixel wide copy.
  shape->setX(40);
  // Its own size, truncated, drawn without its own transform.
  const media::BitmapPtr own = Cloner::cloneBitmap3(*shape);
  EXPECT_EQ(own->width(), 10);
  // The height is 10.7 * 0.5 = 5.35, cut to 5, so row 7 below lies outside the copy and reads as
  // 0.
  EXPECT_EQ(own->height(), 5);
  EXPECT_EQ(own->getPixel32(2, 2), 0xFF00FF00u);
  EXPECT_EQ(own->getPixel32(2, 7), 0u);
  EXPECT_EQ(Cloner::cloneBitmap2Advanced(*shape)->getPixel32(2, 7), 0u);
  // cloneBitmap4 applies the scale: rows past 5.35 stay empty.
  const media::BitmapPtr scaled = Cloner::cloneBitmap4(*shape, true, 0xFFFFFF, false, 20, 20);
  EXPECT_EQ(scaled->getPixel32(2, 4), 0xFF00FF00u);
  EXPECT_EQ(scaled->getPixel32(2, 7), 0u);
  // An opaque copy keeps its fill around the object.
  const media::BitmapPtr opaque = Cloner::cloneBitmap3(*shape, false, 0x0000FF, false, 20, 20);
  // The fill is given without alpha, yet reads back as fully opaque; 15,15 is beyond the square's
  // 10.7 x 5.35.
  EXPECT_EQ(opaque->getPixel32(15, 15), 0xFF0000FFu);
}

}  // namespace

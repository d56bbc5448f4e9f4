// Scaled and empty bitmaps, scaled rectangles, copied text fields and the
// plain rasterised copy of a display object.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "game/utils/BitmapUtils.h"
#include "game/utils/Cloner.h"
#include "vector/Bitmap.h"
#include "vector/Fonts.h"

namespace {

using game::BitmapUtils;
using game::Cloner;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Red on the left half, blue on the right.
media::BitmapPtr redBlue(int width, int height) {
  auto bitmap = std::make_shared<media::Bitmap>(width, height, true, kRed);
  bitmap->fillRect(core::Rect{width / 2.0, 0, width / 2.0, double(height)}, kBlue);
  return bitmap;
}

TEST(BitmapCopies, ScaledBitmapsKeepHardEdgesAndDropFractions) {
  struct Case {
    int width;
    double scale;
    int scaledWidth;
    int lastRed;  // last column still red: no blending at the seam
  } cases[] = {
      {2, 4, 8, 3},
      {4, 2.5, 10, 4},
      {6, 0.5, 3, 1},
  };
  for (const Case& c : cases) {
    const media::BitmapPtr source = redBlue(c.width, 2);
    const media::BitmapPtr scaled = BitmapUtils::getScaledBitmap(*source, c.scale);
    EXPECT_EQ(scaled->width(), c.scaledWidth) << "scale " << c.scale;
    EXPECT_EQ(scaled->height(), static_cast<int>(2 * c.scale)) << "scale " << c.scale;
    EXPECT_EQ(scaled->getPixel32(c.lastRed, 0), kRed) << "scale " << c.scale;
    EXPECT_EQ(scaled->getPixel32(c.lastRed + 1, 0), kBlue) << "scale " << c.scale;
    EXPECT_EQ(scaled->getPixel32(c.scaledWidth - 1, scaled->height() - 1), kBlue) << "scale " << c.scale;
  }
  // The source is left as it was.
  const media::BitmapPtr source = redBlue(2, 2);
  BitmapUtils::getScaledBitmap(*source, 3);
  EXPECT_EQ(source->width(), 2);
  EXPECT_EQ(source->getPixel32(1, 1), kBlue);
}

TEST(BitmapCopies, ScaledRectangleKeepsItsCorner) {
  EXPECT_EQ(BitmapUtils::getScaledRect(core::Rect{3, -4, 10, 6}, 1.5), (core::Rect{3, -4, 15, 9}));
}

TEST(BitmapCopies, EmptyBitmapIsTransparentWhite) {
  const media::BitmapPtr empty = BitmapUtils::getEmptyBitmap(7.9, 3);
  EXPECT_EQ(empty->width(), 7);
  EXPECT_EQ(empty->height(), 3);
  EXPECT_TRUE(empty->transparent());
  EXPECT_EQ(empty->getPixel32(6, 2), 0u);
}

TEST(BitmapCopies, ClonedTextFieldTakesFormatTextAndBoxOnly) {
  ASSERT_TRUE(vec::Fonts::registerDirectory(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts"));
  vec::TextField source;
  source.setTextFormat(vec::TextFormat{.font = "MyriadPro-Regular", .size = 30, .color = 0x123456,
                                       .align = vec::TextFormat::Align::Center});
  source.setMultiline(true);
  source.setAutoSize(vec::TextField::AutoSize::Left);
  source.setText("two\nlines");
  source.setX(40);

  const vec::TextFieldPtr copy = BitmapUtils::cloneTextField(source);
  EXPECT_EQ(copy->textFormat(), source.textFormat());
  EXPECT_EQ(copy->text(), "two\nlines");
  EXPECT_EQ(copy->fieldWidth(), source.width());
  EXPECT_EQ(copy->fieldHeight(), source.height());
  // What is not copied keeps a new field's default.
  EXPECT_EQ(copy->autoSize(), vec::TextField::AutoSize::None);
  EXPECT_FALSE(copy->multiline());
  EXPECT_EQ(copy->x(), 0);
  // The copy is a field of its own.
  source.setText("changed");
  EXPECT_EQ(copy->text(), "two\nlines");
}

TEST(BitmapCopies, PlainCloneIsTheObjectInItsOwnSpaceWithoutSmoothing) {
  // A 2 x 1 picture shown four times as large, inside a holder that is moved
  // and scaled itself: only the child's scale applies.
  auto picture = std::make_shared<vec::Bitmap>(redBlue(2, 1), false);
  picture->setScaleX(4);
  picture->setScaleY(4);
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(picture);
  holder->setX(25);

  const media::BitmapPtr copy = Cloner::cloneBitmap(*holder);
  EXPECT_EQ(copy->width(), 8);
  EXPECT_EQ(copy->height(), 4);
  EXPECT_EQ(copy->getPixel32(3, 2), kRed);
  EXPECT_EQ(copy->getPixel32(4, 2), kBlue);

  // An object smaller than its own size leaves the fill: transparent white.
  holder->setScaleX(2);
  const media::BitmapPtr wider = Cloner::cloneBitmap(*holder);
  EXPECT_EQ(wider->width(), 16);
  EXPECT_EQ(wider->getPixel32(12, 2), 0u);
}

}  // namespace

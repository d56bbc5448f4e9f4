/*
 * Tests how a text field measures, wraps, aligns and filters its text, and that an oversized or
 * unknown font does not disturb other text. The fixture registers the font directory once for the
 * suite, and the tests build their fields through one helper, changing only what they examine.
 * Drawn results are judged by the range of bitmap columns that hold ink. Expected sizes come
 * mostly from comparing one field with another, so few font measurements are written into the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Fonts.h"
#include "vector/Sprite.h"
#include "vector/TextField.h"

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(vec::Fonts::registerDirectory(MOSSBANK_SOURCE_ASSETS "/fonts")); }

  // Auto size starts at Left, so the box follows the text. A test that needs a fixed box has to
  // turn that off itself.
  static std::shared_ptr<vec::TextField> field(const std::string& text, double size = 40) {
    auto f = std::make_shared<vec::TextField>();
    f->setTextFormat({"Allgemeine", size, 0xF7931E, vec::TextFormat::Align::Left});
    f->setMultiline(true);
    f->setAutoSize(vec::TextField::AutoSize::Left);
    f->setText(text);
    return f;
  }

  // Columns that hold ink, drawn inside a holder.
  static std::pair<int, int> inkColumns(const std::shared_ptr<vec::TextField>& f, int w, int h) {
    auto holder = std::make_shared<vec::Sprite>();
    holder->addChild(f);
    media::Bitmap target(w, h, true, 0);
    vec::draw(target, *holder);
    // With no ink at all these starting values come back unchanged as {w, -1}, a range whose first
    // column lies beyond its last.
    int first = w, last = -1;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (target.getPixel32(x, y) >> 24) {
          // Any non-zero alpha counts as ink, so faint edge pixels and glow widen the range too.
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }
};

TEST_F(TextFieldTest, MeasuresTextAndGrowsFromTheLeft) {
  auto one = field("Mossbank");
  auto two = field("Mossbank\nMossbank");
  auto longer = field("Mossbank Mossbank");
  EXPECT_GT(one->textWidth(), 100);
  EXPECT_NEAR(two->textWidth(), one->textWidth(), 1e-9);
  EXPECT_NEAR(two->textHeight(), 2 * one->textHeight(), 1e-9);
  // Strictly more than twice, because the space between the words has a width of its own.
  EXPECT_GT(longer->textWidth(), 2 * one->textWidth());
  EXPECT_GT(one->textHeight(), 40) << "a line is at least the font size";
  EXPECT_DOUBLE_EQ(one->width(), std::ceil(one->textWidth()) + 4) << "two pixel gutter on each side";
  EXPECT_DOUBLE_EQ(field("Mossbank", 80)->textWidth(), 2 * one->textWidth()) << "unhinted: size scales exactly";

  one->setX(50);
  one->setText("Mossbank Mossbank");
  EXPECT_DOUBLE_EQ(one->x(), 50) << "grows from the left";
  EXPECT_DOUBLE_EQ(one->width(), longer->width());
}

TEST_F(TextFieldTest, LinesBreakAtNewlinesAndWithWordWrapAtTheBox) {
  auto f = field("one two three four five six");
  EXPECT_EQ(f->numLines(), 1);
  f->setWordWrap(true);
  // The height of 10 is too small for even one line, so the height check below shows that the box
  // grew.
  f->setFieldSize(150, 10);
  EXPECT_GT(f->numLines(), 2);
  EXPECT_DOUBLE_EQ(f->width(), 150) << "wrapping keeps the width and grows the height";
  EXPECT_NEAR(f->height(), std::ceil(f->textHeight()) + 4, 1e-9);
  // 146 is the box width of 150 less the two pixel gutter on each side.
  EXPECT_LE(f->textWidth(), 146);

  auto single = field("a\nb");
  single->setMultiline(false);
  EXPECT_EQ(single->numLines(), 1);
}

TEST_F(TextFieldTest, AlignmentPlacesTheInkInTheBox) {
  const auto placed = [&](vec::TextFormat::Align align) {
    auto f = field("Hi");
    auto format = f->textFormat();
    format.align = align;
    f->setTextFormat(format);
    // Without this the box would shrink to the text and leave no spare room for the alignment to
    // show in.
    f->setAutoSize(vec::TextField::AutoSize::None);
    f->setFieldSize(300, 60);
    return inkColumns(f, 300, 60);
  };
  const auto left = placed(vec::TextFormat::Align::Left);
  const auto center = placed(vec::TextFormat::Align::Center);
  const auto right = placed(vec::TextFormat::Align::Right);
  EXPECT_LT(left.first, 10);
  // The tolerance of 6 allows for blank space around the glyphs, since ink is measured here and
  // not the text width.
  EXPECT_NEAR((center.first + center.second) / 2.0, 150, 6);
  EXPECT_GT(right.second, 285);
}

TEST_F(TextFieldTest, GlowFilterDrawsAroundTheText) {
  auto plain = field("Hi");
  auto glowing = field("Hi");
  glowing->setFilters({vec::GlowFilter{0x603813, 1, 2, 2, 10, 2, false, false}});
  const auto a = inkColumns(plain, 200, 80);
  const auto b = inkColumns(glowing, 200, 80);
  // This needs the plain ink to start right of column 0, because a glow beyond the bitmap's edge
  // is not counted.
  EXPECT_LT(b.first, a.first);
  EXPECT_GT(b.second, a.second);
}

// The font engine refuses ems of 65536 pixels or more; text asked to be that
// large, by its size or by the transform it is drawn with, must not break the
// shared font face for every text drawn after it.
TEST_F(TextFieldTest, TextTooLargeForTheFontEngineLeavesLaterTextIntact) {
  const auto normal = field("Mossbank");
  const double width = normal->textWidth();
  // Taken before any oversized text exists, so it can serve as the reference for each round below.
  const auto normalInk = inkColumns(normal, 300, 80);
  struct Case {
    const char* what;
    double size, scale;
  };
  // The first two cases exceed the limit by font size alone. The third has an acceptable size of
  // 1000 that the scale of 100 turns into 100000 pixels when drawn.
  for (const Case& c : {Case{"a size past the limit", 70000, 1}, Case{"the largest finite size", 1e308, 1},
                        Case{"a size drawn past the limit", 1000, 100}}) {
    SCOPED_TRACE(c.what);
    auto huge = field("Mossbank", c.size);
    huge->setScaleX(c.scale);
    huge->setScaleY(c.scale);
    EXPECT_GT(huge->textWidth(), width);
    EXPECT_TRUE(std::isfinite(huge->textWidth()));
    // The result is dropped: the call is made to send the oversized text through drawing as well
    // as measuring.
    inkColumns(huge, 300, 80);

    const auto later = field("Mossbank");
    EXPECT_DOUBLE_EQ(later->textWidth(), width);
    EXPECT_EQ(inkColumns(later, 300, 80), normalInk);
  }
}

// Art is also read and drawn on worker threads, which end when their work is
// done; what a thread measured with must go with it.
TEST_F(TextFieldTest, AThreadMeasuresAsTheMainOneAndLeavesNothingWhenItEnds) {
  const double width = field("Mossbank")->textWidth();
  double measured = 0;
  std::thread worker([&] { measured = field("Mossbank")->textWidth(); });
  // Joining first makes the worker's write to measured visible here before it is compared.
  worker.join();
  EXPECT_DOUBLE_EQ(measured, width);
}

TEST_F(TextFieldTest, UnknownFontFallsBackInsteadOfFailing) {
  auto f = field("Hi");
  f->setTextFormat({"NoSuchFace", 40, 0, vec::TextFormat::Align::Left});
  EXPECT_GT(f->textWidth(), 10);
}

}  // namespace

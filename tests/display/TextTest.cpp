/*
 * Checks bitmap font reading, text layout, the text field built on it, and the texture atlas. Most
 * text tests lay a string out with a small fixture font, then turn the placed glyphs back into
 * plain strings, so wrapping can be compared line by line. At size 10 the fixture gives each
 * letter an advance of 10 and each line a height of 10, which makes the box sizes easy to count.
 * The tests that register a font by name unregister it at the end, because the registry outlives a
 * single test. The atlas tests need a texture as their page, so they set up a GpuFixture first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "FixtureFont.h"
#include "GpuFixture.h"
#include "display/BitmapFont.h"
#include "display/TextField.h"
#include "display/TextLayout.h"
#include "display/TextureAtlas.h"

namespace {

using gpu::HAlign;
using gpu::TextStyle;
using gpu::VAlign;

gpu::BitmapFontPtr fixtureFont() { return gpu::BitmapFont::fromXml(nullptr, fixtureFontXml()); }

// The text of each shown line, read back from the glyph positions.
std::vector<std::string> shownLines(const gpu::TextLayout& layout) {
  std::vector<std::string> lines;
  // This y lies far from any glyph, so the first glyph opens a line. Without that, back() would be
  // called on an empty vector.
  double lastY = -1e9;
  for (const gpu::PlacedGlyph& g : layout.glyphs) {
    // A change of y marks a new line, which works while the glyphs of one line share the same y.
    // Blank lines and spaces place no glyph, so they leave no trace in the result.
    if (g.box.y != lastY) lines.emplace_back();
    lastY = g.box.y;
    // The cast keeps plain ASCII letters intact; a larger id would be cut to its low byte.
    lines.back() += static_cast<char>(g.glyph.id);
  }
  return lines;
}

TEST(BitmapFontReading, ReadsMetricsGlyphsAndKerning) {
  const auto font = fixtureFont();
  EXPECT_EQ(font->face(), "Fixture");
  EXPECT_EQ(font->size(), 10);
  EXPECT_EQ(font->lineHeight(), 10);
  const auto* b = font->glyph('B');
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->region, (gpu::Rect{10, 0, 8, 8}));
  EXPECT_EQ(b->xOffset, 1);
  EXPECT_EQ(b->xAdvance, 10);
  EXPECT_EQ(font->glyph(U'\u2019'), nullptr);
  // Kerning depends on the order of the pair: A before V is drawn closer, while V before A has no
  // entry and gives 0.
  EXPECT_EQ(font->kerning('A', 'V'), -2);
  EXPECT_EQ(font->kerning('V', 'A'), 0);
}

TEST(BitmapFontReading, BadDescriptorsAreRefusedWithAReason) {
  // In turn: no document, an unclosed root, a wrong root, a zero size and a size that is not a
  // number. NaN compares false with everything, so a test for size <= 0 would not catch it.
  for (const char* xml : {"", "<font><info face=\"x\" size=\"10\"/>", "<other/>",
                          "<font><info face=\"x\" size=\"0\"/><common lineHeight=\"1\"/></font>",
                          "<font><info face=\"x\" size=\"nan\"/><common lineHeight=\"1\"/></font>"}) {
    EXPECT_THROW(gpu::BitmapFont::fromXml(nullptr, xml), std::runtime_error) << xml;
  }
}

TEST(BitmapFontReading, RegistersUnderTheFaceName) {
  // With no name given, the font is filed under its face; the text field test below passes a name
  // of its own instead.
  gpu::registerBitmapFont(gpu::BitmapFont::fromXml(nullptr, fixtureFontXml("Allgemeine")));
  ASSERT_NE(gpu::bitmapFont("Allgemeine"), nullptr);
  EXPECT_EQ(gpu::bitmapFont("Allgemeine")->face(), "Allgemeine");
  EXPECT_EQ(gpu::bitmapFont("MyriadPro-Regular"), nullptr);
  gpu::unregisterBitmapFont("Allgemeine");
  EXPECT_EQ(gpu::bitmapFont("Allgemeine"), nullptr);
}

// The expected lines are written as shownLines gives them, without spaces or blank lines.
struct WrapCase {
  const char* text;
  double boxWidth, boxHeight;
  std::vector<std::string> lines;
  bool fitted;
  // GoogleTest finds this by argument-dependent lookup and prints the text instead of the raw
  // bytes of the struct.
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class TextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksAtSpacesAndNewlinesAndDropsLinesPastTheBox) {
  const WrapCase& c = GetParam();
  const auto layout = gpu::layoutText(*fixtureFont(), c.text, c.boxWidth, c.boxHeight, TextStyle{10});
  EXPECT_EQ(shownLines(layout), c.lines) << c.text;
  EXPECT_EQ(layout.fitted, c.fitted) << c.text;
}

// In the newline case the blank line shows no glyph but still takes its height: four lines of 10
// exactly fill the box of 40. In "aa bb cc dd" each pair with its space is 5 advances, or 50, so
// two lines fill the 50 by 20 box.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    testing::Values(
        // The box holds 5 letters a line and 3 lines.
        WrapCase{"one two", 50, 30, {"one", "two"}, true},
        WrapCase{"one tw", 60, 30, {"onetw"}, true},  // "one tw" is 6 advances: fits exactly
        WrapCase{"a\nb\n\nc", 50, 40, {"a", "b", "c"}, true},
        WrapCase{"abcdefghijkl", 50, 30, {"abcde", "fghij", "kl"}, true},  // broken between letters
        WrapCase{"aa bb cc dd", 50, 20, {"aabb", "ccdd"}, true},  // spaces show no glyph
        WrapCase{"aa bb cc dd ee", 50, 20, {"aabb", "ccdd"}, false},  // third line past the box
        WrapCase{"aaa", 50, 5, {}, false}),  // not even one line fits
    [](const testing::TestParamInfo<WrapCase>& info) { return "case" + std::to_string(info.index); });

TEST(TextLayoutTest, WithoutWrapLongLinesStayWholeAndDoNotFit) {
  TextStyle style{10};
  style.wordWrap = false;
  // The 13 characters take 130 of a width of 50. One line fits the height of 30, so the width
  // alone makes the layout unfitted.
  const auto layout = gpu::layoutText(*fixtureFont(), "one two three", 50, 30, style);
  EXPECT_EQ(shownLines(layout), (std::vector<std::string>{"onetwothree"}));
  EXPECT_FALSE(layout.fitted);
}

TEST(TextLayoutTest, AlignsLinesAndTheBlockAndScalesBySize) {
  const auto font = fixtureFont();
  TextStyle style{20};  // twice the font's size
  style.hAlign = HAlign::Right;
  style.vAlign = VAlign::Bottom;
  auto layout = gpu::layoutText(*font, "ab", 100, 100, style);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // Two advances of 20 end at the right edge; the glyph sits at xoffset 1 (x2).
  EXPECT_EQ(layout.glyphs[0].box, (gpu::Rect{60 + 2, 80 + 2, 16, 16}));

  style.hAlign = HAlign::Center;
  style.vAlign = VAlign::Center;
  layout = gpu::layoutText(*font, "ab", 100, 100, style);
  // The line is 40 wide and 20 high, so centring leaves (100 - 40) / 2 = 30 and (100 - 20) / 2 =
  // 40 before the scaled glyph offset of 2.
  EXPECT_EQ(layout.glyphs[0].box.x, 30 + 2);
  EXPECT_EQ(layout.glyphs[0].box.y, 40 + 2);

  style.hAlign = HAlign::Left;
  style.vAlign = VAlign::Top;
  style.size = 10;
  layout = gpu::layoutText(*font, "AVA", 100, 100, style);  // A-V kerns by -2
  EXPECT_EQ(layout.glyphs[1].box.x, 10 - 2 + 1);
  // The -2 from the first pair carries on to the third letter, and the V-A pair adds nothing: 20 -
  // 2 + 1 = 19.
  EXPECT_EQ(layout.glyphs[2].box.x, 20 - 2 + 1);
}

TEST(TextLayoutTest, ReadsUtf8AndLeavesOutLettersTheFontLacks) {
  EXPECT_EQ(gpu::decodeUtf8("a\xE2\x80\x99\xE2\x80\x93"), std::u32string(U"a\u2019\u2013"));
  // Each byte of the broken sequence yields its own replacement character, so two bytes give two.
  EXPECT_EQ(gpu::decodeUtf8("\xE2\x80"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
  const auto layout = gpu::layoutText(*fixtureFont(), "it\xE2\x80\x99s", 100, 10, TextStyle{10});
  EXPECT_EQ(shownLines(layout), (std::vector<std::string>{"its"}));
}

TEST(TextLayoutTest, OutlivesTheFontItWasMadeWith) {
  auto font = fixtureFont();
  const gpu::Rect bRegion = font->glyph('B')->region;
  const auto layout = gpu::layoutText(*font, "AB", 100, 10, TextStyle{10});
  // The layout must carry its own copy of the glyph data. The region is read before this reset,
  // since the font is not there to ask afterwards.
  font.reset();
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[1].glyph.id, U'B');
  EXPECT_EQ(layout.glyphs[1].glyph.region, bRegion);
}

TEST(TextFieldTest, BoundsAreTheBoxAndFitIsReported) {
  gpu::registerBitmapFont(fixtureFont(), "FieldFont");
  gpu::TextField field(50, 20, "aa bb", "FieldFont", 10);
  EXPECT_EQ(field.width(), 50);
  EXPECT_EQ(field.height(), 20);
  EXPECT_TRUE(field.fitted());
  // Three lines of 10 need a height of 30. The box of 20 shows two, and the resize to 30 below
  // makes all three fit without setting the text again.
  field.setText("aa bb cc dd ee");
  EXPECT_FALSE(field.fitted());
  EXPECT_EQ(field.linesShown(), 2);
  field.setBoxSize(50, 30);
  EXPECT_TRUE(field.fitted());
  field.setBoxSize(50, -5);  // a box laid out too small shows nothing
  EXPECT_EQ(field.linesShown(), 0);
  EXPECT_FALSE(field.fitted());
  field.setBoxSize(50, std::numeric_limits<double>::infinity());  // no limit down
  EXPECT_EQ(field.linesShown(), 3);
  EXPECT_TRUE(field.fitted());
  // An unknown font name does not throw; the field only reports that its text does not fit.
  gpu::TextField unknown(50, 20, "x", "NoSuchFont", 10);
  EXPECT_FALSE(unknown.fitted());
  gpu::unregisterBitmapFont("FieldFont");
}

TEST(AtlasReading, RegionsAndFramesFollowTheDescription) {
  GpuFixture gpu;
  const auto page = gpu.solid(128, 64, 0xFFFFFFFF);
  // The three entries have an all-zero frame, a full frame, and a frame with a width but no
  // height. Only the full one may count as a frame.
  gpu::TextureAtlas atlas(page,
                          "<TextureAtlas imagePath=\"p.png\">\n"
                          "  <SubTexture name=\"still_00000\" x=\"0\" y=\"0\" width=\"30\" height=\"20\" frameX=\"-4\" "
                          "frameY=\"-2\" frameWidth=\"0\" frameHeight=\"0\"/>\n"
                          "  <SubTexture name=\"framed_00001\" x=\"40\" y=\"10\" width=\"20\" height=\"10\" frameX=\"-5\" "
                          "frameY=\"-3\" frameWidth=\"32\" frameHeight=\"24\" frameLabel=\"go\"/>\n"
                          "  <SubTexture name=\"halfframe\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" frameX=\"-1\" "
                          "frameY=\"-1\" frameWidth=\"10\" frameHeight=\"0\"/>\n"
                          "</TextureAtlas>");
  const auto still = atlas.texture("still_00000");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width(), 30);
  EXPECT_EQ(still->height(), 20);
  EXPECT_FALSE(still->frame().has_value());  // a zero frame is no frame

  const auto framed = atlas.texture("framed_00001");
  ASSERT_NE(framed, nullptr);
  EXPECT_EQ(framed->regionOnPage(), (gpu::Rect{40, 10, 20, 10}));
  // The size is that of the frame, not of the 20 by 10 region. The region's offset within it is
  // the negated frameX and frameY, so -5 and -3 become 5 and 3.
  EXPECT_EQ(framed->width(), 32);
  EXPECT_EQ(framed->height(), 24);
  EXPECT_EQ(framed->regionOffset(), (gpu::Point{5, 3}));

  EXPECT_FALSE(atlas.texture("halfframe")->frame().has_value());
  EXPECT_EQ(atlas.texture("missing"), nullptr);
  EXPECT_EQ(atlas.names("still"), (std::vector<std::string>{"still_00000"}));

  // Releasing one handle keeps the page and the other handles.
  framed->dispose();
  EXPECT_TRUE(framed->disposed());
  EXPECT_FALSE(page->disposed());
  // Asking again by name gives a usable handle even though the earlier one was disposed.
  EXPECT_FALSE(atlas.texture("framed_00001")->disposed());
  EXPECT_FALSE(still->disposed());

  // Disposing the atlas reaches further than disposing one handle: it takes the page and the
  // handles already given out with it.
  atlas.dispose();
  EXPECT_TRUE(page->disposed());
  EXPECT_TRUE(still->disposed());
  EXPECT_EQ(atlas.texture("still_00000"), nullptr);
}

TEST(AtlasReading, BadDescriptionsAreRefused) {
  GpuFixture gpu;
  const auto page = gpu.solid(8, 8, 0xFFFFFFFF);
  // The first text is malformed XML, the second is well formed but has the wrong root element.
  EXPECT_THROW(gpu::TextureAtlas(page, "<TextureAtlas><SubTexture"), std::runtime_error);
  EXPECT_THROW(gpu::TextureAtlas(page, "<Atlas/>"), std::runtime_error);
}

}  // namespace

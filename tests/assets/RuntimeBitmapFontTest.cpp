// Bitmap fonts made from a text at run time: which characters, in which
// order, their places on the page, the description the GPU tree reads, and
// the registration under the font's name.
#include <gtest/gtest.h>

#include <array>

#include "AssetsRig.h"
#include "vector/Fonts.h"

namespace {

using game::DynamicAtlas;

class RuntimeBitmapFont : public ::testing::Test {
 protected:
  // The fonts are registered once for the whole suite, because the tests below ask for
  // "Allgemeine" and "MyriadPro-Regular" by name.
  static void SetUpTestSuite() {
    ASSERT_TRUE(vec::Fonts::registerDirectory(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts"));
  }
  // Reads the description left by the latest build, which is shared static state. A test has to
  // build its font first and look here before it builds another.
  static pugi::xml_node description() { return DynamicAtlas::lastGeneratedXML->child("font"); }
  // Joins the character ids in document order with single blanks, so that order, repeats and the
  // added blank can all be compared as one string, such as "32 66 65".
  static std::string ids() {
    std::string out;
    for (const pugi::xml_node c : description().child("chars").children("char")) {
      if (!out.empty()) out += ' ';
      out += c.attribute("id").value();
    }
    return out;
  }
  GpuLoop gpu;
};

TEST_F(RuntimeBitmapFont, CharactersLastToFirstWithOneBlank) {
  // A blank is put in front only when the text has none. "AB" gives 32, then B and A; "A B"
  // already holds its blank, which keeps its place in the reversed order, 66 32 65. The empty text
  // still yields a font with the blank alone.
  struct Case {
    const char* text;
    const char* ids;
  } cases[] = {
      {"AB", "32 66 65"},
      {"A B", "66 32 65"},
      {"", "32"},
      {"\xC3\xA9t\xC3\xA9", "32 233 116 233"},  // "été": one glyph per character, each time it occurs
  };
  for (const Case& c : cases) {
    DynamicAtlas::bitmapFontFromString(gpu.renderer, c.text, "Allgemeine", 30);
    EXPECT_EQ(ids(), c.ids) << c.text;
    const pugi::xml_node chars = description().child("chars");
    // The count attribute must match the elements really listed, repeats included: the last case
    // lists four characters although only three differ.
    const auto listed = std::distance(chars.children("char").begin(), chars.children("char").end());
    EXPECT_EQ(chars.attribute("count").as_int(), listed) << c.text;
  }
}

TEST_F(RuntimeBitmapFont, DescriptionPlacesAndRegistration) {
  // The 3 is the margin on each side of a character, seen below as 6 added to the advance. The
  // last argument replaces the typeface as the name the font is registered and described under.
  const gpu::BitmapFontPtr font = DynamicAtlas::bitmapFontFromString(gpu.renderer, "WA", "Allgemeine", 40, false, false, 3,
                                                                           "Sign");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(gpu::bitmapFont("Sign"), font);

  const pugi::xml_node root = description();
  EXPECT_STREQ(root.child("info").attribute("face").value(), "Sign");
  EXPECT_STREQ(root.child("info").attribute("size").value(), "40");
  EXPECT_STREQ(root.child("common").attribute("lineHeight").value(), "40");
  EXPECT_STREQ(root.child("pages").child("page").attribute("id").value(), "0");
  EXPECT_STREQ(root.child("pages").child("page").attribute("file").value(), "texture.png");

  // The attribute order is part of the expectation, so the names are compared as a sequence and
  // not looked up one by one.
  const char* const order[] = {"page", "xoffset", "yoffset", "id", "x", "y", "width", "height", "xadvance"};
  // Running extents of the shelf: the right edge and the tallest height seen so far, and the x at
  // which the next character has to start.
  int right = 0, bottom = 0, nextX = 0;
  for (const pugi::xml_node c : root.child("chars").children("char")) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute a : c.attributes()) names.emplace_back(a.name());
    EXPECT_EQ(names, std::vector<std::string>(std::begin(order), std::end(order)));
    EXPECT_STREQ(c.attribute("page").value(), "0");
    EXPECT_STREQ(c.attribute("xoffset").value(), "0");
    const int x = c.attribute("x").as_int(), width = c.attribute("width").as_int();
    // One shelf, a pixel apart; every character advances by its width and both margins.
    EXPECT_EQ(x, nextX);
    EXPECT_EQ(c.attribute("y").as_int(), 0);
    EXPECT_EQ(c.attribute("xadvance").as_int(), width + 6);
    // A character at x 0 that is 30 wide puts the next one at 31. The gap is left out of `right`,
    // so the page must end at the last character with no spare column.
    nextX = x + width + 1;
    right = std::max(right, x + width);
    bottom = std::max(bottom, c.attribute("height").as_int());

    // The font object has to agree with the description: the glyph found by id covers the same
    // rectangle as the element's attributes.
    const gpu::BitmapFont::Glyph* glyph = font->glyph(static_cast<char32_t>(c.attribute("id").as_uint()));
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->region, (core::Rect{double(x), 0, double(width), c.attribute("height").as_double()}));
  }
  // The page is as large as the laid-out characters.
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->width(), right);
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->height(), bottom);
  EXPECT_EQ(font->page()->width(), right);

  // The characters are drawn in white: the brightest ink of the "A" is white.
  const gpu::BitmapFont::Glyph* a = font->glyph(U'A');
  // Holds the pixel with the highest alpha, the top byte. Softer edge pixels may be partly
  // transparent, so only the most opaque one is required to be full white.
  uint32_t strongest = 0;
  for (int y = 0; y < int(a->region.height); ++y)
    for (int x = int(a->region.x); x < int(a->region.x + a->region.width); ++x) {
      const uint32_t pixel = DynamicAtlas::lastCanvasGenerated->getPixel32(x, y);
      if ((pixel >> 24) > (strongest >> 24)) strongest = pixel;
    }
  EXPECT_EQ(strongest, 0xFFFFFFFFu);
}

// Ink of the glyph's rows from..to on the last page: total opacity and mean column.
struct Ink {
  // The mean column is weighted by opacity and counted from the glyph's left edge, so glyphs from
  // different pages can be compared.
  double total = 0, meanX = 0;
};
// Reads the shared last canvas, so it has to be called before another font is built. `from` and
// `to` are fractions of the glyph's height.
Ink inkOf(const gpu::BitmapFont::Glyph& glyph, double from, double to) {
  Ink ink;
  double weighted = 0;
  // Both bounds are cut to whole rows and the end is exclusive: for a height of 40 at y 0, 0.25 to
  // 0.45 covers rows 10 to 17.
  for (int y = int(glyph.region.y + from * glyph.region.height); y < int(glyph.region.y + to * glyph.region.height); ++y)
    for (int x = int(glyph.region.x); x < int(glyph.region.x + glyph.region.width); ++x) {
      const double alpha = DynamicAtlas::lastCanvasGenerated->getPixel32(x, y) >> 24;
      ink.total += alpha;
      weighted += alpha * (x - glyph.region.x);
    }
  // A band without ink gets a mean of 0 instead of a division by zero.
  ink.meanX = ink.total > 0 ? weighted / ink.total : 0;
  return ink;
}

TEST_F(RuntimeBitmapFont, BoldThickensAndItalicSlants) {
  // Builds and measures in one step, because the next build replaces the canvas that inkOf reads.
  // The three results are the whole glyph, a band in its upper half and a band in its lower half.
  const auto glyphI = [this](bool bold, bool italic) {
    const gpu::BitmapFontPtr font =
        DynamicAtlas::bitmapFontFromString(gpu.renderer, "I", "MyriadPro-Regular", 60, bold, italic);
    const gpu::BitmapFont::Glyph glyph = *font->glyph(U'I');
    return std::array<Ink, 3>{inkOf(glyph, 0, 1), inkOf(glyph, 0.25, 0.45), inkOf(glyph, 0.6, 0.8)};
  };
  const auto regular = glyphI(false, false), bold = glyphI(true, false), italic = glyphI(false, true);
  EXPECT_GT(bold[0].total, 1.2 * regular[0].total);
  EXPECT_NEAR(regular[1].meanX, regular[2].meanX, 0.5);
  EXPECT_GT(italic[1].meanX, italic[2].meanX + 3) << "the upper part of an italic I leans right";
}

TEST_F(RuntimeBitmapFont, FromAFieldItsOwnFontNameAndTextStay) {
  vec::TextField field;
  field.setTextFormat(vec::TextFormat{.font = "MyriadPro-Regular", .size = 24, .color = 0x00FF00});
  field.setFieldSize(300, 80);
  field.setText("ok");
  const gpu::BitmapFontPtr font = DynamicAtlas::bitmapFontFromTextField(gpu.renderer, field);
  // No name was passed, so the font is registered under the field's own typeface.
  EXPECT_EQ(gpu::bitmapFont("MyriadPro-Regular"), font);
  EXPECT_EQ(font->face(), "MyriadPro-Regular");
  // The field's text and auto-size mode must read the same after the build as before it.
  EXPECT_EQ(field.text(), "ok");
  EXPECT_EQ(field.autoSize(), vec::TextField::AutoSize::None);
  // Each character is cut to its own auto-sized box, not the field's 300 x 80.
  EXPECT_LT(font->glyph(U'o')->region.width, 40);
  EXPECT_LT(font->glyph(U'o')->region.height, 40);
}

}  // namespace

/*
 * Checks each packaged bitmap font against its own files: the XML descriptor and the PNG page it
 * names. The fixture loads the descriptor for the current font and collects the glyph rectangles
 * by character, and the tests then compare these with the list of required characters, the decoded
 * pixels and the kerning pairs. The whole set runs once per packaged font.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>
#include <spng.h>

#include "PackagedFonts.h"

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup
// next to PackagedFont.
void PrintTo(const PackagedFont& font, std::ostream* out) { *out << font.face; }

namespace {

const std::string fontsDir = std::string(MOSSBANK_SOURCE_ASSETS) + "/fonts/";

struct Rect {
  int x, y, width, height;
};

struct Page {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Four bytes per pixel, with alpha last. The cast comes before the multiplication so that it is
  // done in size_t; the caller keeps x and y inside the page.
  std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// Returns a page of width 0 on any failure, which is what callers test for.
Page decodePng(const std::string& path) {
  Page page;
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return page;
  // Declared after the file, so it is released first, while the file it reads from is still open.
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), &spng_ctx_free);
  spng_set_png_file(ctx.get(), file.get());
  spng_ihdr header{};
  size_t size = 0;
  // The spng calls return nonzero on an error, and the size is asked for only once the header has
  // been read.
  if (spng_get_ihdr(ctx.get(), &header) || spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) return page;
  page.rgba.resize(size);
  if (spng_decode_image(ctx.get(), page.rgba.data(), size, SPNG_FMT_RGBA8, 0)) return {};
  // Set only after the pixels are decoded, so a nonzero width means the buffer is filled.
  page.width = static_cast<int>(header.width);
  page.height = static_cast<int>(header.height);
  return page;
}

std::string named(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

class BitmapFontAsset : public testing::TestWithParam<PackagedFont> {
 protected:
  // A failed ASSERT here stops the test body from running, so the tests can rely on a parsed font
  // node.
  void SetUp() override {
    const pugi::xml_parse_result parsed = doc.load_file((fontsDir + GetParam().descriptor).c_str());
    ASSERT_TRUE(parsed) << GetParam().descriptor << ": " << parsed.description();
    font = doc.child("font");
    ASSERT_TRUE(font);
    for (const pugi::xml_node c : font.child("chars").children("char")) {
      const char32_t id = c.attribute("id").as_uint();
      // Duplicates have to be caught here, since the assignment below would silently replace the
      // earlier rectangle.
      EXPECT_FALSE(rects.count(id)) << named(id) << " listed twice";
      rects[id] = {c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
                   c.attribute("height").as_int()};
    }
  }

  // Owns the tree. The font node is only a handle into it and is valid as long as this document
  // lives.
  pugi::xml_document doc;
  pugi::xml_node font;
  std::map<char32_t, Rect> rects;
};

TEST_P(BitmapFontAsset, NamesItsFaceAndItsOnePage) {
  EXPECT_EQ(font.child("info").attribute("face").as_string(), GetParam().face);
  EXPECT_GE(font.child("info").attribute("size").as_int(), GetParam().minPixelSize);
  EXPECT_EQ(font.child("common").attribute("pages").as_int(), 1);
  const pugi::xml_node page = font.child("pages").child("page");
  // The default of -1 keeps a missing id from passing as page 0.
  EXPECT_EQ(page.attribute("id").as_int(-1), 0);
  EXPECT_EQ(page.attribute("file").as_string(), GetParam().page);
  EXPECT_EQ(font.child("chars").attribute("count").as_uint(), rects.size());
}

TEST_P(BitmapFontAsset, CoversEveryCharacterTheGameShows) {
  for (const char32_t c : requiredCharacters()) {
    EXPECT_TRUE(rects.count(c)) << GetParam().face << " lacks " << named(c);
    // The search compares attribute text, so the character code is written out in decimal. If
    // nothing matches, pugixml returns an empty node whose xadvance reads as 0, and the check
    // below fails without a crash.
    const pugi::xml_node node =
        font.child("chars").find_child_by_attribute("char", "id", std::to_string(static_cast<unsigned>(c)).c_str());
    EXPECT_GT(node.attribute("xadvance").as_int(), 0) << named(c);
  }
}

// The page must match the descriptor, hold each glyph's ink inside its own
// rectangle, and be white wherever it is not transparent.
TEST_P(BitmapFontAsset, GlyphRectanglesLieInsideThePageAndHoldAllInk) {
  const Page page = decodePng(fontsDir + GetParam().page);
  ASSERT_GT(page.width, 0) << GetParam().page << " does not decode";
  EXPECT_EQ(page.width, font.child("common").attribute("scaleW").as_int());
  EXPECT_EQ(page.height, font.child("common").attribute("scaleH").as_int());
  EXPECT_LE(page.width, 2048);
  EXPECT_LE(page.height, 2048);

  // Records which character claimed each pixel, with 0 for unclaimed. The overlap and stray ink
  // checks both read it.
  std::vector<char32_t> owner(static_cast<size_t>(page.width) * page.height, 0);
  for (const auto& [id, r] : rects) {
    // Must come before the loops, which index the page and the owner map without checking. An
    // empty rectangle is allowed at this point.
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= page.width &&
                r.y + r.height <= page.height)
        << named(id) << " leaves the page";
    bool inked = false;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        char32_t& cell = owner[static_cast<size_t>(y) * page.width + x];
        ASSERT_EQ(cell, 0u) << named(cell) << " and " << named(id) << " overlap";
        cell = id;
        inked = inked || page.alpha(x, y) > 0;
      }
    // Only the space may be blank. Any other character needs at least one pixel that is not fully
    // transparent, so an empty rectangle fails here.
    if (id != U' ') {
      EXPECT_TRUE(inked) << named(id) << " has no ink in its rectangle";
    }
  }

  size_t strayInk = 0;
  size_t tinted = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      // Fully transparent pixels may have any colour, so they are skipped before the white check.
      if (page.alpha(x, y) == 0) continue;
      // Counted and checked once after the loop, so a bad page gives one message instead of one
      // per pixel.
      if (owner[static_cast<size_t>(y) * page.width + x] == 0) ++strayInk;
      const std::uint8_t* p = &page.rgba[(static_cast<size_t>(y) * page.width + x) * 4];
      if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++tinted;
    }
  EXPECT_EQ(strayInk, 0u) << "ink outside every glyph rectangle";
  EXPECT_EQ(tinted, 0u) << "glyph pixels that are not white";
}

TEST_P(BitmapFontAsset, KernsTheClassicPairsBetweenListedCharacters) {
  std::map<std::pair<char32_t, char32_t>, int> amounts;
  for (const pugi::xml_node k : font.child("kernings").children("kerning")) {
    const char32_t first = k.attribute("first").as_uint();
    const char32_t second = k.attribute("second").as_uint();
    EXPECT_TRUE(rects.count(first) && rects.count(second)) << named(first) << " " << named(second);
    EXPECT_NE(k.attribute("amount").as_int(), 0);
    amounts[{first, second}] = k.attribute("amount").as_int();
  }
  // Looking up a pair that is not in the map inserts 0, so a missing pair fails the check just as
  // a positive amount does.
  for (const auto& pair : {std::pair{U'A', U'V'}, {U'T', U'o'}, {U'L', U'T'}})
    EXPECT_LT(amounts[pair], 0) << named(pair.first) << " " << named(pair.second) << " is not drawn closer";
}

INSTANTIATE_TEST_SUITE_P(Packaged, BitmapFontAsset, testing::ValuesIn(packagedFonts()),
                         [](const testing::TestParamInfo<PackagedFont>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the hyphens go. Two faces that differ only by hyphens would
                           // clash.
                           std::string name = info.param.face;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

// The eleven text textures are text bitmaps with fixed rows cut from their top and
// bottom. Those rows were tuned to another font's text box; drawn in the embedded
// "Allgemeine" through the classic display's text field, with the game's glow, every
// visible pixel must still land in the rows that are kept.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Fonts.h"
#include "vector/Sprite.h"
#include "vector/TextField.h"

namespace {

// Rows of transparent room the text box needs around the field: Comfortaa's line box
// (ascent + descent + 2 px gutters) is far tighter than the crops expect. Measured on
// the bare box, the ink (glow included) needs 49 rows above at 126, 33 to 58 at 131
// ("back" the most) and 52 at 266, and 26 rows below at 126, 12 to 14 at 131 and none
// at 266; 60 and 30 leave two and four rows to spare.
constexpr double kRoomAbove = 60;
constexpr double kRoomBelow = 30;

struct TextTexture {
    const char* text;
    double size;
    int topCut;
    int removed;  // rows taken away in all, top cut included
};

void PrintTo(const TextTexture& t, std::ostream* os) { *os << '"' << t.text << "\" at " << t.size; }

const TextTexture kTextures[] = {
    {"START GAME", 126, 60, 114}, {"LOAD GAME", 126, 60, 114}, {"back", 131, 70, 113},
    {"resume", 131, 75, 120},     {"restart", 131, 75, 120},   {"main menu", 131, 70, 113},
    {"AMAZING!", 266, 75, 120},   {"WOW!", 266, 75, 120},      {"GOOD!", 266, 75, 120},
    {"GREAT JOB!", 266, 75, 120}, {"EXCELLENT!", 266, 75, 120},
};

struct Ink {
    int height = 0;           // rows of the text bitmap
    int top = -1, bottom = -1;  // first and last row with a visible pixel
};

// The text drawn as the game draws its text textures: an auto-sized multi-line field in
// the face's colour with a glow of opacity 1, blur 2, strength 10 at medium quality, in a
// holder, rasterised six pixels wider than the holder; the field sits `above` rows down
// and the bitmap has `below` more rows under it.
Ink render(const TextTexture& t, double above, double below) {
    auto field = std::make_shared<vec::TextField>();
    field->setMultiline(true);
    field->setAutoSize(vec::TextField::AutoSize::Left);
    field->setTextFormat(vec::TextFormat{.font = "Allgemeine", .size = t.size, .color = 0xF7931E});
    field->setText(t.text);
    field->setFilters({vec::GlowFilter{.color = 0x603813, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 10,
                                       .quality = 2}});
    field->setY(above);
    vec::Sprite holder;
    holder.addChild(field);
    media::Bitmap bitmap(holder.width() + 6, holder.height() + above + below, true, 0);
    vec::draw(bitmap, holder, nullptr, nullptr, true);
    Ink ink;
    ink.height = bitmap.height();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.getPixel32(x, y) >> 24) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                break;
            }
    return ink;
}

class TextTextureCrop : public ::testing::TestWithParam<TextTexture> {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(vec::Fonts::registerDirectory(std::string(MOSSBANK_SOURCE_ASSETS) + "/fonts", &why)) << why;
    }
};

TEST_P(TextTextureCrop, VisibleTextLiesInTheKeptRowsOnceTheBoxIsPadded) {
    const TextTexture& t = GetParam();
    const Ink ink = render(t, kRoomAbove, kRoomBelow);
    ASSERT_GE(ink.top, 0) << "nothing drawn";
    const int keptEnd = ink.height - (t.removed - t.topCut);  // first row cut at the bottom
    EXPECT_GE(ink.top, t.topCut) << "the top cut clips the text";
    EXPECT_LT(ink.bottom, keptEnd) << "the bottom cut clips the text";
}

INSTANTIATE_TEST_SUITE_P(Textures, TextTextureCrop, ::testing::ValuesIn(kTextures),
                         [](const ::testing::TestParamInfo<TextTexture>& info) {
                             std::string name;
                             for (const char* c = info.param.text; *c; ++c)
                                 if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
                             return name + std::to_string(static_cast<int>(info.param.size));
                         });

}  // namespace

/*
 * Encodes bitmaps to PNG and decodes them back, and checks how both sides treat bad input. Bitmaps
 * store premultiplied pixels while PNG holds straight colour, so the translucent round trip
 * compares stored values through data() and allows rounding only against a colour that was set.
 * The encoders answer with no bytes when they cannot encode, and decodePng() with a false
 * ImageResult that carries an error. spngFile() builds the kinds of file our encoder does not
 * write, for the decoder to read.
 */
#include "media/Png.h"

#include <spng.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <random>

#include "media/ImageFile.h"

namespace media {
namespace {

// The seed fixes the picture, so a failure repeats. A translucent pixel draws twice from the
// generator, so the two kinds differ in colour too for one seed.
Bitmap noisePicture(int width, int height, bool translucent, unsigned seed) {
  Bitmap b(width, height, true, 0);
  std::mt19937 rng(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t argb = rng() & 0x00FFFFFFu;
      argb |= (translucent ? rng() & 0xFFu : 0xFFu) << 24;
      b.setPixel32(x, y, argb);
    }
  return b;
}

TEST(Png, OpaquePixelsRoundTripExactly) {
  const Bitmap original = noisePicture(37, 21, false, 1);
  const auto bytes = encodePng(original);
  ASSERT_FALSE(bytes.empty());
  const ImageResult decoded = decodePng(bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  ASSERT_EQ(decoded.bitmap->width(), 37);
  ASSERT_EQ(decoded.bitmap->height(), 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x) ASSERT_EQ(decoded.bitmap->getPixel32(x, y), original.getPixel32(x, y)) << x << "," << y;
}

TEST(Png, TranslucentPixelsKeepTheirPremultipliedValue) {
  Bitmap original = noisePicture(64, 64, true, 2);
  // Premultiplied by zero alpha the white is lost, so the pixel reads back as 0 below.
  original.setPixel32(0, 0, 0x00FFFFFF);  // transparent white
  original.setPixel32(1, 0, 0x01FFFFFF);  // the coarsest alpha
  const ImageResult decoded = decodePng(encodePng(original));
  ASSERT_TRUE(decoded) << decoded.error;
  const Bitmap& back = *decoded.bitmap;
  EXPECT_TRUE(back.transparent());
  for (int i = 0; i < 64 * 64; ++i) ASSERT_EQ(back.data()[i], original.data()[i]) << "pixel " << i;
  EXPECT_EQ(back.getPixel32(0, 0), 0u);

  // Against the straight colour that was set, only premultiplication rounding is lost.
  Bitmap straight(1, 1, true, 0);
  // Alpha 0x40 is 64. The 0x33 channel, 51, is stored as 51 * 64 / 255 = 12.8, rounded to 13, and
  // reads back as 13 * 255 / 64, about 52.
  straight.setPixel32(0, 0, 0x40336699);
  const uint32_t read = decodePng(encodePng(straight)).bitmap->getPixel32(0, 0);
  EXPECT_EQ(read >> 24, 0x40u);
  for (int shift : {0, 8, 16}) {
    const int want = (0x40336699 >> shift) & 0xFF;
    const int got = (read >> shift) & 0xFF;
    // One stored step spans 255 / 64, about four levels of straight colour. In whole numbers the
    // limit is 255 / 64 = 3, halved to 1, plus 1, so 2.
    EXPECT_LE(std::abs(want - got), 255 / 0x40 / 2 + 1) << "channel at bit " << shift;
  }
}

TEST(Png, BitmapsWithoutPixelsEncodeToNothing) {
  EXPECT_TRUE(encodePng(Bitmap(0, 5)).empty());
  Bitmap disposed(4, 4);
  disposed.dispose();
  EXPECT_TRUE(encodePng(disposed).empty());
}

TEST(Png, APaddedImageHoldsTheBitmapAtItsCornerAndTransparentBlackAroundIt) {
  const Bitmap original = noisePicture(13, 7, true, 4);
  const ImageResult decoded = decodePng(encodePng(original, 16, 8));
  ASSERT_TRUE(decoded) << decoded.error;
  ASSERT_EQ(decoded.bitmap->width(), 16);
  ASSERT_EQ(decoded.bitmap->height(), 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(decoded.bitmap->getPixel32(x, y), x < 13 && y < 7 ? original.getPixel32(x, y) : 0u) << x << "," << y;
  EXPECT_EQ(encodePng(original, 13, 7), encodePng(original)) << "no padding is the plain encoding";
  EXPECT_TRUE(encodePng(original, 12, 8).empty()) << "narrower than the bitmap";
  EXPECT_TRUE(encodePng(original, 16, 6).empty()) << "shorter than the bitmap";
}

TEST(Png, AnImagePaintedInBandsEncodesAsTheWholeDoes) {
  const Bitmap original = noisePicture(23, 19, true, 5);
  const auto whole = encodePng(original);
  // Heights of 4 and 7 leave a short last band, and 40 is taller than the picture. With 4 the
  // bands start at 0, 4, 8, 12 and 16, and the last has 3 rows.
  for (const int bandRows : {1, 4, 7, 19, 40}) {
    SCOPED_TRACE(bandRows);
    std::vector<int> tops;
    const auto banded = encodePngInBands(23, 19, bandRows, [&](Bitmap& band, int top) {
      tops.push_back(top);
      EXPECT_EQ(band.width(), 23);
      EXPECT_EQ(band.height(), std::min(bandRows, 19 - top));
      // Read before painting, so pixels left from the band before would show.
      EXPECT_EQ(band.getPixel32(0, band.height() - 1), 0u) << "each band starts transparent";
      band.copyPixels(original, {0, double(top), 23, double(band.height())}, {0, 0});
    });
    EXPECT_EQ(banded, whole);
    EXPECT_EQ(int(tops.size()), (19 + bandRows - 1) / bandRows);
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end())) << "top to bottom";
  }
  // With bands of 8 rows the first is painted and the second, at row 8, throws. The encoder turns
  // that into an empty result.
  const auto failing = [](Bitmap&, int top) {
    if (top > 0) throw std::runtime_error("out of art");
  };
  EXPECT_TRUE(encodePngInBands(23, 19, 8, failing).empty()) << "a band that cannot be painted";
  EXPECT_TRUE(encodePngInBands(0, 19, 8, failing).empty());
  EXPECT_TRUE(encodePngInBands(23, 19, 0, failing).empty());
}

std::vector<uint8_t> withByteChanged(std::vector<uint8_t> bytes, std::size_t at) {
  bytes[at] ^= 0x5A;
  return bytes;
}

TEST(Png, BadInputIsAnErrorValue) {
  const auto good = encodePng(noisePicture(50, 40, true, 3));
  ASSERT_GT(good.size(), 200u);
  std::vector<uint8_t> hugeHeader = encodePng(Bitmap(1, 1));
  // The width starts at byte 16, after the 8-byte signature and the header chunk's 4-byte length
  // and 4-byte name.
  hugeHeader[16] = 0x7F;  // width's top byte: about two thousand million pixels wide

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The header chunk ends at byte 33, so a cut at 20 falls inside it, and byte 20 is the first of
  // the height, covered by the chunk's checksum. The end chunk is 12 bytes long: length, name and
  // checksum.
  const Case cases[] = {
      {"empty", {}},
      {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"signature only", {good.begin(), good.begin() + 8}},
      {"cut inside the header", {good.begin(), good.begin() + 20}},
      {"cut inside the pixel data", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
      {"cut before the end chunk", {good.begin(), good.end() - 12}},
      {"header byte changed", withByteChanged(good, 20)},
      {"pixel data byte changed", withByteChanged(good, good.size() / 2)},
      {"absurd size", hugeHeader},
  };
  for (const Case& c : cases) {
    const ImageResult r = decodePng(c.bytes);
    EXPECT_FALSE(r) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
}

// Files our encoder never writes (interlaced, no alpha channel), made with
// spng directly.
std::vector<uint8_t> spngFile(const Bitmap& b, uint8_t colorType, uint8_t interlace) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(b.width());
  ihdr.height = static_cast<uint32_t>(b.height());
  ihdr.bit_depth = 8;
  ihdr.color_type = colorType;
  ihdr.interlace_method = interlace;
  spng_set_ihdr(ctx, &ihdr);
  // The rows must match the colour type given to spng, four bytes a pixel with alpha and three
  // without.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const uint32_t p = b.getPixel32(x, y);
      rgba.insert(rgba.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
      if (colorType == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) rgba.push_back(uint8_t(p >> 24));
    }
  std::vector<uint8_t> out;
  if (spng_encode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
    std::size_t size = 0;
    int error = 0;
    auto* png = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
    if (png) out.assign(png, png + size);
    // The buffer belongs to the caller once fetched, and free() accepts null.
    std::free(png);
  }
  spng_ctx_free(ctx);
  return out;
}

TEST(Png, DecodesInterlacedAndAlphaFreeFiles) {
  const Bitmap original = noisePicture(19, 13, false, 4);
  struct Case {
    const char* what;
    uint8_t colorType, interlace;
    bool transparent;
  };
  for (const Case& c : {Case{"interlaced", SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_ADAM7, true},
                        Case{"rgb", SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_NONE, false}}) {
    const auto bytes = spngFile(original, c.colorType, c.interlace);
    ASSERT_FALSE(bytes.empty()) << c.what;
    const ImageResult decoded = decodeImage(bytes);
    ASSERT_TRUE(decoded) << c.what << ": " << decoded.error;
    // Follows the file's colour type, not its pixels, which are all opaque here.
    EXPECT_EQ(decoded.bitmap->transparent(), c.transparent) << c.what;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 19; ++x) ASSERT_EQ(decoded.bitmap->getPixel32(x, y), original.getPixel32(x, y)) << c.what;
  }
}

}  // namespace
}  // namespace media

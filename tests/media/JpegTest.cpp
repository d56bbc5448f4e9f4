/*
 * Encodes small test pictures with TurboJPEG and checks what the decoder makes of them: size,
 * opacity, colours and the scale it chose. Each picture has four flat colours, one to a quadrant,
 * so a reading from the middle of a quadrant shows both colour and position. Damaged or
 * unrecognised input must come back as a false result, with an error text from the JPEG decoder,
 * and not as an exception.
 */
#include "media/Jpeg.h"

#include <turbojpeg.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "media/ImageFile.h"

namespace media {
namespace {

// Four flat quadrants, so lossy coding keeps each colour close.
std::vector<uint8_t> quadrantJpeg(int width, int height) {
  // Rows are packed at three bytes a pixel, which is what the pitch of 0 passed to the encoder
  // means. The cast comes before the multiplication so that the product is not computed in int.
  std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  const uint8_t colours[4][3] = {{220, 30, 30}, {30, 200, 40}, {20, 40, 210}, {240, 240, 240}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The lower half adds 2 and the right half adds 1. In a 64 x 48 picture, 56, 8 gives 0 + 1,
      // the green entry, and 8, 40 gives 2 + 0, the blue one.
      const auto* c = colours[(y >= height / 2) * 2 + (x >= width / 2)];
      std::copy(c, c + 3, rgb.begin() + (static_cast<std::size_t>(y) * width + x) * 3);
    }
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0 the library allocates the output itself, so it must be released
  // with tjFree. TJSAMP_444 keeps colour at full resolution, so the quadrants do not bleed into
  // each other as they would with shared chroma samples.
  tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
  // Copied out before the library's buffer is freed.
  std::vector<uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

void expectNear(uint32_t argb, uint32_t want) {
  EXPECT_EQ(argb >> 24, 0xFFu);
  // The expected colours are written without alpha, so just the three colour channels are
  // compared, each allowed to be off by 6.
  for (int shift : {0, 8, 16}) EXPECT_NEAR(double((argb >> shift) & 0xFF), double((want >> shift) & 0xFF), 6) << std::hex << argb;
}

TEST(Jpeg, DecodesToAnOpaqueBitmap) {
  const auto bytes = quadrantJpeg(64, 48);
  const ImageResult r = decodeImage(bytes);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.bitmap->width(), 64);
  EXPECT_EQ(r.bitmap->height(), 48);
  EXPECT_FALSE(r.bitmap->transparent());
  expectNear(r.bitmap->getPixel32(8, 8), 0xDC1E1E);
  expectNear(r.bitmap->getPixel32(56, 8), 0x1EC828);
  expectNear(r.bitmap->getPixel32(8, 40), 0x1428D2);
  expectNear(r.bitmap->getPixel32(56, 40), 0xF0F0F0);
}

TEST(Jpeg, APictureShownSmallerDecodesAtTheSmallestEighthThatIsNotBelowIt) {
  const auto bytes = quadrantJpeg(100, 60);
  struct Case {
    // The size wanted, as a part of the full one. The decoder takes the smallest eighth that is
    // not below it: for 0.45, 3/8 is too small, so 4/8 gives 50 x 30. Values above 1 stay at full
    // size, and 0 still gives 1/8, where 12.5 x 7.5 rounds up to 13 x 8.
    double leastScale;
    int width, height;
  };
  // An edge block cut short still gives a pixel: 100 x 60 at 3/8 is 38 x 23.
  const Case cases[] = {{1, 100, 60}, {2, 100, 60}, {0.5, 50, 30}, {0.45, 50, 30},
                        {0.375, 38, 23}, {0.3, 38, 23}, {0.01, 13, 8}, {0, 13, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leastScale);
    const ImageResult r = decodeJpeg(bytes, c.leastScale);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.bitmap->width(), c.width);
    EXPECT_EQ(r.bitmap->height(), c.height);
    // The reported scale is the real ratio of widths, not the eighth: 38 pixels of 100 give 0.38,
    // not 0.375.
    EXPECT_DOUBLE_EQ(r.scale, c.width / 100.0);
    // Each quadrant lands where it lies in the whole picture.
    const int w = c.width, h = c.height;
    // The sample points follow the decoded size. At 13 x 8 this reads 3, 2, still inside the top
    // left quadrant.
    expectNear(r.bitmap->getPixel32(w / 4, h / 4), 0xDC1E1E);
    expectNear(r.bitmap->getPixel32(3 * w / 4, h / 4), 0x1EC828);
    expectNear(r.bitmap->getPixel32(w / 4, 3 * h / 4), 0x1428D2);
    expectNear(r.bitmap->getPixel32(3 * w / 4, 3 * h / 4), 0xF0F0F0);
  }
  EXPECT_EQ(decodeImage(bytes, 0.5).bitmap->width(), 50) << "through the signature test";
}

TEST(Jpeg, BadInputIsAnErrorValue) {
  const auto good = quadrantJpeg(64, 48);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"signature only", {0xFF, 0xD8, 0xFF}},
      {"cut in half", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
      {"garbage after the signature", {0xFF, 0xD8, 0xFF, 0x00, 0x13, 0x37, 0x00, 0x00}},
      // 82 bytes whose progressive header claims 15163 x 15113 pixels.
      {"a huge picture claimed by a tiny file",
       {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x3b, 0x3b, 0x3b, 0x3b, 0x3b,
        0x09, 0x3b, 0x3b, 0xff, 0xc2, 0x00, 0x11, 0x08, 0x3b, 0x09, 0x3b, 0x3b, 0x03, 0x01, 0x22, 0x00, 0x02,
        0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00, 0x19, 0x00, 0x00, 0x03, 0x01, 0x01, 0x01, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x04, 0x00, 0x03, 0xff, 0xda,
        0x00, 0x0c, 0x03, 0x01, 0x21, 0x02, 0x10, 0x03, 0xb4, 0xce, 0x02, 0x01, 0x02, 0x05}},
  };
  for (const Case& c : cases) {
    // Calls the JPEG decoder directly, so even the empty input reaches it without a signature test
    // in front.
    const ImageResult r = decodeJpeg(c.bytes);
    EXPECT_FALSE(r) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
  // Refused from its header, before anything of that size is allocated.
  EXPECT_NE(decodeJpeg(cases[4].bytes).error.find("unsupported size 15163x15113"), std::string::npos);
}

TEST(ImageFile, MissingAndUnknownFilesAreErrors) {
  EXPECT_FALSE(loadImageFile("/nonexistent/picture.png"));
  EXPECT_FALSE(loadImageFile(MOSSBANK_TEST_FIXTURES));  // a directory
  // A GIF signature with a few bytes after it, a format the signature test does not accept.
  const std::vector<uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  EXPECT_FALSE(decodeImage(gif));
}

}  // namespace
}  // namespace media

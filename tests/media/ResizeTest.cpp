/*
 * Checks the placing arithmetic of letterboxFit() with worked cases, then the two resizers on real
 * pixels. The picture test uses letterboxFit() to tell picture from border, so it relies on the
 * cases above it. The bilinear tests compare stored premultiplied pixels through data() where a
 * flat or unscaled picture must come through exactly.
 */
#include "media/Resize.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(Letterbox, FitsOneUniformScaleCentred) {
  struct Case {
    int sw, sh, tw, th;
    LetterboxFit want;
  };
  // The smaller of the two ratios is the scale. For 10 x 10 in 35 x 20 that is 2, leaving 15
  // columns: 7 left and 8 right. For 1000 x 1 the height 0.01 is raised to 1 and y is 9 / 2 = 4.
  const Case cases[] = {
      {200, 100, 100, 100, {0.5, 0, 25, 100, 50}},     // wide into square: bars above and below
      {100, 200, 100, 100, {0.5, 25, 0, 50, 100}},     // tall into square: bars left and right
      {300, 150, 100, 50, {1.0 / 3, 0, 0, 100, 50}},   // same aspect: fills the target
      {10, 10, 35, 20, {2, 7, 0, 20, 20}},             // enlarges; odd space leaves the extra pixel right
      {1000, 1, 10, 10, {0.01, 0, 4, 10, 1}},          // a thin source still gets a pixel row
  };
  for (const Case& c : cases) {
    const LetterboxFit f = letterboxFit(c.sw, c.sh, c.tw, c.th);
    EXPECT_DOUBLE_EQ(f.scale, c.want.scale) << c.sw << "x" << c.sh << " in " << c.tw << "x" << c.th;
    EXPECT_EQ(f.x, c.want.x) << c.sw << "x" << c.sh;
    EXPECT_EQ(f.y, c.want.y) << c.sw << "x" << c.sh;
    EXPECT_EQ(f.width, c.want.width) << c.sw << "x" << c.sh;
    EXPECT_EQ(f.height, c.want.height) << c.sw << "x" << c.sh;
  }
}

TEST(Letterbox, PictureIsCentredAndTransparentAround) {
  const Bitmap logo(40, 20, false, 0xFF3366CC);
  const auto out = resizeLetterbox(logo, 30, 30);
  ASSERT_EQ(out->width(), 30);
  ASSERT_EQ(out->height(), 30);
  EXPECT_TRUE(out->transparent());
  // The scale is 0.75, so the picture is 30 x 15 and covers rows 7 to 21.
  const LetterboxFit fit = letterboxFit(40, 20, 30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
      ASSERT_EQ(out->getPixel32(x, y), inside ? 0xFF3366CCu : 0u) << x << "," << y;
    }
}

TEST(Letterbox, EmptySourceOrTargetGivesATransparentResult) {
  Bitmap disposed(10, 10, false, 0xFFFFFFFF);
  disposed.dispose();
  const auto out = resizeLetterbox(disposed, 8, 8);
  EXPECT_EQ(out->getPixel32(4, 4), 0u);
  // A negative width counts as 0.
  EXPECT_EQ(resizeLetterbox(Bitmap(10, 10), -3, 8)->width(), 0);
}

TEST(Bilinear, KeepsFlatColourAndSameSizeExactly) {
  Bitmap flat(13, 7, true, 0x80FF8000);
  const auto big = resizeBilinear(flat, 50, 31);
  const auto small = resizeBilinear(flat, 3, 2);
  for (const auto& b : {big, small})
    for (int y = 0; y < b->height(); ++y)
      for (int x = 0; x < b->width(); ++x) ASSERT_EQ(b->data()[y * b->width() + x], flat.data()[0]);

  Bitmap varied(5, 4, true, 0);
  // Alpha takes the 15 values 0x11 to 0xFF, then starts again at i = 15. The largest colour byte
  // is 19 * 0x0C = 228, so no byte carries into the next.
  for (int i = 0; i < 20; ++i) varied.setPixel32(i % 5, i / 5, 0x11000000u * (i % 15 + 1) | uint32_t(i * 0x0A0B0C));
  const auto same = resizeBilinear(varied, 5, 4);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(same->data()[i], varied.data()[i]) << i;
}

TEST(Bilinear, InterpolatesPremultipliedPixels) {
  // Opaque red beside transparent: the blend is translucent red, never a dark fringe.
  Bitmap edge(2, 1, true, 0);
  edge.setPixel32(0, 0, 0xFFFF0000);
  const auto out = resizeBilinear(edge, 4, 1);
  EXPECT_EQ(out->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(out->getPixel32(3, 0), 0u);
  const uint32_t mid = out->getPixel32(1, 0);
  // Pixel 1 lies nearer the red, so its alpha is over half but not full. Divided back by that
  // alpha, its red is full again.
  EXPECT_GT(mid >> 24, 0x80u);
  EXPECT_LT(mid >> 24, 0xFFu);
  EXPECT_EQ(mid & 0x00FFFFFF, 0xFF0000u);

  // Halving a 2x2 block averages it.
  Bitmap block(2, 2, true, 0);
  block.setPixel32(0, 0, 0xFFFFFFFF);
  block.setPixel32(1, 1, 0xFFFFFFFF);
  const auto half = resizeBilinear(block, 1, 1);
  // Two opaque whites among four pixels average to 127.5, rounded up to 0x80, and the colour stays
  // white.
  EXPECT_EQ(half->getPixel32(0, 0), 0x80FFFFFFu);
}

}  // namespace
}  // namespace media

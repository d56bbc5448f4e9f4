/*
 * Builds small scenes of quads, images and overlays, renders them and compares the pixels read
 * back with values worked out by hand. Most scenes go through Frame, which pairs a renderer with a
 * stage; some texture checks need just the GPU fixture, and the engine checks bring their own
 * window and loop. Besides pixels, the tests read the renderer's counters for draw calls, uploads
 * and clears, so a scene must be changed first, then drawn, then measured. Textures are also put
 * through a simulated context loss, after which the picture shows whether they came back from a
 * file, a kept bitmap or a packed copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "GpuFixture.h"
#include "TempDir.h"
#include "core/Clock.h"
#include "core/Loop.h"
#include "display/Engine.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextureAtlas.h"
#include "media/FileBytes.h"
#include "media/Png.h"

namespace {

using gpu::BlendMode;
using gpu::Image;
using gpu::Quad;
using gpu::Stage;

// 64 x 64 pixels showing a 32 x 32 stage: one unit is 2 x 2 pixels.
struct Frame {
  // The viewport maps the 64 x 64 pixel window onto 32 x 32 stage units. Positions set on display
  // objects are therefore in units, while positions read from the drawn bitmap are in pixels,
  // twice as large.
  explicit Frame(const std::string& driver = {}) : gpu(64, 64, driver) {
    gpu.renderer.setViewport({0, 0, 64, 64}, 32, 32);
  }
  // Sets the clear colour on each call, so a test that draws several times doesn't inherit the
  // colour of an earlier draw. The grey default lets blending show: over black, adding and
  // screening would give the same result.
  media::Bitmap draw(uint32_t clearRgb = 0x404040) {
    gpu.renderer.setClearColor(clearRgb);
    gpu.renderer.renderFrame(*stage);
    return gpu.renderer.readPixels();
  }
  // A full-stage image of one straight ARGB colour.
  std::shared_ptr<Image> cover(uint32_t argb) {
    auto image = std::make_shared<Image>(gpu.solid(32, 32, argb));
    stage->addChild(image);
    return image;
  }

  // Declared before the stage on purpose or not, the order matters: members are destroyed in
  // reverse, so the stage lets go of its images while the renderer still exists.
  GpuFixture gpu;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(32, 32);
};

// Compares red, green and blue one by one and ignores alpha. Comparing whole numbers would
// mislead: 0x0000FF and 0x000100 differ by one as integers but by 255 in blue.
void expectRgbNear(uint32_t argb, uint32_t rgb, int tolerance, const std::string& what) {
  for (int shift : {16, 8, 0}) {
    const int got = static_cast<int>((argb >> shift) & 0xFF), want = static_cast<int>((rgb >> shift) & 0xFF);
    EXPECT_NEAR(got, want, tolerance) << what << ": got " << std::hex << argb << " wanted " << rgb;
  }
}

// One row of the blending table. The picture's own alpha and the display object's alpha are
// separate inputs that multiply before the pixel is composed.
struct BlendCase {
  const char* what;
  const char* driver;
  // Straight, not premultiplied: 0x80FF0000 is full red at about half coverage. It contributes
  // 0x80 of red, and the background keeps the other half, 0x20 per channel, which gives 0xA02020.
  uint32_t textureArgb;
  double alpha;
  BlendMode blend;
  uint32_t expectedRgb;  // over a 0x404040 background
  // GoogleTest finds this function by argument lookup and prints the case's name in failure
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.what; }
};

class Blending : public testing::TestWithParam<BlendCase> {};

TEST_P(Blending, ComposesPremultipliedPixelsOverTheBackground) {
  const BlendCase& c = GetParam();
  Frame f(c.driver);
  auto image = f.cover(c.textureArgb);
  image->setAlpha(c.alpha);
  image->setBlendMode(c.blend);
  // A tolerance of 2 absorbs rounding in the blend. For the half-faded screen case the source is
  // 0x80 * 0.5 = 64, so the result is 64 + 64 * (1 - 64/255), about 112, or 0x70. The software
  // fallback for the unfaded grey adds 128 + 64 = 192, or 0xC0.
  expectRgbNear(f.draw().getPixel32(10, 10), c.expectedRgb, 2, c.what);
}

// Screen: src + dst * (1 - src). The software renderer has no custom blend
// modes and falls back to adding.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blending,
    testing::Values(BlendCase{"gl opaque", "opengl", 0xFF20C0FF, 1, BlendMode::Normal, 0x20C0FF},
                    BlendCase{"gl half-covered red", "opengl", 0x80FF0000, 1, BlendMode::Normal, 0xA02020},
                    BlendCase{"gl half-faded white", "opengl", 0xFFFFFFFF, 0.5, BlendMode::Normal, 0xA0A0A0},
                    BlendCase{"gl screen grey", "opengl", 0xFF808080, 1, BlendMode::Screen, 0xA0A0A0},
                    BlendCase{"gl screen half-faded", "opengl", 0xFF808080, 0.5, BlendMode::Screen, 0x707070},
                    BlendCase{"software half-covered red", "software", 0x80FF0000, 1, BlendMode::Normal, 0xA02020},
                    BlendCase{"software half-faded white", "software", 0xFFFFFFFF, 0.5, BlendMode::Normal, 0xA0A0A0},
                    BlendCase{"software screen falls back to add", "software", 0xFF808080, 1, BlendMode::Screen,
                              0xC0C0C0}),
    [](const testing::TestParamInfo<BlendCase>& info) { return "case" + std::to_string(info.index); });

TEST(Rendering, TheFirstFrameShowsNothingOfTheDriversWarmUp) {
  // The renderer draws once as it is made, into the window's corner too.
  for (const std::string driver : {"", "software"}) {
    Frame f(driver);
    f.cover(0xFF20C0FF);
    const media::Bitmap shown = f.draw();
    // The cover is opaque, so the match can be exact: with a tolerance of 0, any trace of the
    // warm-up drawing left in this corner fails. It has to be the first frame drawn, because a
    // later one could already have painted over such a trace.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        expectRgbNear(shown.getPixel32(x, y), 0x20C0FF, 0, driver + " at " + std::to_string(x) + "," + std::to_string(y));
  }
}

// The two images sit side by side in one group, each at 0.5 inside a group at 0.5, so both end at
// a quarter. They differ in blend mode alone: the left one takes the group's, the right one sets
// its own.
TEST(Rendering, ScreenIsInheritedAndAlphaMultipliesDownTheTree) {
  Frame f;
  auto group = std::make_shared<gpu::Sprite>();
  group->setBlendMode(BlendMode::Screen);
  group->setAlpha(0.5);
  auto image = std::make_shared<Image>(f.gpu.solid(16, 32, 0xFF808080));
  image->setAlpha(0.5);
  group->addChild(image);
  f.stage->addChild(group);
  auto plain = std::make_shared<Image>(f.gpu.solid(16, 32, 0xFFFFFFFF));
  plain->setX(16);
  plain->setAlpha(0.5);
  group->addChild(plain);
  // Set after the image has joined the group, so an explicit mode must also win when the parent
  // was already known.
  plain->setBlendMode(BlendMode::Normal);  // its own mode wins over the group's
  const media::Bitmap px = f.draw();
  // Screen of 0x80 at a quarter: 0x20 + 0x40 * (1 - 0x20/255).
  expectRgbNear(px.getPixel32(10, 10), 0x585858, 2, "screened at a quarter");
  // White at a quarter gives 64, and the background keeps three quarters of 64, which is 48. The
  // sum is 112, or 0x70. Pixel 50 is unit 25, inside the right-hand image that starts at unit 16.
  expectRgbNear(px.getPixel32(50, 10), 0x707070, 2, "normal at a quarter");
}

// Three shapes share one frame, placed so that they don't overlap. Each is probed just inside and,
// for the dot and the turned quad, just outside its edges, so an error of one unit shows up.
TEST(Rendering, OneUnitCoversTwoByTwoPixelsAndTransformsNest) {
  Frame f;
  auto dot = std::make_shared<Quad>(1, 1, 0xFF0000);
  dot->setX(3);
  dot->setY(3);
  f.stage->addChild(dot);
  // A picture red on its left half, blue on its right, mirrored.
  auto bitmap = std::make_shared<media::Bitmap>(8, 4, true, 0xFF0000FF);
  bitmap->fillRect({0, 0, 4, 4}, 0xFFFF0000);
  auto mirrored = std::make_shared<Image>(gpu::Texture::fromBitmap(f.gpu.renderer, bitmap));
  // With the scale at -1 the picture runs leftwards from its x of 16, so it covers units 8 to 16,
  // or pixels 16 to 32. Its red half, local 0 to 4, lands on pixels 24 to 32.
  mirrored->setScaleX(-1);
  mirrored->setX(16);
  mirrored->setY(10);
  f.stage->addChild(mirrored);
  // A quarter turn clockwise: local (x, y) lands on (16 - y, x) in the holder's parent.
  auto holder = std::make_shared<gpu::Sprite>();
  holder->setX(16);
  holder->setRotation(std::numbers::pi / 2);
  holder->addChild(std::make_shared<Quad>(4, 2, 0x00FF00));
  f.stage->addChild(holder);

  const media::Bitmap px = f.draw(0);
  // The dot covers unit 3 to 4 both ways, so pixels 6 and 7 are red while 5 and 8 stay the clear
  // colour.
  EXPECT_EQ(px.getPixel32(6, 6), 0xFFFF0000u);
  EXPECT_EQ(px.getPixel32(7, 7), 0xFFFF0000u);
  EXPECT_EQ(px.getPixel32(8, 8), 0xFF000000u);
  EXPECT_EQ(px.getPixel32(5, 5), 0xFF000000u);
  EXPECT_EQ(px.getPixel32(20, 22), 0xFF0000FFu);  // blue now on the left
  EXPECT_EQ(px.getPixel32(28, 22), 0xFFFF0000u);
  // The 4 x 2 quad becomes 2 wide and 4 high after the turn: units 14 to 16 across and 0 to 4
  // down, or pixels 28 to 32 and 0 to 8. The two probes that follow lie just below it and just
  // left of it.
  EXPECT_EQ(px.getPixel32(30, 4), 0xFF00FF00u);
  EXPECT_EQ(px.getPixel32(30, 12), 0xFF000000u);
  EXPECT_EQ(px.getPixel32(26, 4), 0xFF000000u);
}

// The negative frame offsets push the 4 x 4 region right and down inside a 10 x 10 frame: frameX
// -6 and frameY -2 place it at unit (6, 2). The image's width is that of the frame, not of the
// region.
TEST(Rendering, FramedRegionsSitInsideTheirFrameAndTexturesSwapInPlace) {
  Frame f;
  auto bitmap = std::make_shared<media::Bitmap>(16, 16, true, 0xFF0000FF);
  bitmap->fillRect({8, 0, 8, 16}, 0xFF00FF00);
  gpu::TextureAtlas atlas(gpu::Texture::fromBitmap(f.gpu.renderer, bitmap),
                          "<TextureAtlas><SubTexture name=\"blue\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                          "frameX=\"-6\" frameY=\"-2\" frameWidth=\"10\" frameHeight=\"10\"/>"
                          "<SubTexture name=\"green\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>");
  auto image = std::make_shared<Image>(atlas.texture("blue"));
  f.stage->addChild(image);
  EXPECT_EQ(image->width(), 10);
  media::Bitmap px = f.draw(0);
  EXPECT_EQ(px.getPixel32(13, 5), 0xFF0000FFu);  // inside the region at (6, 2) units
  EXPECT_EQ(px.getPixel32(10, 5), 0xFF000000u);  // inside the frame, outside the region

  // The green region has no frame, so it starts at the image's own origin. The same Image object
  // shows it without being rebuilt or added again.
  image->setTexture(atlas.texture("green"));
  px = f.draw(0);
  EXPECT_EQ(px.getPixel32(1, 1), 0xFF00FF00u);
}

// Each band is painted on its own bitmap and goes up in its place; the
// page's opacity is measured band by band too.
TEST(Rendering, APageMadeABandAtATimeShowsEachBandInItsPlace) {
  Frame f;
  std::vector<int> tops;
  const gpu::TexturePtr page = gpu::Texture::fromRows(
      f.gpu.renderer, 16, 40, 16,
      [&](media::Bitmap& rows, int top) {
        // Records the order of the bands. A page 40 rows high in bands of 16 gives tops 0, 16 and
        // 32, and the last band is 8 rows high, not 16.
        tops.push_back(top);
        EXPECT_EQ(rows.width(), 16);
        EXPECT_EQ(rows.height(), top < 32 ? 16 : 8);
        EXPECT_EQ(rows.getPixel32(0, 0), 0u) << "starts transparent";
        rows.fillRect({0, 0, 16, double(rows.height())}, top == 16 ? 0xFF00FF00 : 0xFFFF0000);
      },
      {});
  EXPECT_EQ(tops, (std::vector<int>{0, 16, 32}));
  EXPECT_EQ(page->page()->height(), 40);
  // The arguments are left, top, right and bottom edges. The whole page counts as opaque only if
  // the measurements of all three bands are put at their own rows.
  EXPECT_TRUE(page->page()->opaqueOver(0, 0, 16, 40));
  // The region takes page rows 8 to 24 and so straddles the seam at row 16. Pixel row 2 shows page
  // row 9, from the red band, and pixel row 29 shows row 22, from the green one.
  auto image = std::make_shared<Image>(gpu::Texture::region(page, {0, 8, 16, 16}));
  f.stage->addChild(image);
  const media::Bitmap px = f.draw(0);
  EXPECT_EQ(px.getPixel32(2, 2), 0xFFFF0000u) << "the first band's lower half";
  EXPECT_EQ(px.getPixel32(2, 29), 0xFF00FF00u) << "the second band's upper half";

  // An exception thrown while a band is painted must reach the caller of fromRows instead of
  // ending in a half-made page.
  EXPECT_THROW(gpu::Texture::fromRows(
                   f.gpu.renderer, 16, 40, 16, [](media::Bitmap&, int) { throw std::runtime_error("no pixels"); }, {}),
               std::runtime_error);
}

// Position, rotation, alpha and region all differ from image to image, yet none of them may split
// the batch, because the images share one texture page and one blend mode.
TEST(Rendering, ImagesOfOnePageBatchIntoOneDrawCall) {
  Frame f;
  auto page = f.gpu.solid(64, 64, 0xFFFFFFFF);
  for (int i = 0; i < 100; ++i) {
    auto image = std::make_shared<Image>(gpu::Texture::region(page, {(i % 8) * 8.0, (i / 8 % 8) * 8.0, 8, 8}));
    image->setX(i % 10 * 3);
    image->setRotation(i * 0.1);
    image->setAlpha(0.3 + (i % 7) * 0.1);
    f.stage->addChild(image);
  }
  f.draw();
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 1);

  // A change of blend mode or of texture starts a new call.
  f.stage->childAt(50)->setBlendMode(BlendMode::Screen);
  f.stage->addChildAt(std::make_shared<Quad>(2, 2), 80);
  f.draw();
  // The runs are images 0 to 49, image 50 with its screen mode, images 51 to 79, the untextured
  // quad inserted at index 80, and the remaining images behind it: five calls.
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 5);
}

TEST(Rendering, OverlayIsDrawnAboveTheTreeAndComesBackWithTheNextUploadAfterALostContext) {
  Frame f;
  f.cover(0xFF0000FF);
  media::Bitmap overlay(64, 64, true, 0);
  overlay.fillRect({0, 0, 32, 64}, 0xFFFFFF00);
  f.gpu.renderer.updateOverlay(64, 64, overlay, 0, 0);
  // Uploading a picture doesn't switch the overlay on. Content and visibility are set separately,
  // so the picture can be ready before it is shown.
  EXPECT_FALSE(f.gpu.renderer.overlayShown());
  f.gpu.renderer.setOverlay(true);
  media::Bitmap px = f.draw();
  EXPECT_EQ(px.getPixel32(10, 10), 0xFFFFFF00u);
  EXPECT_EQ(px.getPixel32(50, 10), 0xFF0000FFu);  // transparent there: the tree shows
  // One call for the tree and one for the overlay on top of it.
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 2);

  // No copy is kept: the owner of the picture hands it over again.
  f.gpu.renderer.simulateContextLoss();
  EXPECT_TRUE(f.gpu.renderer.overlayNeedsUpload());
  // Until the next upload the overlay is left out of the frame, even though it is still switched
  // on. The blue cover below shows again because its texture was rebuilt.
  EXPECT_EQ(f.draw().getPixel32(10, 10), 0xFF0000FFu);
  f.gpu.renderer.updateOverlay(64, 64, overlay, 0, 0);
  EXPECT_FALSE(f.gpu.renderer.overlayNeedsUpload());
  EXPECT_EQ(f.draw().getPixel32(10, 10), 0xFFFFFF00u);
  f.gpu.renderer.setOverlay(false);
  EXPECT_EQ(f.draw().getPixel32(10, 10), 0xFF0000FFu);
}

// Runs on the default and the software driver. Each step uploads a bitmap smaller than the overlay
// and checks the new area as well as what was there before.
TEST(Rendering, OverlayAreasGoUpInTheirPlaceOnAnOverlayThatStartsTransparent) {
  for (const std::string driver : {"", "software"}) {
    SCOPED_TRACE("driver " + driver);
    Frame f(driver);
    f.cover(0xFF0000FF);
    f.gpu.renderer.setOverlay(true);
    media::Bitmap left(32, 64, true, 0xFFFFFF00);
    f.gpu.renderer.updateOverlay(64, 64, left, 0, 0);
    media::Bitmap px = f.draw();
    EXPECT_EQ(px.getPixel32(20, 40), 0xFFFFFF00u);
    EXPECT_EQ(px.getPixel32(50, 40), 0xFF0000FFu) << "what no area covered yet shows nothing";

    // The counter keeps running, so it is read before the update and compared as a difference: one
    // area costs one upload.
    const uint64_t uploads = f.gpu.renderer.uploads();
    media::Bitmap square(10, 10, true, 0xFF00FF00);
    f.gpu.renderer.updateOverlay(64, 64, square, 40, 10);
    EXPECT_EQ(f.gpu.renderer.uploads(), uploads + 1);
    px = f.draw();
    EXPECT_EQ(px.getPixel32(45, 15), 0xFF00FF00u);
    EXPECT_EQ(px.getPixel32(4, 4), 0xFFFFFF00u) << "the rest stays";
    EXPECT_EQ(px.getPixel32(55, 30), 0xFF0000FFu);

    // Clipped to the overlay where it reaches past it.
    f.gpu.renderer.updateOverlay(64, 64, square, 58, -4);
    px = f.draw();
    // The 10 x 10 square at (58, -4) keeps only columns 58 to 63 and rows 0 to 5. Pixel (62, 2) is
    // inside that remainder and (62, 8) is below it.
    EXPECT_EQ(px.getPixel32(62, 2), 0xFF00FF00u);
    EXPECT_EQ(px.getPixel32(62, 8), 0xFF0000FFu);

    // An overlay of another size starts over, stretched over the window.
    media::Bitmap corner(8, 8, true, 0xFF00FF00);
    f.gpu.renderer.updateOverlay(32, 32, corner, 0, 0);
    px = f.draw();
    // A 32 x 32 overlay on a 64 x 64 window doubles in size, so the 8 x 8 corner fills 16 x 16
    // window pixels. Pixel 10 is covered only because of that stretching.
    EXPECT_EQ(px.getPixel32(10, 10), 0xFF00FF00u);
    EXPECT_EQ(px.getPixel32(40, 40), 0xFF0000FFu);
  }
}

TEST(Rendering, OnlyTheOverlayAreasThatShowAnythingAreDrawn) {
  Frame f;
  f.cover(0xFF0000FF);
  f.gpu.renderer.setOverlay(true);
  media::Bitmap overlay(64, 64, true, 0xFFFFFF00);
  f.gpu.renderer.updateOverlay(64, 64, overlay, 0, 0);
  // The second area starts at 40.5 and has to grow outwards to column 40; rounding it inwards
  // would lose that column.
  f.gpu.renderer.setOverlayAreas({{0, 0, 16, 16}, {40.5, 40, 10, 10}});
  media::Bitmap px = f.draw();
  // One call for the tree and one for each of the two areas.
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 3);
  EXPECT_EQ(px.getPixel32(8, 8), 0xFFFFFF00u);
  EXPECT_EQ(px.getPixel32(40, 45), 0xFFFFFF00u) << "the area grows to whole pixels";
  EXPECT_EQ(px.getPixel32(30, 30), 0xFF0000FFu) << "outside every area";

  // The overlay is still switched on and its texture still holds yellow; the empty list alone is
  // enough to drop the pass.
  f.gpu.renderer.setOverlayAreas({});
  px = f.draw();
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 1) << "nothing shown: no overlay pass";
  EXPECT_EQ(px.getPixel32(8, 8), 0xFF0000FFu);
}

// Draws a reference first, with the fading already worked into the picture's own alpha, and then
// the unfaded picture with the fade given to the renderer. The translucent half matters, since a
// fade that handled colour and coverage differently could still look right on opaque pixels.
TEST(Rendering, AFadedOverlayShowsAsItsPictureFadedBeforehandWould) {
  for (const std::string driver : {"", "software"}) {
    SCOPED_TRACE("driver " + driver);
    Frame f(driver);
    f.cover(0xFF0000FF);
    f.gpu.renderer.setOverlay(true);
    // Opaque yellow on the left, half-covering red on the right.
    media::Bitmap overlay(64, 64, true, 0);
    overlay.fillRect({0, 0, 32, 64}, 0xFFFFFF00);
    overlay.fillRect({32, 0, 32, 64}, 0x80FF0000);
    // Turns an opacity into the alpha byte of a straight ARGB colour. For 0.25 the opaque half
    // gets round(63.75) = 64, or 0x40, and the half-covering red gets 0x80 * 0.25 = 32, or 0x20.
    const auto coverage = [](double a) { return static_cast<uint32_t>(std::lround(a * 255)) << 24; };
    for (const double alpha : {0.25, 0.6}) {
      media::Bitmap faded(64, 64, true, 0);
      faded.fillRect({0, 0, 32, 64}, coverage(alpha) | 0xFFFF00);
      faded.fillRect({32, 0, 32, 64}, coverage(0x80 / 255.0 * alpha) | 0xFF0000);
      // The round before leaves its fade set, so the alpha goes back to 1; otherwise the reference
      // would be faded twice.
      f.gpu.renderer.setOverlayAlpha(1);
      f.gpu.renderer.updateOverlay(64, 64, faded, 0, 0);
      const media::Bitmap want = f.draw();
      f.gpu.renderer.setOverlayAlpha(alpha);
      f.gpu.renderer.updateOverlay(64, 64, overlay, 0, 0);
      const media::Bitmap got = f.draw();
      for (const int x : {10, 50}) expectRgbNear(got.getPixel32(x, 30), want.getPixel32(x, 30), 2, "alpha " + std::to_string(alpha));
    }
    f.gpu.renderer.setOverlayAlpha(0);
    EXPECT_EQ(f.draw().getPixel32(10, 30), 0xFF0000FFu);
    EXPECT_EQ(f.gpu.renderer.drawCalls(), 1) << "a faded-out overlay takes no pass";
  }
}

// Follows the overlay through the engine: it asks for a repaint, gets a painted area, shows it,
// loses it and asks again. Painting and showing are separate steps, and the caller must look at
// overlayNeedsRepaint to know when a show without painting isn't enough.
TEST(EngineFrame, TheOverlayTakesPaintedAreasAndAsksForThemAgainWhenItsTextureIsGone) {
  core::Loop loop(std::make_shared<core::VirtualClock>());
  plat::Window window(plat::Window::Options{"engine", 32, 32, false});
  gpu::Engine engine(window, loop, {0, 0, 32, 32}, 16, 16);
  engine.setOverlay(true);
  gpu::Renderer& r = engine.renderer();
  const std::vector<core::Rect> corner{{0, 0, 8, 8}};
  EXPECT_TRUE(engine.overlayNeedsRepaint()) << "nothing painted yet";
  engine.paintOverlay(32, 32, corner[0], media::Bitmap(8, 8, true, 0xFFFF0000));
  engine.showOverlay(corner, 1);
  EXPECT_FALSE(engine.overlayNeedsRepaint());
  r.renderFrame(engine.stage());
  EXPECT_EQ(r.readPixels().getPixel32(4, 4), 0xFFFF0000u);
  EXPECT_EQ(r.readPixels().getPixel32(20, 20), 0xFF000000u);

  const uint64_t uploads = r.uploads();
  engine.showOverlay(corner, 1);  // nothing painted: nothing goes up
  EXPECT_EQ(r.uploads(), uploads);

  r.simulateContextLoss();
  EXPECT_TRUE(engine.overlayNeedsRepaint()) << "no copy is kept: the painter paints again";
  engine.paintOverlay(32, 32, corner[0], media::Bitmap(8, 8, true, 0xFF00FF00));
  engine.showOverlay(corner, 1);
  r.renderFrame(engine.stage());
  EXPECT_EQ(r.readPixels().getPixel32(4, 4), 0xFF00FF00u);

  // While nothing shows the texture is given back.
  engine.showOverlay({}, 1);
  // Hiding the overlay has the same result for the painter as a lost context: the picture is gone
  // and must be painted again before the next show.
  EXPECT_TRUE(engine.overlayNeedsRepaint());
  r.renderFrame(engine.stage());
  EXPECT_EQ(r.readPixels().getPixel32(4, 4), 0xFF000000u);
}

// A frame is sent whole, so an opaque cover of the target hides the clear
// and what was drawn before it.
struct CoverCase {
  // Each case names what makes the picture count as a cover or what stops it. The picture is 48 x
  // 48 on a 32 x 32 stage, so at scale 1 it reaches past the right and bottom edges.
  const char* what;
  uint32_t argb;           // the picture, straight ARGB
  core::Rect transparent;  // a part of it cleared to nothing, in its pixels
  double x, y, scale, alpha;
  BlendMode blend;
  // Whether the renderer may treat the picture as hiding everything below. It decides both the
  // expected clear and the expected number of draw calls.
  bool covers;
  friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }
};

class Covering : public testing::TestWithParam<CoverCase> {};

// The table probes the edge of the sampled area. At scale 1 the stage shows texel rows 0 to 31,
// and row 32 still counts because sampling at the edge can reach it: clearing from row 32 breaks
// the cover, clearing from 33 doesn't. At scale 2 the stage ends at texel 16, so a part cleared
// from 24 is harmless, and at 0.6 the picture is 28.8 units wide and falls short.
TEST_P(Covering, AnOpaqueCoverOfTheWholeTargetDropsTheClearAndWhatLiesBelow) {
  const CoverCase& c = GetParam();
  Frame f;
  f.stage->addChild(std::make_shared<Quad>(8, 8, 0xFF0000));  // below the cover, if it is one
  auto bitmap = std::make_shared<media::Bitmap>(48, 48, true, c.argb);
  // An empty rectangle leaves the picture as it is. Otherwise the fill replaces pixels with
  // transparent ones and isn't blended over them.
  bitmap->fillRect(c.transparent, 0);
  auto image = std::make_shared<Image>(gpu::Texture::fromBitmap(f.gpu.renderer, bitmap));
  image->setX(c.x);
  image->setY(c.y);
  image->setScale(c.scale);
  image->setAlpha(c.alpha);
  image->setBlendMode(c.blend);
  f.stage->addChild(image);
  const media::Bitmap px = f.draw();
  EXPECT_EQ(f.gpu.renderer.clearedLastFrame(), !c.covers);
  // Without a cover, the red quad and the picture take one call each, as they don't share a
  // texture. With one, the quad is dropped and a single call remains.
  EXPECT_EQ(f.gpu.renderer.drawCalls(), c.covers ? 1 : 2);
  if (c.covers) {
    EXPECT_EQ(px.getPixel32(2, 2), c.argb);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Covering,
    testing::Values(
        CoverCase{"an opaque picture past every edge", 0xFF20C0FF, {}, -4, -4, 1, 1, BlendMode::Normal, true},
        CoverCase{"transparent just past the last sampled texel", 0xFF20C0FF, {0, 33, 48, 15}, 0, 0, 1, 1,
                  BlendMode::Normal, true},
        CoverCase{"magnified, its transparent part off screen", 0xFF20C0FF, {0, 24, 48, 24}, 0, 0, 2, 1,
                  BlendMode::Normal, true},
        CoverCase{"a transparent texel sampled at the edge", 0xFF20C0FF, {0, 32, 48, 16}, 0, 0, 1, 1,
                  BlendMode::Normal, false},
        CoverCase{"a hole in the middle", 0xFF20C0FF, {10, 10, 1, 1}, 0, 0, 1, 1, BlendMode::Normal, false},
        CoverCase{"translucent pixels", 0xF020C0FF, {}, 0, 0, 1, 1, BlendMode::Normal, false},
        CoverCase{"faded", 0xFF20C0FF, {}, 0, 0, 1, 0.99, BlendMode::Normal, false},
        CoverCase{"screened", 0xFF20C0FF, {}, 0, 0, 1, 1, BlendMode::Screen, false},
        CoverCase{"short of the right edge", 0xFF20C0FF, {}, 0, 0, 0.6, 1, BlendMode::Normal, false}),
    [](const testing::TestParamInfo<CoverCase>& info) { return "case" + std::to_string(info.index); });

TEST(Rendering, ARegionCoversWhereverItLiesOnItsPageAndRotatedCoversDoNotCount) {
  Frame f;
  auto page = std::make_shared<media::Bitmap>(128, 64, true, 0);
  // The opaque square spans texels 70 to 104 and 10 to 44, one more on each side than the region
  // cut from it. That margin keeps texels sampled at the region's edge opaque too.
  page->fillRect({70, 10, 34, 34}, 0xFF40A040);
  auto texture = gpu::Texture::fromBitmap(f.gpu.renderer, page);
  f.stage->addChild(std::make_shared<Quad>(8, 8, 0xFF0000));
  auto region = std::make_shared<Image>(gpu::Texture::region(texture, {71, 11, 32, 32}));
  f.stage->addChild(region);
  f.draw();
  EXPECT_FALSE(f.gpu.renderer.clearedLastFrame());
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 1);

  region->setPivotX(16);
  region->setPivotY(16);
  region->setX(16);
  region->setY(16);
  // The pivot and position put the turn at the middle of the stage, so the picture still hides
  // every pixel. The renderer nevertheless clears, as a rotated picture isn't accepted as a cover.
  region->setRotation(std::numbers::pi / 2);
  f.draw();
  EXPECT_TRUE(f.gpu.renderer.clearedLastFrame());
}

struct ContextLoss : testing::Test {
  TempDir dir;

  std::filesystem::path writePng(const std::string& name, uint32_t argb) {
    return dir.write(name, media::encodePng(media::Bitmap(32, 32, true, argb)));
  }
};

// Four images, each squeezed to 8 units wide, stand side by side, one for each kind of source. The
// pixels are changed after the upload wherever the source can change, so a rebuilt texture shows a
// different colour from the one first uploaded.
TEST_F(ContextLoss, EveryTextureIsRebuiltFromItsSource) {
  Frame f;
  auto& r = f.gpu.renderer;
  // From a file, its bitmap released right after the upload; the file is
  // rewritten before the loss, as the level picture is.
  const auto file = writePng("levelBitmap.png", 0xFFFF0000);
  auto bitmap = std::make_shared<media::Bitmap>(32, 32, true, 0xFFFF0000);
  auto fromFile = std::make_shared<Image>(gpu::Texture::fromBitmap(r, *bitmap, gpu::TextureSource::file(file)));
  bitmap->dispose();
  fromFile->setScaleX(0.25);
  // From a kept bitmap, changed after the upload.
  auto kept = std::make_shared<media::Bitmap>(32, 32, true, 0xFF00FF00);
  auto fromKept = std::make_shared<Image>(gpu::Texture::fromBitmap(r, kept));
  fromKept->setX(8);
  fromKept->setScaleX(0.25);
  // From a packed copy, its bitmap released right after the upload.
  auto packedBitmap = std::make_shared<media::Bitmap>(32, 32, true, 0xFFFF00FF);
  auto fromPacked = std::make_shared<Image>(
      gpu::Texture::fromBitmap(r, *packedBitmap, gpu::TextureSource::packed(*packedBitmap)));
  packedBitmap->dispose();
  fromPacked->setX(24);
  fromPacked->setScaleX(0.25);
  // With nothing to come back from.
  auto lost = std::make_shared<media::Bitmap>(32, 32, true, 0xFFFFFFFF);
  auto fromLost = std::make_shared<Image>(gpu::Texture::fromBitmap(r, lost));
  fromLost->setX(16);
  fromLost->setScaleX(0.25);
  // Released on purpose: not rebuilt, not counted.
  auto released = f.gpu.solid(32, 32, 0xFFFFFFFF);
  released->dispose();
  for (auto& i : {fromFile, fromKept, fromLost, fromPacked}) f.stage->addChild(i);

  writePng("levelBitmap.png", 0xFF0000FF);
  kept->fillRect({0, 0, 32, 32}, 0xFFFFFF00);
  lost->dispose();
  // The result counts the textures that couldn't be rebuilt. That is the one whose bitmap was
  // disposed; the texture released on purpose isn't included.
  EXPECT_EQ(r.simulateContextLoss(), 1);

  const media::Bitmap px = f.draw(0);
  // Each strip is 16 pixels wide, and the probes fall in strips 1 to 4: blue from the rewritten
  // file, yellow from the changed bitmap, the black clear colour where nothing came back, and
  // magenta from the packed copy.
  EXPECT_EQ(px.getPixel32(4, 30), 0xFF0000FFu);
  EXPECT_EQ(px.getPixel32(20, 30), 0xFFFFFF00u);
  EXPECT_EQ(px.getPixel32(36, 30), 0xFF000000u);
  EXPECT_EQ(px.getPixel32(52, 30), 0xFFFF00FFu);
}

TEST_F(ContextLoss, ATextureMovedFromItsBitmapToAFileComesBackFromTheFile) {
  Frame f;
  auto& r = f.gpu.renderer;
  auto drawn = std::make_shared<media::Bitmap>(32, 32, true, 0xFF00FF00);
  const gpu::TexturePtr texture = gpu::Texture::fromBitmap(r, drawn);
  f.stage->addChild(std::make_shared<Image>(texture));
  texture->page()->setSource(gpu::TextureSource::file(writePng("levelBitmap.png", 0xFF0000FF)));
  // With the source switched to the file, the bitmap is no longer needed. Disposing of it proves
  // that the rebuild doesn't fall back on it, and a loss count of 0 shows that the file was
  // enough.
  drawn->dispose();
  EXPECT_EQ(r.simulateContextLoss(), 0);
  EXPECT_EQ(f.draw(0).getPixel32(10, 10), 0xFF0000FFu);

  // A released texture stays released, whatever it is given.
  texture->page()->release();
  texture->page()->setSource(gpu::TextureSource::file(writePng("other.png", 0xFFFF0000)));
  EXPECT_EQ(r.simulateContextLoss(), 0);
  EXPECT_TRUE(texture->page()->released());
}

TEST_F(ContextLoss, ACorruptFileLeavesTheTextureEmptyWithoutFailing) {
  Frame f;
  const auto file = dir.write("broken.png", "not a picture");
  auto image = std::make_shared<Image>(
      gpu::Texture::fromBitmap(f.gpu.renderer, media::Bitmap(32, 32, true, 0xFFFFFFFF), gpu::TextureSource::file(file)));
  f.stage->addChild(image);
  // The unreadable file counts as one failed texture and raises no exception. The image stays in
  // the tree and draws nothing, so the clear colour shows.
  EXPECT_EQ(f.gpu.renderer.simulateContextLoss(), 1);
  EXPECT_EQ(f.draw(0).getPixel32(10, 10), 0xFF000000u);
}

// The arguments of opaqueOver are edges, with right and bottom excluded. Row 0 has opaque runs 5
// to 18 and 20 to 37; widening the second by one pixel on either side takes in a half-transparent
// one and must fail. In row 3 every second pixel is opaque, so no run is wider than one.
TEST(Textures, EachRowKnowsItsWidestOpaqueRunWhereverItStartsAndEnds) {
  GpuFixture gpu;
  auto page = std::make_shared<media::Bitmap>(40, 4, true, 0x80FFFFFF);
  page->fillRect({5, 0, 13, 1}, 0xFF102030);
  page->fillRect({20, 0, 17, 1}, 0xFF102030);  // the wider, ending mid-block
  page->fillRect({0, 1, 40, 1}, 0xFF102030);
  page->fillRect({0, 2, 40, 1}, 0);
  page->setPixel32(39, 2, 0xFF102030);  // alone at the far edge
  for (int x = 0; x < 40; x += 2) page->setPixel32(x, 3, 0xFF102030);
  const auto texture = gpu::Texture::fromBitmap(gpu.renderer, page)->page();
  EXPECT_TRUE(texture->opaqueOver(20, 0, 37, 1));
  EXPECT_FALSE(texture->opaqueOver(19, 0, 37, 1));
  EXPECT_FALSE(texture->opaqueOver(20, 0, 38, 1));
  EXPECT_TRUE(texture->opaqueOver(0, 1, 40, 2));
  EXPECT_TRUE(texture->opaqueOver(39, 2, 40, 3));
  EXPECT_FALSE(texture->opaqueOver(38, 2, 40, 3));
  EXPECT_TRUE(texture->opaqueOver(0, 3, 1, 4));
  EXPECT_FALSE(texture->opaqueOver(0, 3, 2, 4));
}

// Checks the size limit from both sides, 2048 accepted and 2049 refused, and then who may release
// what: a region is a view of its page, and just the page's own dispose ends it.
TEST(Textures, BadBitmapsAreRefusedAndRegionsNeverReleaseTheirPage) {
  GpuFixture gpu;
  EXPECT_THROW(gpu.solid(2049, 4, 0xFFFFFFFF), std::invalid_argument);
  auto disposed = std::make_shared<media::Bitmap>(4, 4);
  disposed->dispose();
  EXPECT_THROW(gpu::Texture::fromBitmap(gpu.renderer, disposed), std::invalid_argument);
  EXPECT_NO_THROW(gpu.solid(2048, 2048, 0xFFFFFFFF));
  // A part reaching past its bitmap or holding nothing is refused; only the part need fit the size limit.
  const media::Bitmap small(8, 8);
  EXPECT_THROW(gpu::Texture::fromBitmapPart(gpu.renderer, small, {9, 4}, {}), std::invalid_argument);
  EXPECT_THROW(gpu::Texture::fromBitmapPart(gpu.renderer, small, {0, 4}, {}), std::invalid_argument);
  EXPECT_NO_THROW(gpu::Texture::fromBitmapPart(gpu.renderer, media::Bitmap(2100, 4), {2048, 4}, {}));

  auto page = gpu.solid(16, 16, 0xFFFFFFFF);
  auto wing = gpu::Texture::region(page, {0, 0, 8, 8});
  auto body = gpu::Texture::region(page, {8, 0, 8, 8});
  // Releasing a tree of images releases none of their textures.
  auto holder = std::make_shared<gpu::Sprite>();
  holder->addChild(std::make_shared<Image>(page));
  holder->addChild(std::make_shared<Image>(wing));
  holder->dispose();
  EXPECT_FALSE(page->disposed());
  EXPECT_FALSE(wing->disposed());
  // Disposing of one region affects neither the page nor the other region cut from it.
  wing->dispose();
  EXPECT_FALSE(page->disposed());
  EXPECT_FALSE(body->disposed());
  page->dispose();
  // The second call checks that releasing twice does no harm. The body region then reports itself
  // disposed, although nobody disposed of it directly.
  page->dispose();
  EXPECT_TRUE(body->disposed());
  // An image of a released page is harmless to draw and to release.
  Stage stage(8, 8);
  auto image = std::make_shared<Image>(body);
  stage.addChild(image);
  gpu.renderer.renderFrame(stage);
  image->dispose();
}

// Drives the engine with a virtual clock, so the frames run exactly when the test advances the
// loop.
TEST(EngineFrame, RunsInTheLoopPhasesAndWritesAFrameToPng) {
  core::Loop loop(std::make_shared<core::VirtualClock>());
  plat::Window window(plat::Window::Options{"engine", 64, 48, false});
  gpu::Engine engine(window, loop, {0, 0, 64, 48}, 32, 24);
  engine.setClearColor(0x102030);
  int frames = 0;
  engine.start([&] {
    auto root = std::make_shared<gpu::Sprite>();
    root->addFrameListener(&frames, [&] { ++frames; });
    root->addChild(std::make_shared<Quad>(8, 8, 0xFFFFFF));
    return root;
  });
  EXPECT_EQ(engine.root(), nullptr);  // made on a later turn, not inside start
  loop.advanceFrames(3, 16);
  ASSERT_NE(engine.root(), nullptr);
  // The root is made early enough in the first advanced frame for its listener to hear that frame
  // as well, so three frames give three calls.
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(engine.drawCalls(), 1);

  const TempDir dir;
  const auto file = dir / "engine-frame.png";
  std::string error;
  ASSERT_TRUE(engine.writeFramePng(file, &error)) << error;
  std::string readError;
  const auto bytes = media::readFileBytes(file, readError);
  ASSERT_TRUE(bytes) << readError;
  const auto decoded = media::decodePng(*bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded.bitmap->width(), 64);
  // The file has the window's 64 x 48 pixels, not the stage's 32 x 24 units. The 8-unit quad fills
  // 16 x 16 of them, so (4, 4) is white and (40, 40) shows the clear colour.
  EXPECT_EQ(decoded.bitmap->getPixel32(4, 4), 0xFFFFFFFFu);
  EXPECT_EQ(decoded.bitmap->getPixel32(40, 40), 0xFF102030u);
  EXPECT_FALSE(engine.writeFramePng("/nonexistent-dir/x.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST(EngineFrame, ARenderDeviceResetFromTheWindowRebuildsTextures) {
  core::Loop loop(std::make_shared<core::VirtualClock>());
  plat::Window window(plat::Window::Options{"engine", 32, 32, false});
  gpu::Engine engine(window, loop, {0, 0, 32, 32}, 16, 16);
  auto kept = std::make_shared<media::Bitmap>(16, 16, true, 0xFFFF0000);
  engine.stage().addChild(std::make_shared<Image>(gpu::Texture::fromBitmap(engine.renderer(), kept)));
  // Changes the kept bitmap without uploading it. Green in the final picture can thus come only
  // from a rebuild, set off by the window's signal and not by a direct call to the renderer.
  kept->fillRect({0, 0, 16, 16}, 0xFF00FF00);
  window.renderDeviceReset.dispatch();
  engine.renderer().renderFrame(engine.stage());
  EXPECT_EQ(engine.renderer().readPixels().getPixel32(5, 5), 0xFF00FF00u);
}

}  // namespace

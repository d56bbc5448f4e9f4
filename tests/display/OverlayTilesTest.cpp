/*
 * Checks an overlay picture that the renderer keeps as a grid of tiles, where only tiles with
 * varied pixels need a texture and tiles of one value are drawn without one or skipped. Pictures
 * go in through updateOverlay, a draw renders a frame and reads it back, and the tile counters
 * tell how many textures are in use and how many wait as spares. The later tests follow those
 * spares: made ahead for an expected cover, taken by its tiles, and dropped after use, after a
 * wait or with a lost context. A draw also counts as one step of that waiting, so the number of
 * draws matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GpuFixture.h"
#include "display/Image.h"
#include "display/OverlayTiles.h"
#include "display/Stage.h"

namespace {

// Positions and sizes below are written in terms of the tile size, so that they keep hitting the
// intended tiles if it changes.
constexpr int kTile = gpu::OverlayTiles::kTileSize;
// Three columns and two rows of tiles, the last of each cut short.
constexpr int kWidth = 2 * kTile + 60, kHeight = kTile + 70;
// It has no alpha byte; pixels read back are opaque, so comparisons add 0xFF000000.
constexpr uint32_t kCoverRgb = 0xC02010;

// Drawn over a plain cover of the clear colour.
struct OverlayFrame {
  explicit OverlayFrame(const std::string& driver = {}) : gpu(kWidth, kHeight, driver) {
    gpu.renderer.setClearColor(kCoverRgb);
    gpu.renderer.setOverlay(true);
  }
  // Also moves the overlay's upkeep on by one frame, which is why some tests call it and ignore
  // the picture.
  media::Bitmap draw() {
    gpu.renderer.renderFrame(*stage);
    return gpu.renderer.readPixels();
  }
  const gpu::OverlayTiles& tiles() const { return gpu.renderer.overlayTiles(); }

  GpuFixture gpu;
  // Left empty in the overlay's own tests, so whatever differs from the clear colour comes from
  // the overlay.
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(kWidth, kHeight);
};

// Clear tiles, a tile of opaque colour, one of see-through colour, varied
// ones (a gradient at the bottom right edge, an area of one colour that
// covers one tile and part of the next).
media::Bitmap mixedPicture() {
  // Starts fully transparent, and the top right tile stays so. Of the six tiles one is clear,
  // three have a single colour and two are varied.
  media::Bitmap picture(kWidth, kHeight, true, 0);
  picture.fillRect({0, 0, kTile, kTile}, 0xFFF0E020);
  picture.fillRect({kTile, 0, kTile, kTile}, 0x802060C0);
  // Alpha steps through 0, 0x40, 0x80 and 0xC0 from column to column, and green changes with the
  // row, so this tile cannot pass for one colour.
  for (int y = kTile; y < kHeight; ++y)
    for (int x = 2 * kTile; x < kWidth; ++x) picture.setPixel32(x, y, 0x40000000u * (x % 4) | (y * 3 % 256) << 8 | 0x30);
  // Covers the bottom left tile entirely but only 20 columns of the next, which therefore mixes
  // white with clear pixels.
  picture.fillRect({0, kTile, kTile + 20, kHeight - kTile}, 0xC0FFFFFF);
  return picture;
}

// Gives the largest difference in red, green or blue at any pixel and leaves alpha out. The second
// picture must be at least as large as the first, whose size sets the loops.
int farthest(const media::Bitmap& a, const media::Bitmap& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (const int shift : {16, 8, 0}) {
        // Both sides become int before the subtraction; unsigned values would wrap when the second
        // is larger.
        const int d = static_cast<int>((a.getPixel32(x, y) >> shift) & 0xFF) -
                      static_cast<int>((b.getPixel32(x, y) >> shift) & 0xFF);
        worst = std::max(worst, std::abs(d));
      }
  return worst;
}

TEST(OverlayTiles, TheTiledOverlayShowsWhatTheWholePictureAsOneTextureWouldAtAnyAlpha) {
  for (const std::string driver : {"", "software"}) {
    for (const double alpha : {1.0, 0.4}) {
      SCOPED_TRACE("driver '" + driver + "' alpha " + std::to_string(alpha));
      const media::Bitmap picture = mixedPicture();
      OverlayFrame f(driver);
      f.gpu.renderer.updateOverlay(kWidth, kHeight, picture, 0, 0);
      f.gpu.renderer.setOverlayAlpha(alpha);
      const media::Bitmap got = f.draw();

      OverlayFrame whole(driver);
      auto image = std::make_shared<gpu::Image>(
          gpu::Texture::fromBitmap(whole.gpu.renderer, std::make_shared<media::Bitmap>(picture)));
      image->setAlpha(alpha);
      whole.stage->addChild(image);
      // The constructor switched the overlay on. Here the picture is an ordinary image on the
      // stage, blended once as a single texture.
      whole.gpu.renderer.setOverlay(false);
      // Two levels a channel leave room for rounding, since a colour drawn without a texture and a
      // texel need not blend to the same last digit.
      EXPECT_LE(farthest(got, whole.draw()), 2);
    }
  }
}

TEST(OverlayTiles, OnlyVariedTilesHoldATextureAndClearOnesAreNotDrawn) {
  OverlayFrame f;
  f.gpu.renderer.updateOverlay(kWidth, kHeight, mixedPicture(), 0, 0);
  EXPECT_EQ(f.tiles().texturesHeld(), 2) << "the gradient, and the tile the white area only partly covers";
  const media::Bitmap px = f.draw();
  EXPECT_EQ(px.getPixel32(10, 10), 0xFFF0E020u);
  // The third column is only 60 pixels wide, so 5 from the right edge and 5 from the top is inside
  // its clear upper tile.
  EXPECT_EQ(px.getPixel32(kWidth - 5, 5), 0xFF000000u | kCoverRgb) << "a clear tile";
  // Six tiles less the clear one. The three of a single colour cost a draw call although they hold
  // no texture.
  EXPECT_EQ(f.gpu.renderer.drawCalls(), 5) << "one for each tile that shows anything";
}

TEST(OverlayTiles, ATileGoingClearGivesItsTextureBackForTheNextVariedTile) {
  OverlayFrame f;
  const uint64_t before = f.gpu.renderer.uploads();
  // Half opaque and half clear, the simplest content that needs a texture.
  media::Bitmap varied(kTile, kTile, true, 0);
  varied.fillRect({0, 0, kTile / 2, kTile}, 0xFF3080F0);
  f.gpu.renderer.updateOverlay(kWidth, kHeight, varied, 0, 0);
  EXPECT_EQ(f.tiles().texturesHeld(), 1);
  // The counter runs on over the renderer's life, so only the difference from its starting value
  // means anything.
  EXPECT_EQ(f.gpu.renderer.uploads(), before + 1);

  f.gpu.renderer.updateOverlay(kWidth, kHeight, media::Bitmap(kTile, kTile, true, 0), 0, 0);
  EXPECT_EQ(f.tiles().texturesHeld(), 0);
  EXPECT_EQ(f.tiles().sparesKept(), 1);
  EXPECT_EQ(f.gpu.renderer.uploads(), before + 1) << "a tile of one value goes up as nothing";
  EXPECT_EQ(f.draw().getPixel32(10, 10), 0xFF000000u | kCoverRgb);

  // Goes to the second column, so the spare left by the first tile has to serve a different one.
  f.gpu.renderer.updateOverlay(kWidth, kHeight, varied, kTile, 0);
  EXPECT_EQ(f.tiles().texturesHeld(), 1);
  EXPECT_EQ(f.tiles().sparesKept(), 0) << "the spare is taken, not a new texture made";
  EXPECT_EQ(f.draw().getPixel32(kTile + 10, 10), 0xFF3080F0u);

  // Nothing held while nothing shows.
  f.gpu.renderer.releaseOverlay();
  EXPECT_EQ(f.tiles().texturesHeld(), 0);
  EXPECT_EQ(f.tiles().sparesKept(), 0);
}

TEST(OverlayTiles, AnExpectedCoverFindsItsTexturesMadeAheadAFewAFrameAndTheUnusedGoInTime) {
  OverlayFrame f;
  const media::Bitmap picture = mixedPicture();
  f.gpu.renderer.updateOverlay(kWidth, kHeight, picture, 0, 0);  // sizes the overlay
  // Gives back the textures of the first picture, so that the spares counted from here on are
  // those made ahead.
  f.gpu.renderer.releaseOverlay();
  f.gpu.renderer.expectOverlayCover();
  EXPECT_EQ(f.tiles().sparesKept(), 0) << "nothing is made before a frame";
  f.draw();
  const int afterOne = f.tiles().sparesKept();
  EXPECT_GT(afterOne, 0);
  EXPECT_LT(afterOne, f.tiles().tileCount()) << "a few a frame, not all at once";
  // Ten more frames are plenty for six tiles even at one texture a frame, and the count must then
  // stop at the number of tiles.
  for (int i = 0; i < 10; ++i) f.draw();
  EXPECT_EQ(f.tiles().sparesKept(), f.tiles().tileCount()) << "one for each tile, and no more";
  f.gpu.renderer.releaseOverlay();
  EXPECT_EQ(f.tiles().sparesKept(), f.tiles().tileCount()) << "nothing showing meanwhile keeps them";

  // The cover's varied tiles take them; the clear and one-colour tiles need none.
  f.gpu.renderer.updateOverlay(kWidth, kHeight, picture, 0, 0);
  const int held = f.tiles().texturesHeld();
  EXPECT_GT(held, 0);
  // What the tiles took and what is left must add up to the tile count: with two varied tiles, 6 -
  // 2 = 4. A larger sum would mean that a texture was made although spares were waiting.
  EXPECT_EQ(f.tiles().sparesKept(), f.tiles().tileCount() - held);
  // The reference is a new overlay with nothing made ahead, so a reused texture that kept stale
  // pixels would show as a difference. This draw is also the first frame of the cover.
  EXPECT_LE(farthest(f.draw(), [&] {
              OverlayFrame whole;
              whole.gpu.renderer.updateOverlay(kWidth, kHeight, picture, 0, 0);
              return whole.draw();
            }()),
            1)
      << "textures made ahead show what new ones would";

  // What the cover did not take goes once its frame ends, spares as usual aside.
  f.draw();
  EXPECT_LE(f.tiles().sparesKept(), 4);
  f.gpu.renderer.releaseOverlay();
  EXPECT_EQ(f.tiles().sparesKept(), 0);
}

TEST(OverlayTiles, TexturesMadeAheadForACoverThatNeverComesGoAfterAFewSeconds) {
  OverlayFrame f;
  f.gpu.renderer.updateOverlay(kWidth, kHeight, mixedPicture(), 0, 0);
  f.gpu.renderer.releaseOverlay();
  f.gpu.renderer.expectOverlayCover();
  for (int i = 0; i < 60; ++i) f.draw();
  // Sixty frames of waiting are still within the time allowed.
  EXPECT_EQ(f.tiles().sparesKept(), f.tiles().tileCount());
  for (int i = 0; i < 180; ++i) f.draw();
  // While a cover is expected, a release keeps the spares. Ending at none shows that the
  // expectation itself has run out by now.
  f.gpu.renderer.releaseOverlay();
  EXPECT_EQ(f.tiles().sparesKept(), 0);
}

TEST(OverlayTiles, ACoverReadiedBeforeTheFirstFrameFindsEveryTextureMade) {
  OverlayFrame f;
  // Makes the full set at once and without a draw, where expectOverlayCover spreads the work over
  // frames. It takes the size because no picture has set one yet.
  f.gpu.renderer.readyOverlayCover(kWidth, kHeight);
  EXPECT_EQ(f.tiles().sparesKept(), 6) << "three columns and two rows";
  f.gpu.renderer.updateOverlay(kWidth, kHeight, mixedPicture(), 0, 0);
  // Each varied tile must use up one spare, so the two numbers still add up to six.
  EXPECT_EQ(f.tiles().sparesKept(), 6 - f.tiles().texturesHeld()) << "no texture made in the frame";
  f.draw();
  EXPECT_LE(f.tiles().sparesKept(), 4) << "the rest go at its end";
}

TEST(OverlayTiles, ALostContextDropsTexturesMadeAhead) {
  OverlayFrame f;
  f.gpu.renderer.updateOverlay(kWidth, kHeight, mixedPicture(), 0, 0);
  f.gpu.renderer.expectOverlayCover();
  for (int i = 0; i < 10; ++i) f.draw();
  // Without spares to lose, the checks after the loss would prove nothing.
  ASSERT_GT(f.tiles().sparesKept(), 0);
  f.gpu.renderer.simulateContextLoss();
  EXPECT_EQ(f.tiles().sparesKept(), 0);
  EXPECT_EQ(f.tiles().texturesHeld(), 0);
  f.draw();
  // The expectation has to go with the textures, or this draw would start to fill the spares
  // again.
  EXPECT_EQ(f.tiles().sparesKept(), 0) << "and makes no more of them";
}

TEST(OverlayTiles, APartOfATileOfOneColourKeepsThatColourAroundIt) {
  for (const std::string driver : {"", "software"}) {
    SCOPED_TRACE("driver '" + driver + "'");
    OverlayFrame f(driver);
    f.gpu.renderer.updateOverlay(kWidth, kHeight, media::Bitmap(kTile, kTile, true, 0xFFF0E020), 0, 0);
    const uint64_t before = f.gpu.renderer.uploads();
    // A patch inside a tile that has no texture. Its value equals the tile's, so the tile can stay
    // as it is.
    f.gpu.renderer.updateOverlay(kWidth, kHeight, media::Bitmap(10, 10, true, 0xFFF0E020), 40, 40);
    EXPECT_EQ(f.tiles().texturesHeld(), 0) << "the same colour again changes nothing";
    EXPECT_EQ(f.gpu.renderer.uploads(), before);

    // Now the tile needs a texture, and the 10 x 10 patch supplies only part of its pixels. The
    // rest must be filled from the single colour held so far, as the checks near two opposite
    // corners show.
    f.gpu.renderer.updateOverlay(kWidth, kHeight, media::Bitmap(10, 10, true, 0xFF00A040), 40, 40);
    EXPECT_EQ(f.tiles().texturesHeld(), 1);
    const media::Bitmap px = f.draw();
    EXPECT_EQ(px.getPixel32(45, 45), 0xFF00A040u);
    EXPECT_EQ(px.getPixel32(5, 5), 0xFFF0E020u);
    EXPECT_EQ(px.getPixel32(kTile - 1, kTile - 1), 0xFFF0E020u);
  }
}

}  // namespace

/*
 * Checks that redrawing only the changed parts of a frame gives the same pixels as redrawing all
 * of it. Two equal scenes go through one list of changes in step, one drawn by damage and the
 * other forced whole, and are compared after each change. The steps build on one another, so their
 * order is part of the test. Further tests check when the renderer draws straight into the window
 * and how much area a steady frame, a small move and a new clear colour cost.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GpuFixture.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/WindowBufferAge.h"

namespace {

using gpu::BlendMode;
using gpu::Image;
using gpu::Quad;
using gpu::Shape;
using gpu::Stage;

// A window of 80 x 72 pixels showing a 32 x 32 stage letterboxed at (8, 4):
// pieces of one page, a plain quad and a circle over a background that
// leaves the bars to the clear.
struct Scene {
  explicit Scene(const std::string& driver, bool inTexture = false) : gpu(80, 72, driver) {
    if (inTexture) gpu.renderer.composeInTexture();
    // Two window pixels to a stage unit, since 32 units fill 64 pixels. That leaves bars of 8
    // pixels at the left and right and 4 at the top and bottom.
    gpu.renderer.setViewport({8, 4, 64, 64}, 32, 32);
    gpu.renderer.setClearColor(0x203040);
    auto page = std::make_shared<media::Bitmap>(16, 16, true, 0x80C04020);
    // The page gets one opaque quarter, one clear one and two see-through ones, so pieces of the
    // same texture blend differently.
    page->fillRect({0, 0, 8, 8}, 0xFF2080C0);
    page->fillRect({8, 8, 8, 8}, 0x00000000);
    pageTexture = gpu::Texture::fromBitmap(gpu.renderer, page);
    stage->addChild(std::make_shared<Image>(gpu.solid(32, 32, 0xFF406020)));
    for (int i = 0; i < 4; ++i) {
      // Takes the quarters in reading order: i = 1 gives (8, 0) and i = 2 gives (0, 8). The
      // fractional positions and the turns below put edges between pixels, where damage bounds
      // have to round outwards.
      auto piece = std::make_shared<Image>(gpu::Texture::region(pageTexture, {(i % 2) * 8.0, (i / 2) * 8.0, 8, 8}));
      piece->setX(3 + i * 6.5);
      piece->setY(4 + i * 3);
      piece->setRotation(i * 0.3);
      pieces.push_back(piece);
      stage->addChild(piece);
    }
    quad = std::make_shared<Quad>(5, 7);
    quad->setColor(0xE0E020);
    quad->setX(20);
    quad->setY(20);
    quad->setAlpha(0.7);
    stage->addChild(quad);
    circle = Shape::circle(4, {0x20E0E0, 0.6});
    circle->setX(10);
    circle->setY(24);
    stage->addChild(circle);
    // Only prepared here; nothing of it reaches the renderer until the step that shows the
    // overlay.
    overlay.fillRect({50, 40, 20, 20}, 0xC0C000C0);
  }

  // Does not present, so the next frame is drawn over the pixels this one left. Asking for a full
  // redraw must come before the frame it is meant for.
  media::Bitmap draw(bool whole) {
    if (whole) gpu.renderer.redrawAll();
    gpu.renderer.renderFrame(*stage);
    return gpu.renderer.readPixels();
  }
  // What the window itself holds, to be presented.
  media::Bitmap windowPixels() {
    // Call it after a frame and before a present, since SDL leaves the contents of the back buffer
    // undefined afterwards. Alpha is forced to opaque so that whatever the window's surface stores
    // there cannot spoil the comparison with readPixels.
    media::Bitmap out(80, 72, true, 0);
    SDL_RenderReadPixels(gpu.renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), out.strideBytes());
    for (int i = 0; i < out.width() * out.height(); ++i) out.data()[i] |= 0xFF000000u;
    return out;
  }

  // Declared first and so destroyed last: the textures and display objects below are gone before
  // the renderer they were made with.
  GpuFixture gpu;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(32, 32);
  gpu::TexturePtr pageTexture;
  std::vector<std::shared_ptr<Image>> pieces;
  std::shared_ptr<Quad> quad;
  std::shared_ptr<Shape> circle;
  media::Bitmap overlay{80, 72, true, 0};
};

// A change runs once on each of the two scenes, so it must work only through the scene it is given
// and make new objects on each call.
struct Step {
  const char* what;
  std::function<void(Scene&)> change;
};

// Later steps rely on earlier ones: the overlay has to show before it can fade, and a piece stays
// hidden or moved once it has been. A new step therefore alters the starting point of those after
// it.
const std::vector<Step>& steps() {
  static const std::vector<Step> all{
      {"the first frame", [](Scene&) {}},
      {"nothing changes", [](Scene&) {}},
      {"a piece moves by part of a pixel", [](Scene& s) { s.pieces[1]->setX(s.pieces[1]->x() + 0.3); }},
      {"a piece turns", [](Scene& s) { s.pieces[2]->setRotation(1.1); }},
      {"a piece goes on top", [](Scene& s) { s.stage->setChildIndex(s.pieces[0].get(), s.stage->numChildren() - 1); }},
      {"a piece fades", [](Scene& s) { s.pieces[3]->setAlpha(0.45); }},
      {"the circle screens", [](Scene& s) { s.circle->setBlendMode(BlendMode::Screen); }},
      {"a piece hides", [](Scene& s) { s.pieces[1]->setVisible(false); }},
      {"a quad appears",
       [](Scene& s) {
         // Index 2 is in the middle of the stack, above the background and one piece, so
         // everything after it shifts by one place although nothing else has changed.
         auto q = std::make_shared<Quad>(3, 3);
         q->setColor(0xFF0000);
         q->setX(1);
         q->setY(1);
         s.stage->addChildAt(q, 2);
       }},
      {"the quad goes", [](Scene& s) { s.stage->removeChild(s.quad.get()); }},
      {"a new picture in the same place",
       [](Scene& s) {
         // Position and size stay the same, 8 x 8, so the texture is the only thing that tells
         // this frame from the last.
         s.pieces[2]->texture()->dispose();
         s.pieces[2]->setTexture(s.gpu.solid(8, 8, 0xFF10F010));
       }},
      {"the piece moves off the stage", [](Scene& s) { s.pieces[3]->setX(-6); }},
      {"the overlay shows",
       [](Scene& s) {
         s.gpu.renderer.updateOverlay(80, 72, s.overlay, 0, 0);
         s.gpu.renderer.setOverlay(true);
       }},
      {"an overlay area is drawn again",
       [](Scene& s) {
         // A 6 x 6 patch within the coloured area of the overlay, which begins at (50, 40) and is
         // 20 x 20; the rest must stay.
         s.gpu.renderer.updateOverlay(80, 72, media::Bitmap(6, 6, true, 0xFF00FF00), 55, 45);
       }},
      {"the overlay shows one area", [](Scene& s) { s.gpu.renderer.setOverlayAreas({{50, 40, 10, 30}}); }},
      {"the overlay fades", [](Scene& s) { s.gpu.renderer.setOverlayAlpha(0.5); }},
      {"the overlay is released", [](Scene& s) { s.gpu.renderer.releaseOverlay(); }},
      {"the clear changes", [](Scene& s) { s.gpu.renderer.setClearColor(0x808000); }},
      {"the viewport moves", [](Scene& s) { s.gpu.renderer.setViewport({4, 6, 64, 64}, 32, 32); }},
      {"the context is lost", [](Scene& s) { s.gpu.renderer.simulateContextLoss(); }},
      {"a piece moves after the loss", [](Scene& s) { s.pieces[0]->setY(9.5); }},
  };
  return all;
}

// Goes row by row because rows may be stored with padding, whose bytes carry no meaning. A pixel
// takes 4 bytes.
bool samePixels(const media::Bitmap& a, const media::Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 4) != 0) return false;
  return true;
}

// Two windows follow the same changes, one redrawing only what changed,
// the other redrawing everything every frame: each frame must match, drawn
// straight into a window that keeps its pixels or composed in a texture.
TEST(FrameRedraw, DrawingOnlyWhatChangedGivesTheFrameAFullRedrawGives) {
  struct Way {
    std::string driver;
    bool inTexture;
  };
  for (const Way& way : {Way{"", false}, Way{"", true}, Way{"software", false}}) {
    SCOPED_TRACE("driver " + way.driver + (way.inTexture ? " in a texture" : ""));
    Scene damaged(way.driver, way.inTexture), whole(way.driver, way.inTexture);
    for (const Step& step : steps()) {
      SCOPED_TRACE(step.what);
      step.change(damaged);
      step.change(whole);
      const media::Bitmap got = damaged.draw(false);
      const media::Bitmap want = whole.draw(true);
      // Stops at the first mismatch, as the steps after it would start from a frame that is
      // already wrong.
      ASSERT_TRUE(samePixels(got, want));
      ASSERT_TRUE(samePixels(damaged.windowPixels(), got)) << "the frame is copied to the window whole";
      // The count stands for a pass over the whole frame, not for the part redrawn, so it must not
      // depend on the damage.
      EXPECT_EQ(damaged.gpu.renderer.drawCalls(), whole.gpu.renderer.drawCalls());
    }
  }
}

TEST(FrameRedraw, AWindowThatKeepsItsPixelsIsDrawnIntoStraight) {
  GpuFixture gl(80, 72);
  // Asked only after a window exists: before SDL's video starts there is no current driver and the
  // call returns null, which strcmp cannot take.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0) GTEST_SKIP() << "a real window may keep nothing";
  EXPECT_TRUE(gl.renderer.drawsIntoWindow()) << "the offscreen driver's pbuffer keeps its pixels";
  const gpu::WindowBufferAge age(gl.window.sdlWindow());
  EXPECT_TRUE(age.known());
  // An age of 1 means that the buffer holds the previous frame, so only the latest changes need
  // drawing.
  EXPECT_EQ(age.age(), 1);
  // Has to win over the window's own ability, which has not changed.
  gl.renderer.composeInTexture();
  EXPECT_FALSE(gl.renderer.drawsIntoWindow());

  GpuFixture software(80, 72, "software");
  EXPECT_FALSE(software.renderer.drawsIntoWindow()) << "no GL binding to ask";
}

TEST(FrameRedraw, ASteadyFrameRedrawsNothingAndASmallChangeLittle) {
  Scene s("");
  s.draw(false);
  EXPECT_TRUE(s.gpu.renderer.redrawnLastFrame().whole()) << "the first frame is drawn whole";
  s.draw(false);
  EXPECT_TRUE(s.gpu.renderer.redrawnLastFrame().empty());
  EXPECT_GT(s.gpu.renderer.drawCalls(), 0) << "still tells what a pass over the frame takes";

  // A 5 x 7 unit quad moving one unit: its old and new place, some margin.
  s.quad->setX(s.quad->x() + 1);
  s.draw(false);
  EXPECT_FALSE(s.gpu.renderer.redrawnLastFrame().empty());
  // At two pixels a unit the quad is 10 x 14 pixels, and its old and new place together cover 12 x
  // 14. The limit of 14 x 18 = 252 leaves a small margin, against 80 x 72 = 5760 for the whole
  // window.
  EXPECT_LE(s.gpu.renderer.redrawnLastFrame().area(), 14 * 18);

  // The clear colour lies under everything and fills the bars, so no smaller area would do.
  s.gpu.renderer.setClearColor(0x123456);
  s.draw(false);
  EXPECT_TRUE(s.gpu.renderer.redrawnLastFrame().whole());
}

}  // namespace

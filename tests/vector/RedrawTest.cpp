/*
 * These tests hold partial redraws to one standard: the picture built up from redrawn areas must
 * match one whole draw of the same stage. A PaintedSurface keeps that picture, copying in each
 * area that Stage::render hands over, while vec::draw paints the same tree afresh for comparison.
 * Scene and Splash render once while being built, so a later render shows only what a test
 * changed. Other tests call drawInBands or Damage directly, to pin down how an area is split, how
 * changed places are joined and what a failing receiver does. Where a fade is left to
 * surfaceAlpha, showsAsAFullDraw applies it to the kept pixels before comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "vector/BandedDraw.h"
#include "vector/Bitmap.h"
#include "vector/Damage.h"
#include "vector/Draw.h"
#include "vector/Fonts.h"
#include "vector/Shape.h"
#include "vector/Stage.h"
#include "vector/TextField.h"

#include "PaintedSurface.h"

namespace {

// The rectangle is drawn at the shape's own origin and placed by x and y. Tests can therefore move
// it with setX, and setWidth or setScaleX keeps its top left corner where it was.
std::shared_ptr<vec::Shape> box(uint32_t rgb, double x, double y, double w, double h) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(rgb);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// A sharp triangle with a thick mitred line: its corners reach well past its bounds.
std::shared_ptr<vec::Shape> spike(double x, double y) {
  // At the tip (60, 8) the mitre is 60.5 / 8, about 7.6 times the line width, which is under the
  // limit of 10, so the corner stays pointed. With half the width being 3, it reaches about 23
  // pixels past the tip. A redraw area taken from the outline alone would cut it off.
  vec::VectorShape v;
  v.moveTo(0, 0);
  v.lineTo(60, 8);
  v.lineTo(0, 16);
  v.close();
  v.fill = vec::Paint::solid(0xF7931E);
  v.stroke = vec::Paint::solid(0x3B2A14);
  v.strokeStyle.width = 6;
  v.strokeStyle.miterLimit = 10;
  auto s = std::make_shared<vec::Shape>();
  s->graphics().addShape(std::make_shared<const vec::VectorShape>(std::move(v)));
  s->setX(x);
  s->setY(y);
  return s;
}

// A scene like the start-up's: a full-stage background, a bar, art with
// filters, a faded group, a mask and a bitmap.
struct Scene {
  // The order of addChild is the order of painting, with the background lowest. The members are
  // initialised before this body runs, so the stage and its painted surface are ready here.
  Scene() {
    auto sky = std::make_shared<vec::Gradient>();
    sky->boundingBoxUnits = true;
    sky->x2 = 0, sky->y2 = 1;
    sky->stops = {{0, 0x7EC8E3, 1}, {1, 0xE4F5FB, 1}};
    auto back = std::make_shared<vec::Shape>();
    back->graphics().beginGradientFill(sky);
    back->graphics().drawRect(0, 0, 320, 240);
    back->graphics().endFill();
    stage->addChild(back);

    bar = box(0xFFD23F, 40, 200, 30, 12);
    stage->addChild(bar);
    glowing = box(0x5DA130, 200, 40, 30, 30);
    glowing->setFilters({vec::GlowFilter{0x0099CC, 1, 12, 12, 2, 2, false, false}});
    stage->addChild(glowing);
    group = std::make_shared<vec::Sprite>();
    // The two boxes share a 20 x 20 corner. Faded as one picture the corner has alpha 0.5 like the
    // rest; faded box by box it would reach 1 - 0.5 * 0.5 = 0.75 and show as a darker square.
    group->addChild(box(0x2050C0, 0, 0, 40, 40));
    group->addChild(box(0x2050C0, 20, 20, 40, 40));
    group->setX(60);
    group->setY(60);
    group->setAlpha(0.5);
    stage->addChild(group);
    picture = box(0xC0392B, 150, 120, 80, 60);
    window = box(0, 170, 130, 30, 30);
    stage->addChild(picture);
    stage->addChild(window);
    // The picture covers x 150 to 230 and y 120 to 180, but only the window's 30 x 30 pixels at
    // (170, 130) show. The window is on the stage too, yet as a mask it is not painted.
    picture->setMask(window);
    auto pixels = std::make_shared<media::Bitmap>(10, 10, true, 0xFF8E44AD);
    image = std::make_shared<vec::Bitmap>(pixels);
    image->setX(280);
    image->setY(10);
    stage->addChild(image);
    pointy = spike(20, 20);
    stage->addChild(pointy);
    vec::Fonts::registerDirectory(MOSSBANK_SOURCE_ASSETS "/fonts");
    label = std::make_shared<vec::TextField>();
    label->setTextFormat({"Allgemeine", 20, 0x603813});
    label->setAutoSize(vec::TextField::AutoSize::Left);
    label->setText("Loading the meadow");
    label->setX(100);
    label->setY(160);
    stage->addChild(label);
    // This uses up the damage of the first, full redraw. Without it the next render would redraw
    // the whole stage and hide which area a change really touches.
    painted.render(*stage);
  }

  std::shared_ptr<vec::Stage> stage = std::make_shared<vec::Stage>(320, 240);
  // It must stay below stage, because members are initialised in the order they are declared and
  // this one reads the stage's size.
  PaintedSurface painted{*stage};
  std::shared_ptr<vec::Shape> bar, glowing, picture, window, pointy;
  std::shared_ptr<vec::Sprite> group;
  std::shared_ptr<vec::Bitmap> image;
  std::shared_ptr<vec::TextField> label;
};

// The centre of the pixel is tested, so an area's far edge does not claim the next pixel: for an
// area from 0 to 10, pixel 9 is tested at 9.5 and is in, pixel 10 at 10.5 and is out.
bool inside(const std::vector<core::Rect>& areas, int x, int y) {
  for (const auto& a : areas)
    if (a.contains({x + 0.5, y + 0.5})) return true;
  return false;
}

// The result is the largest difference in any one of the four channels, alpha included. 0xFF102030
// against 0xFF112233 gives gaps of 0, 1, 2 and 3, so 3. The casts to int come before the
// subtraction because an unsigned one would wrap below zero.
int channelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (const int shift : {24, 16, 8, 0})
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return gap;
}

// Both pictures start fully transparent, so a pixel that no band covered shows up as a difference.
// A gap of 1 in a channel is allowed for rounding.
TEST(Redraw, ALargeAreaDrawnInBandsSideBySideMatchesOneWholeDraw) {
  Scene s;  // its first render redraws the whole 320 x 240 stage, in bands
  media::Bitmap full(320, 240, true, 0);
  vec::draw(full, *s.stage);
  int wrong = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if (channelGap(s.painted.pixels.row(y)[x], full.row(y)[x]) > 1) ++wrong;
  EXPECT_EQ(wrong, 0) << "pixels that differ from one whole draw";
}

TEST(Redraw, BandsHandedOnOneByOneAddUpToOneWholeDraw) {
  Scene s;
  // Band edges cut the glow, the mask, the faded group and the label; the
  // last band is shorter than the others.
  const core::Rect area{10, 5, 300, 230};
  // This bitmap is not filled beforehand, so the comparison below holds only if drawArea writes
  // every pixel, transparent ones too.
  media::Bitmap whole(media::Bitmap::Unfilled{}, 300, 230);
  vec::drawArea(whole, *s.stage, {area.x, area.y});
  // The odd starting colour makes a gap between bands visible, since a pixel no band writes keeps
  // it and counts as wrong.
  media::Bitmap banded(300, 230, true, 0xFF123456);
  std::vector<core::Rect> bands;
  vec::drawInBands(*s.stage, area, 50, {}, [&](const core::Rect& band, const media::Bitmap& pixels) {
    bands.push_back(band);
    // A failed ASSERT returns from this lambda only. The band is then not copied, but drawInBands
    // goes on and the checks below still run.
    ASSERT_EQ(pixels.width(), band.width);
    ASSERT_EQ(pixels.height(), band.height);
    // A band comes in stage coordinates while the bitmap starts at the area's corner, so the band
    // at y = 55 lands in row 50.
    banded.copyPixels(pixels, pixels.rect(), {band.x - area.x, band.y - area.y});
  });
  // The 230 rows split into four bands of 50 and a last one of 30. The list is in the order of the
  // calls, so bands must be handed on from top to bottom however they are drawn.
  EXPECT_EQ(bands, (std::vector<core::Rect>{{10, 5, 300, 50}, {10, 55, 300, 50}, {10, 105, 300, 50},
                                            {10, 155, 300, 50}, {10, 205, 300, 30}}));
  int wrong = 0;
  for (int y = 0; y < 230; ++y)
    for (int x = 0; x < 300; ++x)
      if (banded.row(y)[x] != whole.row(y)[x]) ++wrong;
  // No rounding gap is allowed here, unlike in the test above: both sides come from the area
  // drawing code and must agree bit for bit.
  EXPECT_EQ(wrong, 0) << "pixels that differ from one whole draw";
}

// An area 240 high in bands of 40 would make six calls. The sink throws on the second, and the
// exception must reach the caller of drawInBands with the count still at 2.
TEST(Redraw, ASinkThatFailsStopsTheBandsAndItsFailureComesBack) {
  Scene s;
  int handed = 0;
  const auto failOnSecond = [&handed](const core::Rect&, const media::Bitmap&) {
    if (++handed == 2) throw std::runtime_error("no room for the band");
  };
  EXPECT_THROW(vec::drawInBands(*s.stage, {0, 0, 320, 240}, 40, {}, failOnSecond), std::runtime_error);
  EXPECT_EQ(handed, 2) << "no band goes on after the failure";
}

// Each case builds a new Scene, makes one change and renders once. Three things must hold: the
// redrawn areas are small, pixels outside them are untouched, and the whole picture equals a fresh
// draw.
TEST(Redraw, ASmallChangeRedrawsOnlyItsAreaAndMatchesAFullRedraw) {
  struct Case {
    std::string what;
    std::function<void(Scene&)> change;
  };
  const Case cases[] = {
      {"the bar grows", [](Scene& s) { s.bar->setWidth(90); }},
      {"the bar shrinks", [](Scene& s) { s.bar->setScaleX(0.3); }},
      {"a glowing box moves", [](Scene& s) { s.glowing->setX(230); }},
      {"a glow grows", [](Scene& s) { s.glowing->setFilters({vec::GlowFilter{0x0099CC, 1, 30, 30, 2, 2, false, false}}); }},
      {"a faded group fades further", [](Scene& s) { s.group->setAlpha(0.2); }},
      {"a faded group moves", [](Scene& s) { s.group->setY(90); }},
      {"a part of a faded group moves", [](Scene& s) { s.group->getChildAt(1)->setX(-20); }},
      {"the mask moves", [](Scene& s) { s.window->setX(195); }},
      {"the mask goes", [](Scene& s) { s.picture->setMask(nullptr); }},
      {"a mitred spike turns", [](Scene& s) { s.pointy->setRotation(60); }},
      {"a bitmap hides", [](Scene& s) { s.image->setVisible(false); }},
      {"a bitmap gets other pixels",
       [](Scene& s) { s.image->setBitmapData(std::make_shared<media::Bitmap>(20, 5, true, 0xFF27AE60)); }},
      {"a box leaves", [](Scene& s) { s.stage->removeChild(s.glowing.get()); }},
      {"a box joins", [](Scene& s) { s.stage->addChild(box(0x000000, 100, 150, 20, 20)); }},
      {"a box comes to the top", [](Scene& s) { s.stage->addChild(s.bar); s.bar->setX(60); }},
      {"a label gets shorter text", [](Scene& s) { s.label->setText("Go"); }},
      {"a shape is cleared", [](Scene& s) { s.bar->graphics().clear(); }},
      {"two changes far apart", [](Scene& s) {
         // The bar now spans x 10 to 70 and y 200 to 212, the bitmap x 280 to 290 with old and new
         // places from y 10 to 40. One rectangle round both would be 280 x 202, or 56560 pixels,
         // far over the limit below, so the two places must stay separate areas.
         s.bar->setX(10);
         s.image->setY(30);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    // Taken before the change and the render, as the reference for pixels that must not be
    // written.
    const media::Bitmap before = s.painted.pixels;
    c.change(s);
    ASSERT_TRUE(s.painted.render(*s.stage));
    const auto& areas = s.stage->redrawn();
    double redrawn = 0;
    for (const auto& a : areas) redrawn += a.width * a.height;
    // The limit is 0.3 * 76800 = 23040 pixels. Without it, redrawing everything each time would
    // pass the comparisons below.
    EXPECT_LT(redrawn, 0.3 * 320 * 240) << "a small change redraws a small part";

    media::Bitmap full(320, 240, true, 0);
    vec::draw(full, *s.stage);
    int outsideChanged = 0, wrong = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const uint32_t now = s.painted.pixels.row(y)[x];
        // Outside the areas the match must be exact, as nothing may be written there. The freshly
        // drawn pixels get the rounding allowance of 1 in the next check instead.
        if (!inside(areas, x, y) && now != before.row(y)[x]) ++outsideChanged;
        if (channelGap(now, full.row(y)[x]) > 1) ++wrong;
      }
    }
    EXPECT_EQ(outsideChanged, 0);
    EXPECT_EQ(wrong, 0) << "pixels that differ from a full redraw";
  }
}

// Whether the picture the painted areas make, its pixels faded by the
// stage's surfaceAlpha, is a full draw of the stage up to rounding.
bool showsAsAFullDraw(vec::Stage& stage, const media::Bitmap& surface) {
  media::Bitmap full(stage.stageWidth(), stage.stageHeight(), true, 0);
  vec::draw(full, stage);
  // The painted pixels lack this fade, while vec::draw puts it into its own. The loop below scales
  // all four channels by it, as premultiplied pixels fade: 0xFF5DA130 at 0.5 becomes 0x802F5118.
  const double fade = stage.surfaceAlpha();
  int wrong = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      const uint32_t p = surface.row(y)[x];
      uint32_t faded = 0;
      for (const int shift : {24, 16, 8, 0})
        faded |= static_cast<uint32_t>(std::lround(((p >> shift) & 0xFF) * fade)) << shift;
      if (channelGap(faded, full.row(y)[x]) > 1) ++wrong;
    }
  }
  // The failure is recorded here, so a caller may ignore the result. It is returned for callers
  // that want to stop at the first mismatch.
  EXPECT_EQ(wrong, 0) << "pixels that differ from a full draw";
  return wrong == 0;
}

// A splash as the start-up shows one: under an entry object that paints
// nothing, two overlapping plates that must fade as one picture.
struct Splash {
  Splash() {
    stage->addChild(entry);
    entry->addChild(splash);
    // The plates overlap at x 40 to 70 and y 30 to 50. Were each plate faded by itself, the blue
    // one would show through the orange one there.
    splash->addChild(box(0x2050C0, 10, 10, 60, 40));
    splash->addChild(box(0xF7931E, 40, 30, 60, 40));
    painted.render(*stage);
  }
  std::shared_ptr<vec::Stage> stage = std::make_shared<vec::Stage>(160, 100);
  PaintedSurface painted{*stage};
  std::shared_ptr<vec::Sprite> entry = std::make_shared<vec::Sprite>();
  std::shared_ptr<vec::Sprite> splash = std::make_shared<vec::Sprite>();
};

// This follows one surface through a series of states, each step building on the last, so the
// order matters. A render that returns false must leave the pixels as they were, with surfaceAlpha
// alone carrying the change.
TEST(Redraw, FadingWhatAloneShowsRedrawsNothingAndLeavesTheFadeToTheCompositor) {
  Splash s;
  const media::Bitmap opaque = s.painted.pixels;
  s.splash->setAlpha(0.4);
  s.entry->setAlpha(0.5);
  EXPECT_FALSE(s.painted.render(*s.stage));
  // The alphas along the chain multiply: 0.4 for the splash times 0.5 for the entry.
  EXPECT_DOUBLE_EQ(s.stage->surfaceAlpha(), 0.2);
  EXPECT_EQ(std::memcmp(s.painted.pixels.data(), opaque.data(), opaque.strideBytes() * opaque.height()), 0);
  showsAsAFullDraw(*s.stage, s.painted.pixels);

  // Another object showing beside the splash: its fade is its own again, the entry's stays left out.
  auto badge = box(0x5DA130, 120, 70, 20, 20);
  s.entry->addChild(badge);
  ASSERT_TRUE(s.painted.render(*s.stage));
  // The entry still holds all that shows, so its 0.5 stays out of the pixels. The splash no longer
  // does, so its 0.4 must now be drawn into them, which is why this render had to redraw.
  EXPECT_DOUBLE_EQ(s.stage->surfaceAlpha(), 0.5);
  showsAsAFullDraw(*s.stage, s.painted.pixels);
  s.splash->setAlpha(0.7);
  EXPECT_TRUE(s.painted.render(*s.stage)) << "a fade of a part is drawn";
  showsAsAFullDraw(*s.stage, s.painted.pixels);

  // Alone again, and faded out to nothing: the surface still holds the splash, shown at 0.
  badge->removeFromParent();
  ASSERT_TRUE(s.painted.render(*s.stage));
  // The splash's 0.7 moves back out of the pixels, giving 0.7 * 0.5 = 0.35. The redraw must put
  // the splash back at full strength as well as clear the badge, or the fade would count twice.
  EXPECT_DOUBLE_EQ(s.stage->surfaceAlpha(), 0.35);
  showsAsAFullDraw(*s.stage, s.painted.pixels);
  s.splash->setAlpha(0);
  EXPECT_FALSE(s.painted.render(*s.stage));
  EXPECT_EQ(s.stage->surfaceAlpha(), 0);
  // An alpha of 0 does not count as showing nothing here. The areas stay listed because the pixels
  // are still on the surface and a later fade in can use them.
  EXPECT_FALSE(s.stage->shownAreas().empty());
  showsAsAFullDraw(*s.stage, s.painted.pixels);

  // Its leaving clears it, and later content is drawn on a clean surface.
  s.splash->removeFromParent();
  ASSERT_TRUE(s.painted.render(*s.stage));
  EXPECT_TRUE(s.stage->shownAreas().empty());
  s.entry->addChild(box(0x5DA130, 130, 10, 10, 10));
  s.painted.render(*s.stage);
  // The new box hangs directly under the entry, so only the entry's 0.5 is left out. The departed
  // splash's 0 must no longer count.
  EXPECT_DOUBLE_EQ(s.stage->surfaceAlpha(), 0.5);
  showsAsAFullDraw(*s.stage, s.painted.pixels);
}

// Each case arranges the stage round a splash at 0.6, renders, then fades it to 0.3. That second
// step redraws nothing exactly when the splash's fade is left to the surface; either way the shown
// picture must be right.
TEST(Redraw, OnlyAFadeOfTheWholeSurfaceIsLeftOut) {
  struct Case {
    std::string what;
    std::function<void(Splash&)> arrange;
    bool splashFadeLeftOut;
  };
  const Case cases[] = {
      {"the splash alone", [](Splash&) {}, true},
      {"an empty sprite beside it", [](Splash& s) { s.entry->addChild(std::make_shared<vec::Sprite>()); }, true},
      {"a hidden box beside it",
       [](Splash& s) {
         auto hidden = box(0x000000, 0, 0, 30, 30);
         // An invisible object paints nothing, so the splash still makes up the whole picture.
         hidden->setVisible(false);
         s.entry->addChild(hidden);
       },
       true},
      {"the entry paints beneath it",
       [](Splash& s) {
         // The entry's own rectangle is now on the surface too, so fading the surface for the
         // splash would wrongly fade the rectangle with it.
         s.entry->graphics().beginFill(0x7EC8E3);
         s.entry->graphics().drawRect(0, 0, 160, 100);
         s.entry->graphics().endFill();
       },
       false},
      {"the entry glows", [](Splash& s) { s.entry->setFilters({vec::GlowFilter{0x0099CC, 1, 8, 8, 2, 2, false, false}}); },
       false},
      {"the entry is tinted",
       [](Splash& s) {
         vec::ColorTransform tint;
         tint.redMultiplier = 0.5;
         s.entry->setColorTransform(tint);
       },
       false},
      {"the splash has an alpha offset",
       [](Splash& s) {
         vec::ColorTransform offset;
         // An offset is not a factor. At a multiplier of 0.3, alpha 255 becomes 76.5 - 20 = 56.5
         // and alpha 128 becomes 38.4 - 20 = 18.4, and no single surface alpha gives both.
         offset.alphaOffset = -20;
         s.splash->setColorTransform(offset);
       },
       false},
      {"another object on the stage beside the entry", [](Splash& s) { s.stage->addChild(box(0, 120, 70, 20, 20)); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Splash s;
    s.splash->setAlpha(0.6);
    c.arrange(s);
    s.painted.render(*s.stage);
    ASSERT_TRUE(showsAsAFullDraw(*s.stage, s.painted.pixels));
    s.splash->setAlpha(0.3);
    // render returns true when it has drawn something, hence the negation.
    EXPECT_EQ(s.painted.render(*s.stage), !c.splashFadeLeftOut);
    EXPECT_EQ(s.stage->leavesAlphaOut(*s.splash), c.splashFadeLeftOut);
    showsAsAFullDraw(*s.stage, s.painted.pixels);
  }
}

TEST(Redraw, MovingAnObjectClearsItsOldPlace) {
  auto stage = std::make_shared<vec::Stage>(200, 100);
  PaintedSurface painted(*stage);
  auto b = box(0x5DA130, 10, 10, 20, 20);
  stage->addChild(b);
  painted.render(*stage);
  b->setX(120);
  b->setY(50);
  ASSERT_TRUE(painted.render(*stage));
  // Nothing lies beneath the box, so its old place must go back to fully transparent, not to a
  // background colour.
  EXPECT_EQ(painted.pixels.getPixel32(20, 20), 0u);
  EXPECT_EQ(painted.pixels.getPixel32(130, 60), 0xFF5DA130u);
  // The two places take 2 * 400 = 800 pixels, while one rectangle round both would take 130 x 60 =
  // 7800.
  EXPECT_EQ(stage->redrawn().size(), 2u) << "two places apart, each redrawn alone";
}

TEST(Redraw, TheFirstRenderAndANewSizeRedrawEverything) {
  auto stage = std::make_shared<vec::Stage>(100, 80);
  std::vector<core::Rect> painted;
  const vec::Stage::AreaSink paint = [&painted](const core::Rect& area, const media::Bitmap& pixels) {
    EXPECT_EQ(pixels.width(), area.width);
    EXPECT_EQ(pixels.height(), area.height);
    painted.push_back(area);
  };
  EXPECT_TRUE(stage->render(paint));
  // The stage is empty, yet all of it counts as damaged until it has been drawn once.
  EXPECT_EQ(stage->redrawn(), (std::vector<core::Rect>{{0, 0, 100, 80}}));
  EXPECT_EQ(painted, stage->redrawn()) << "each drawn area is handed over";
  painted.clear();
  EXPECT_FALSE(stage->render(paint));
  EXPECT_TRUE(painted.empty());

  stage->setSize(120, 90);
  // A null sink is accepted and the damage is still used up, so the render after it finds nothing
  // to do.
  EXPECT_TRUE(stage->render(nullptr)) << "drawn for nobody, the damage still moves on";
  EXPECT_EQ(stage->redrawn(), (std::vector<core::Rect>{{0, 0, 120, 90}}));
  EXPECT_FALSE(stage->render(paint));
}

TEST(Redraw, AKeeperThatLostThePictureGetsEveryShownAreaAgain) {
  auto stage = std::make_shared<vec::Stage>(200, 100);
  PaintedSurface first(*stage);
  stage->addChild(box(0x5DA130, 10, 10, 20, 20));
  stage->addChild(box(0x2050C0, 120, 50, 30, 30));
  first.render(*stage);
  EXPECT_FALSE(first.render(*stage));

  // This marks the shown areas as damaged although no object changed. The new surface starts
  // transparent, so drawing just those areas is enough to equal the first one, as everything else
  // on it is transparent too.
  stage->repaintShown();
  PaintedSurface again(*stage);
  ASSERT_TRUE(again.render(*stage));
  EXPECT_EQ(stage->redrawn(), stage->shownAreas());
  EXPECT_EQ(std::memcmp(again.pixels.data(), first.pixels.data(), first.pixels.strideBytes() * first.pixels.height()), 0);
}

TEST(Redraw, DamageMergesWhatMeetsAndStaysInsideTheSurface) {
  vec::Damage d(100, 100);
  // The square spans x 10.2 to 15.2 and y 10.7 to 15.7. Start rounds down and end rounds up, so
  // both run from 10 to 16.
  d.add({10.2, 10.7, 5, 5});
  EXPECT_EQ(d.take(), (std::vector<core::Rect>{{10, 10, 6, 6}})) << "grown to whole pixels";
  EXPECT_TRUE(d.take().empty());

  d.add({0, 0, 10, 10});
  d.add({50, 50, 10, 10});
  d.add({5, 5, 50, 50});  // meets both, so all three become one
  EXPECT_EQ(d.take(), (std::vector<core::Rect>{{0, 0, 60, 60}}));

  // The first rectangle is cut to the surface: x -20 to 30 becomes 0 to 30, and y 90 to 140
  // becomes 90 to 100. The one with no valid width and the one wholly outside leave no trace.
  d.add({-20, 90, 50, 50});
  d.add({0, 0, NAN, 5});
  d.add({200, 0, 5, 5});
  EXPECT_EQ(d.take(), (std::vector<core::Rect>{{0, 90, 30, 10}}));

  // This adds one square more than the limit. They lie 15 pixels apart, so only the limit can join
  // them, and the last one runs from 80 to 85, which sets the size of the union.
  for (int i = 0; i <= static_cast<int>(vec::Damage::kMaxRects); ++i) d.add({i * 20.0, i * 20.0, 5, 5});
  EXPECT_EQ(d.take(), (std::vector<core::Rect>{{0, 0, 85, 85}})) << "too many become their union";
}

TEST(Redraw, WithAGrainEachPaintedAreaIsWholeTilesCutAtTheEdges) {
  auto stage = std::make_shared<vec::Stage>(400, 300);
  // Tiles are 128 pixels square. On this 400 x 300 stage the last column starts at 384 and is 16
  // wide, and the last row starts at 256 and is 44 high.
  stage->setPaintGrain(128);
  std::vector<core::Rect> painted;
  const vec::Stage::AreaSink paint = [&painted](const core::Rect& area, const media::Bitmap&) {
    painted.push_back(area);
  };
  auto b = box(0x5DA130, 130, 10, 20, 20);
  stage->addChild(b);
  stage->render(paint);
  EXPECT_EQ(stage->redrawn(), (std::vector<core::Rect>{{0, 0, 400, 300}})) << "the first render is all of it";
  // redrawn() reports the one damaged area, while the sink gets it in two pieces: two tile rows of
  // 128 make 256, and the cut row of 44 is left.
  EXPECT_EQ(painted, (std::vector<core::Rect>{{0, 0, 400, 256}, {0, 256, 400, 44}}))
      << "so large an area goes in bands of whole tile rows";

  painted.clear();
  b->setX(390);
  b->setY(280);
  stage->render(paint);
  // The old place, at x 130 to 150, lies in the second tile of the top row. The new one runs past
  // the stage's right edge and falls in the cut corner tile. Old comes before new.
  EXPECT_EQ(painted, (std::vector<core::Rect>{{128, 0, 128, 128}, {384, 256, 16, 44}}));

  painted.clear();
  b->setX(120);
  // The box spans 120 to 140 both ways and crosses the tile edge at 128 in each, so the four tiles
  // round that corner come as one 256 x 256 area.
  b->setY(120);  // across four tiles
  stage->render(paint);
  EXPECT_EQ(painted, (std::vector<core::Rect>{{384, 256, 16, 44}, {0, 0, 256, 256}}));
  EXPECT_EQ(stage->shownAreas(), (std::vector<core::Rect>{{120, 120, 20, 20}})) << "what shows is not grown";
}

}  // namespace

/*
 * Builds the splash from two packaged clips and fits it to the stage: the back picture covers it,
 * the title stands above the progress clip, and setProgress sizes the bar. The progress clip joins
 * the tree only in layout, but bar() can find its part before that.
 */
#include "game/SplashScreen.h"

#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "vector/RequiredPart.h"

namespace game {

namespace {

constexpr const char* artSymbol = "SplashScreen";
constexpr const char* barSymbol = "progressBar";

}  // namespace

SplashScreen::SplashScreen()
    : art(ClassicArt::create(artSymbol)), progres_mc(ClassicArt::create(barSymbol)) {
  progres_mc->setName("progres_mc");
  addChild(art);
  setScaleX(MainProject::ASSETS_SCALED);
  setScaleY(MainProject::ASSETS_SCALED);
  addEventListener("addedToStage", this, [this](core::Event&) {
    // Removing the handler keeps layout to a single run, even if the splash is added to a stage
    // again.
    removeEventListener("addedToStage", this);
    layout();
  });
}

vec::DisplayObject& SplashScreen::bar() { return *vec::requiredPart(*progres_mc, barSymbol, "bar"); }

void SplashScreen::layout() {
  const core::Rect stage = AssetsManager::stage();
  vec::DisplayObject& back = *vec::requiredPart(*art, artSymbol, "back_mc");
  vec::DisplayObject& title = *vec::requiredPart(*art, artSymbol, "title");
  vec::DisplayObject& barPart = bar();

  // Cover the stage, keeping the aspect: fit the height, then the width if still narrower.
  back.setHeight(stage.height);
  back.setScaleX(back.scaleY());
  // For a picture of 800 x 600 on a stage of 1000 x 600, the height fits at scale 1 but leaves the
  // width short, so the scale becomes 1.25 and the height 750.
  if (back.width() < stage.width) {
    back.setWidth(stage.width);
    back.setScaleY(back.scaleX());
  }
  const double scale = back.scaleX();
  // Positions go by the bounds, so that art drawn off its origin still centres.
  auto placeLeft = [this](vec::DisplayObject& o, double left) { o.setX(o.x() + left - o.getBounds(this).x); };
  auto placeBottom = [this](vec::DisplayObject& o, double bottom) {
    const core::Rect b = o.getBounds(this);
    o.setY(o.y() + bottom - b.bottom());
  };
  placeLeft(back, (stage.width - back.width()) / 2);
  // With those numbers the bottom goes to 675, so 75 units hang over at the top and at the bottom.
  placeBottom(back, stage.height - (stage.height - back.height()) / 2);

  addChild(progres_mc);
  progres_mc->setScaleX(scale);
  progres_mc->setScaleY(scale);
  title.setScaleX(scale);
  title.setScaleY(scale);

  placeLeft(title, (stage.width - title.width()) / 2);
  // Uses the progress clip's height, so that clip has to be scaled first.
  placeBottom(title, stage.height - progres_mc->height());
  placeLeft(*progres_mc, (stage.width - progres_mc->width()) / 2);
  placeBottom(*progres_mc, stage.height - 20 * scale);

  barPart.setVisible(false);
  barPart.setWidth(BAR_WIDTH * 5 / 100);
}

void SplashScreen::setProgress(double p) {
  vec::DisplayObject& barPart = bar();
  if (p < 0.10) {
    barPart.setVisible(false);
    return;
  }
  barPart.setVisible(true);
  // At p = 0.5 the bar is 481 units wide, half of BAR_WIDTH.
  barPart.setWidth(BAR_WIDTH * p);
}

}  // namespace game

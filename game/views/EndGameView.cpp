/*
 * Builds the closing picture on the classic vector stage and passes on the continue click. load()
 * needs the stage to exist; it sizes and places the parts in logical stage units, enlarges the
 * whole clip, adds it to the stage and reports the load. onPreDeactivate() removes the clip again,
 * while unload() only marks the screen as not loaded.
 */
#include "game/views/EndGameView.h"

#include <stdexcept>
#include <string>

#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/ClassicClipLayout.h"
#include "vector/RequiredPart.h"
#include "vector/Stage.h"

namespace game {

namespace {

constexpr const char* symbol = "EndViewAssets";

}  // namespace

void EndGameView::load() {
  BasicView::load();
  if (!AssetsManager::realStage) throw std::logic_error("the end screen before the classic stage is set up");
  auto clip = ClassicArt::create(symbol);
  const auto continueButton = vec::requiredPart(*clip, symbol, "continue_btn");
  const auto back = vec::requiredPart(*clip, symbol, "back_mc");
  const auto theEnd = vec::requiredPart(*clip, symbol, "theEnd");
  continueButton->addEventListener("click", this, [this](core::Event&) { onContinueClicked(); });

  // The clip works in logical stage units until the final doubling.
  const core::Rect stage = AssetsManager::stage();
  const double fit = AssetsManager::fitInRatio;
  // Only the button takes the fit ratio. The clip is not fitted, so stage sizes serve directly as
  // coordinates inside it. Scaling comes before placing because it changes where the right edge
  // falls.
  continueButton->setScaleX(continueButton->scaleX() * fit);
  continueButton->setScaleY(continueButton->scaleY() * fit);
  placeRightEdgeAt(*continueButton, clip.get(), stage.width);
  stretchOver(*back, clip.get(), 0, 0, stage.width, stage.height);

  // Taller than the stage by 1/15, so it overhangs top and bottom by 1/30 each.
  const double endScale = theEnd->scaleY() * (stage.height * 16 / 15) / theEnd->height();
  // One factor for both axes keeps the picture's proportions. For a stage 750 high the target is
  // 800, so a picture 400 high at scale 1 gets scale 2.
  theEnd->setScaleX(endScale);
  theEnd->setScaleY(endScale);
  // Measured after scaling, since centring needs the final size: (750 - 800) / 2 puts the top at
  // -25.
  const core::Rect endBounds = theEnd->getBounds(clip.get());
  placeBoundsAt(*theEnd, clip.get(), (stage.width - endBounds.width) / 2, (stage.height - endBounds.height) / 2);

  clip->setScaleX(MainProject::ASSETS_SCALED);
  clip->setScaleY(MainProject::ASSETS_SCALED);
  graphicsReference = clip;
  AssetsManager::realStage->addChild(clip);
  completeLoad();
}

void EndGameView::unload() {
  BasicView::unload();
  loaded = false;
}

void EndGameView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  // Nothing is left to take down if the clip was never built or is already gone.
  if (!graphicsReference) return;
  if (auto button = graphicsReference->childByName("continue_btn")) button->removeEventListener("click", this);
  graphicsReference->removeFromParent();
  graphicsReference = nullptr;
}

void EndGameView::onContinueClicked() {
  // A copy: a listener may switch screens and drop this one.
  const auto self = std::static_pointer_cast<BasicView>(shared_from_this());
  onCompleted.dispatch(self);
  SoundLoopInstance::playOnce("soundfx1");
}

}  // namespace game

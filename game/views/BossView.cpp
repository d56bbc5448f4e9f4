/*
 * Builds the boss picture on the classic vector stage, plays its sound and passes on the continue
 * click. load() needs the stage and a current level; it lays the clip out in logical units,
 * enlarges the result, puts it on the stage and reports the load. onActivate() starts the sound,
 * and onPreDeactivate() takes both clip and sound down, so showing the picture again takes another
 * load().
 */
#include "game/views/BossView.h"

#include <stdexcept>
#include <string>

#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/SimulatorButton.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/ClassicClipLayout.h"
#include "vector/RequiredPart.h"
#include "vector/Stage.h"

namespace game {

namespace {

constexpr const char* symbol = "BossesAssets";

}  // namespace

void BossView::load() {
  BasicView::load();
  if (!AssetsManager::realStage) throw std::logic_error("the boss screen before the classic stage is set up");
  const auto level = ImagePrepairUtil::getPreparedObject();
  if (!level) throw std::logic_error("the boss screen without a current level");

  auto clip = ClassicArt::create(symbol);
  const auto continueButton = vec::requiredPart(*clip, symbol, "continue_btn");
  const auto back = vec::requiredPart(*clip, symbol, "back_mc");
  continueButton->addEventListener("click", this, [this](core::Event&) { onContinueClicked(); });

  const double fit = AssetsManager::fitInRatio;
  const core::Rect stage = AssetsManager::stage();
  clip->setScaleX(fit);
  clip->setScaleY(fit);
  centreIn(*clip, stage.width, stage.height);
  // The background lies inside the clip, so the stage's rectangle is converted to clip units,
  // which needs the clip's final x and y. With fit 0.5 and x = 100 the left edge is -200, and -200
  // * 0.5 + 100 = 0, the stage's own edge.
  stretchOver(*back, clip.get(), -clip->x() / fit, -clip->y() / fit, stage.width / fit, stage.height / fit);
  // The boss's number picks the frame. The clip was centred before this jump, by the bounds it had
  // then.
  clip->gotoAndStop(static_cast<int>(level->boss));
  placeRightEdgeAt(*continueButton, clip.get(), (stage.width - clip->x()) / fit);
  SimulatorButton::attach(continueButton);

  const double scaled = MainProject::ASSETS_SCALED;
  // Position grows by the same factor as scale, so the whole layout expands from the stage's
  // origin and keeps its proportions.
  clip->setScaleX(clip->scaleX() * scaled);
  clip->setScaleY(clip->scaleY() * scaled);
  clip->setX(clip->x() * scaled);
  clip->setY(clip->y() * scaled);
  graphicsReference = clip;
  AssetsManager::realStage->addChild(clip);
  completeLoad();
}

void BossView::unload() {
  BasicView::unload();
  loaded = false;
}

void BossView::onActivate() {
  BasicView::onActivate();
  sound = SoundLoopInstance::playOnce("soundfx9");
}

void BossView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  if (graphicsReference) {
    // The listener holds a bare this, so it is removed before the clip is let go.
    if (auto button = graphicsReference->childByName("continue_btn")) button->removeEventListener("click", this);
    graphicsReference->removeFromParent();
    graphicsReference = nullptr;
  }
  if (sound && sound->playing()) sound->stop();
  sound = nullptr;
}

void BossView::onContinueClicked() {
  // A copy: a listener may switch screens and drop this one.
  const auto self = std::static_pointer_cast<BasicView>(shared_from_this());
  onCompleted.dispatch(self);
  SoundLoopInstance::playOnce("soundfx1");
}

}  // namespace game

#include "game/LoadingBoxPopup.h"

#include "display/Engine.h"
#include "game/AreYouSurePopup.h"
#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/PopupBox.h"
#include "game/assets/AssetsManager.h"
#include "vector/MovieClip.h"
#include "vector/Stage.h"

namespace game {

namespace {
vec::MovieClipPtr box;
}  // namespace

void LoadingBoxPopup::show() {
  if (shown_) return;
  if (MainProject::gpuEngine) MainProject::gpuEngine->setTouchable(false);
  shown_ = true;
  box = ClassicArt::create("LoadingBox");
  placePopupBox(*box);
  AssetsManager::realStage->addChild(box);
}

void LoadingBoxPopup::hide() {
  if (box) {
    box->removeFromParent();
    box.reset();
    if (!AreYouSurePopup::shown && MainProject::gpuEngine) MainProject::gpuEngine->setTouchable(true);
  }
  shown_ = false;
}

}  // namespace game

/*
 * Puts a single loading overlay on the classic stage and takes it down again, switching GPU touch
 * along with it.
 */
#include "game/LoadingBoxPopup.h"

#include <stdexcept>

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
constexpr const char* symbol = "LoadingBox";
vec::MovieClipPtr box;
}  // namespace

void LoadingBoxPopup::show() {
  if (shown_) return;
  if (!AssetsManager::realStage) throw std::logic_error("the loading overlay before the classic stage is set up");
  // Made and placed before any state changes, so a failure here leaves touch on.
  box = ClassicArt::create(symbol);
  placePopupBox(*box, symbol);
  if (MainProject::gpuEngine) MainProject::gpuEngine->setTouchable(false);
  shown_ = true;
  AssetsManager::realStage->addChild(box);
}

void LoadingBoxPopup::hide() {
  // Without an overlay touch is left alone, so an extra hide() does no harm.
  if (box) {
    box->removeFromParent();
    box.reset();
    if (!AreYouSurePopup::shown && MainProject::gpuEngine) MainProject::gpuEngine->setTouchable(true);
  }
  shown_ = false;
}

}  // namespace game

/*
 * Lays out the pause overlay once, in its constructor, with the panel centred on the stage.
 */
#include "game/views/pause/PauseView.h"

#include "game/assets/AssetsManager.h"

namespace game {

PauseView::PauseView() {
  AssetsManager& assets = AssetsManager::getInstance();
  const double fit = AssetsManager::fitInRatio;
  const core::Rect& stage = AssetsManager::stage();

  pauseAnimation = std::make_shared<PauseAnimation>();

  bg = std::make_shared<gpu::Image>(assets.getTexture("pauseBG"));
  bg->setX((stage.width - bg->width()) / 2);
  bg->setY((stage.height - bg->height()) / 2);
  // Measured from the panel's corner, so bg must be placed first.
  pauseAnimation->setX(bg->x() + 803 * fit);
  pauseAnimation->setY(bg->y() + 253 * fit);

  resumeBtn = std::make_shared<gpu::Button>(assets.getTexture("resume_btn"));
  resumeBtn->setX(bg->x());
  resumeBtn->setY(bg->y() + 1165.5 * fit);

  whiteBackground_mc = std::make_shared<gpu::Quad>(stage.width, stage.height, 0xFFFFFF);
  whiteBackground_mc->setAlpha(0.75);

  // Added from back to front: the veil lies under the panel, and the sheep and button lie over it.
  addChild(whiteBackground_mc);
  addChild(bg);
  addChild(pauseAnimation);
  addChild(resumeBtn);
}

}  // namespace game

/*
 * Builds the flakes around one shared texture and mask, and takes them down again; the falling
 * itself runs in each flake's own frame listener.
 */
#include "game/views/maps/Snow.h"

#include "game/assets/AssetsManager.h"

namespace game {

Snow::Snow(gpu::TexturePtr texture, media::BitmapPtr mask) : holder(std::make_shared<gpu::Sprite>()) {
  const double fit = AssetsManager::fitInRatio;
  holder->setX(HOLDER_X * fit);
  holder->setY(HOLDER_Y * fit);
  addChild(holder);
  items.reserve(FLAKES);
  for (int i = 0; i < FLAKES; ++i) {
    auto flake = std::make_shared<SnowParticle>(texture, mask);
    // Set before init, which draws the starting place from it; at a fit of 0.5 the area is 363 by
    // 300.
    flake->x1 = 0;
    flake->y1 = 0;
    flake->x2 = AREA_WIDTH * fit;
    flake->y2 = AREA_HEIGHT * fit;
    flake->init();
    holder->addChild(flake);
    items.push_back(flake);
  }
}

void Snow::destroy() {
  for (const auto& flake : items) {
    holder->removeChild(flake.get());
    flake->destroy();
  }
  removeChild(holder.get());
}

}  // namespace game

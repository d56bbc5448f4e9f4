/*
 * Wraps the registry's "bubble" texture in a child image and screens the sprite holding it.
 */
#include "game/views/engine/BubbleBonus.h"

#include "game/assets/AssetsManager.h"

namespace game {

BubbleBonus::BubbleBonus() : image(std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture("bubble"))) {
  addChild(image);
  setBlendMode(gpu::BlendMode::Screen);
}

}  // namespace game

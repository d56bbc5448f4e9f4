/*
 * Steps one image through a list of textures from a frame listener that enable attaches and
 * disable removes.
 */
#include "game/views/maps/SheepAnimation.h"

#include <stdexcept>
#include <utility>

namespace game {

namespace {

// Runs while the members are initialised: _textures is declared before image, so it is already
// filled here.
const gpu::TexturePtr& firstOf(const std::vector<gpu::TexturePtr>& textures) {
  if (textures.empty()) throw std::invalid_argument("SheepAnimation needs at least one texture");
  return textures.front();
}

}  // namespace

SheepAnimation::SheepAnimation(std::vector<gpu::TexturePtr> textures)
    : _textures(std::move(textures)), image(std::make_shared<gpu::Image>(firstOf(_textures))) {
  addChild(image);
}

void SheepAnimation::enable() {
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void SheepAnimation::disable() { removeFrameListener(this); }

void SheepAnimation::destroy() { disable(); }

void SheepAnimation::handleEnterFrame() {
  frameCounter += 1;
  // Counts 2 and 3 show texture 1; with two textures, count 4 wraps back to texture 0.
  if (frameCounter % 2 == 0) currentIndex += 1;
  if (currentIndex >= static_cast<int>(_textures.size())) currentIndex = 0;
  // Swapping the texture keeps one image instead of adding and removing images.
  image->setTexture(_textures[static_cast<std::size_t>(currentIndex)]);
}

}  // namespace game

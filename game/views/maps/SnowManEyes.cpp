#include "game/views/maps/SnowManEyes.h"

#include <utility>

namespace game {

SnowManEyes::SnowManEyes(gpu::TexturePtr texture_)
    : image(std::make_shared<gpu::Image>(texture_)), texture(std::move(texture_)) {
  image->setVisible(false);
  addChild(image);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void SnowManEyes::destroy() {
  removeChild(image.get());
  image->dispose();
  // A region of an atlas only drops its handle; the page stays usable.
  texture->dispose();
  removeFrameListener(this);
}

void SnowManEyes::handleEnterFrame() {
  image->setVisible(index >= HIDDEN_FRAMES);
  index += 1;
  if (index > CYCLE_FRAMES - 1) index = 0;
}

}  // namespace game

/*
 * Shows one image at a time by stepping through the timeline once per frame event. After the last
 * entry it dispatches onComplete, stops listening and releases itself, so an instance plays once.
 */
#include "game/views/engine/EndGameEffect.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

EndGameEffect::EndGameEffect(std::vector<gpu::TexturePtr> textures) : sources(std::move(textures)) {
  // The highest index in the timeline is 6, so seven textures are needed; extra ones get images
  // that stay hidden.
  const int needed = *std::max_element(timeline.begin(), timeline.end()) + 1;
  if (static_cast<int>(sources.size()) < needed) throw std::invalid_argument("EndGameEffect needs seven textures");
  for (const auto& texture : sources) {
    auto image = std::make_shared<gpu::Image>(texture);
    image->setTouchable(false);
    images.push_back(image);
    addChild(image);
  }
  setTouchable(false);
  show(0);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void EndGameEffect::show(int index) {
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->setVisible(static_cast<int>(i) == index);
}

void EndGameEffect::handleEnterFrame() {
  // The constructor already shows entry 0, so the first event moves to entry 1 and the twentieth
  // ends the effect.
  counter += 1;
  if (counter < static_cast<int>(timeline.size())) {
    show(timeline[static_cast<std::size_t>(counter)]);
    return;
  }
  onComplete.dispatch();
  removeFrameListener(this);
  // Released inside its own step: stay alive to the end of it.
  const auto self = weak_from_this().lock();
  if (parent()) removeFromParent(true);
  else dispose();
}

}  // namespace game

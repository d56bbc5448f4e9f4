#pragma once

#include <array>
#include <vector>

#include "core/Signal.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"

namespace game {

// The completion flip-book: one image per texture, shown along a 20-frame
// timeline, after which it removes and releases itself (the textures stay
// the caller's).
class EndGameEffect : public gpu::Sprite {
 public:
  // Which image each frame shows.
  static constexpr std::array<int, 20> timeline{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6};

  // Needs a texture for every index of the timeline; throws std::invalid_argument otherwise.
  explicit EndGameEffect(std::vector<gpu::TexturePtr> textures);

  int counter = 0;
  std::vector<gpu::TexturePtr> sources;
  std::vector<gpu::ImagePtr> images;
  core::Signal<> onComplete;

 private:
  void handleEnterFrame();
  void show(int index);
};

}  // namespace game

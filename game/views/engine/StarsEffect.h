#pragma once

#include <memory>

#include "display/Sprite.h"
#include "game/views/engine/StarSprite.h"

namespace game {

// A burst of spinning stars thrown up from the effect's origin, falling
// back and fading; it releases its stars after 41 frames. The caller sets
// x and y to the burst's centre. Needs the play-view set ("star1".."star4").
class StarsEffect : public gpu::Sprite {
 public:
  static constexpr int amountOfStars = 14;
  // The frame in which the holder's count reads this is its last.
  static constexpr double HOLDER_LAST_COUNT = 40;

  StarsEffect();

  // Removes the holder with its stars and releases them; safe to repeat.
  void destroy();

  // Holds the stars; gone (null) once the burst has ended.
  std::shared_ptr<StarSprite> s;

 private:
  std::shared_ptr<StarSprite> makeStar() const;
  void stepHolder();
  static void stepStar(StarSprite& star);
};

}  // namespace game

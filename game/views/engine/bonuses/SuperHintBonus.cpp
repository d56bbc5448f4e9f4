/*
 * Marks the bonus as a super hint, leaving duration at its default 0.
 */
#include "game/views/engine/bonuses/SuperHintBonus.h"

#include "game/assets/AssetsManager.h"

namespace game {

SuperHintBonus::SuperHintBonus() {
  type = BONUS_TYPE_SUPER_HINT;
  texture = AssetsManager::getInstance().getTexture("bonusBulb");
}

}  // namespace game

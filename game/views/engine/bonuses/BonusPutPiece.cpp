/*
 * Tags the bonus with its put-piece type and takes its icon by name.
 */
#include "game/views/engine/bonuses/BonusPutPiece.h"

#include "game/assets/AssetsManager.h"

namespace game {

BonusPutPiece::BonusPutPiece() {
  type = BONUS_TYPE_PUT_PIECE_TO_CORRECT;
  texture = AssetsManager::getInstance().getTexture("bonusPiece");
}

}  // namespace game

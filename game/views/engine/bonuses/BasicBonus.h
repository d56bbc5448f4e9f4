#pragma once

#include <string>

#include "display/Texture.h"

namespace game {

// What a bubble carries. Behaviour is chosen everywhere by comparing type
// with the constants below; each kind's constructor sets type and icon.
class BasicBonus {
 public:
  static inline const std::string BONUS_TYPE_PUT_PIECE_TO_CORRECT = "put_piece_to_correct";
  static inline const std::string BONUS_TYPE_MAGNET = "magnet";
  static inline const std::string BONUS_TYPE_SUPER_HINT = "super_hint";
  static inline const std::string BONUS_TYPE_TIME = "bonus_time";
  static inline const std::string BONUS_CATEGORY_GOOD = "bonus_good";

  virtual ~BasicBonus() = default;

  std::string type;
  std::string category;
  // A region of the play-view set; the set owns it, the bonus never releases it.
  gpu::TexturePtr texture;

 protected:
  BasicBonus() = default;
  BasicBonus(const BasicBonus&) = default;
  BasicBonus& operator=(const BasicBonus&) = default;
};

}  // namespace game

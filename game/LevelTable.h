#pragma once

#include <memory>
#include <vector>

#include "game/LevelRecord.h"

namespace game {

// The 50 levels in level order. Records are shared: the current-level holder
// keeps one, and the bubble schedule writes `shown` into its bubbles.
std::vector<std::shared_ptr<LevelRecord>> makeLevelTable();

}  // namespace game

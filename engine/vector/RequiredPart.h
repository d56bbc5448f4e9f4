#pragma once

#include <string_view>

#include "vector/Sprite.h"

namespace vec {

// The child named `part` of a clip made from the art symbol `symbol`. Art
// without it cannot be laid out: throws std::runtime_error
// "art <symbol> has no part named <part>".
DisplayObjectPtr requiredPart(const Sprite& clip, std::string_view symbol, std::string_view part);

}  // namespace vec

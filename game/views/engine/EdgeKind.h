#pragma once

#include <array>
#include <memory>

namespace game {

// What a piece's edge does: bulge out, bulge in, or run straight along the picture's border.
enum class EdgeKind { Tab, Blank, None };

inline EdgeKind edgeKindOf(bool tab) { return tab ? EdgeKind::Tab : EdgeKind::Blank; }

// Top, right, bottom, left; shared, so that a piece follows later changes of its record's list.
using EdgeKinds = std::array<EdgeKind, 4>;
using EdgeKindsPtr = std::shared_ptr<EdgeKinds>;

}  // namespace game

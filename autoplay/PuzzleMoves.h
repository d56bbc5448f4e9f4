#pragma once

#include <optional>
#include <random>
#include <vector>

#include "core/Geometry.h"
#include "display/DisplayObject.h"

namespace game {
class BubbleEffect;
class PuzzleDraggingItem;
}

namespace autoplay {

// The next move a player makes on a level's pieces, read from the pieces on
// the screen: the piece on top that is not yet home turns upright by taps,
// then is dragged by the distance between where it lies and its home. Free
// pieces go before joined ones, so that the touch lands on the piece meant.
struct PuzzleMove {
  enum class Kind { Tap, Drag } kind;
  core::Point from;  // stage units
  core::Point to;
};

class PuzzleMoves {
 public:
  // Nothing to do: every piece is home, or every piece still turning.
  static std::optional<PuzzleMove> next(gpu::DisplayObject& screen);
  // The pieces under the screen, bottom to top as they are drawn.
  static std::vector<game::PuzzleDraggingItem*> pieces(gpu::DisplayObject& screen);
  static bool isHome(const game::PuzzleDraggingItem& piece);
  // The bubbles rising over the screen.
  static std::vector<game::BubbleEffect*> bubbles(gpu::DisplayObject& screen);
};

}  // namespace autoplay

/*
 * Reads a level's pieces and bubbles from the display tree and works out one move at a time,
 * without changing anything. Each call starts afresh from what is on the screen, so a piece
 * needing several turns gets one tap per call and is dragged by a later one.
 */
#include "autoplay/PuzzleMoves.h"

#include <cmath>

#include "display/Sprite.h"
#include "game/views/engine/BubbleEffect.h"
#include "game/views/engine/PuzzleDraggingItem.h"

namespace autoplay {

namespace {
// Every visible object of the kind under `from`, in drawing order, not looking inside one found.
template <class Kind>
void collect(gpu::DisplayObject& from, std::vector<Kind*>& found) {
  // A hidden object hides all it contains, so its children are not visited either.
  if (!from.visible()) return;
  if (auto* object = dynamic_cast<Kind*>(&from)) {
    found.push_back(object);
    return;
  }
  if (auto* sprite = dynamic_cast<gpu::Sprite*>(&from))
    for (const auto& child : sprite->children()) collect(*child, found);
}

// Full turns either way count as upright: 720 and -360 both leave a remainder of zero.
bool upright(const game::PuzzleDraggingItem& piece) { return std::fmod(piece.animatedRotation(), 360) == 0; }
}  // namespace

std::vector<game::PuzzleDraggingItem*> PuzzleMoves::pieces(gpu::DisplayObject& screen) {
  std::vector<game::PuzzleDraggingItem*> found;
  collect(screen, found);
  return found;
}

std::vector<game::BubbleEffect*> PuzzleMoves::bubbles(gpu::DisplayObject& screen) {
  std::vector<game::BubbleEffect*> found;
  collect(screen, found);
  return found;
}

// The piece must have its properties set; next() tests for that before it calls this.
bool PuzzleMoves::isHome(const game::PuzzleDraggingItem& piece) {
  // Placed pieces stand exactly at home; half a unit leaves room for rounding.
  return upright(piece) && std::abs(piece.x() - piece.pieceProperties->toBeRightX) < 0.5 &&
         std::abs(piece.y() - piece.pieceProperties->toBeRightY) < 0.5;
}

std::optional<PuzzleMove> PuzzleMoves::next(gpu::DisplayObject& screen) {
  const auto all = pieces(screen);
  game::PuzzleDraggingItem* chosen = nullptr;
  // The first pass considers free pieces, the second those already snapped. Each runs backwards
  // through the drawing order, so the top-most candidate is chosen.
  for (int pass = 0; pass < 2 && !chosen; ++pass) {
    const bool wantFree = pass == 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      game::PuzzleDraggingItem& piece = **it;
      if (piece.destroyed() || !piece.enabled || !piece.pieceProperties || isHome(piece)) continue;
      if (piece.isSnapped() == wantFree) continue;
      chosen = &piece;
      break;
    }
  }
  if (!chosen) return std::nullopt;
  // Wait for a turn under way to end before touching the piece again.
  if (chosen->currentRotation() != chosen->animatedRotation()) return std::nullopt;
  const core::Point centre = chosen->localToGlobal(chosen->bodyCentre());
  // Only a free piece is turned; a snapped one is dragged whatever its angle.
  if (!upright(*chosen) && !chosen->isSnapped()) return PuzzleMove{PuzzleMove::Kind::Tap, centre, centre};
  // The piece's position need not be its centre, so the centre is moved by the same offset rather
  // than sent to the home position. A piece at (100, 50) with its home at (340, 200) and its
  // centre at (130, 80) is dragged to (370, 230).
  const core::Point by{chosen->pieceProperties->toBeRightX - chosen->x(), chosen->pieceProperties->toBeRightY - chosen->y()};
  return PuzzleMove{PuzzleMove::Kind::Drag, centre, {centre.x + by.x, centre.y + by.y}};
}

}  // namespace autoplay

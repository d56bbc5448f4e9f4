// The player's hand on the field: one finger picks, drags and taps pieces
// (or fires the bonus a piece carries); two fingers turn the piece touched last.

#include <algorithm>
#include <cmath>

#include "game/assets/AssetsManager.h"
#include "game/views/engine/PuzzleArea.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }

}  // namespace

void PuzzleArea::touchItem(const gpu::TouchEvent& event) {
  // During a two-finger turn the single-finger path is shut, so the held piece does not follow
  // either finger.
  if (rotating || event.touches.empty()) return;
  const gpu::Touch& touch = event.touches.front();
  const core::Point p = touch.location(*this);
  switch (touch.phase) {
    case gpu::TouchPhase::Began:
      touchBegan(p);
      break;
    case gpu::TouchPhase::Moved:
      touchMoved(p);
      break;
    case gpu::TouchPhase::Ended:
      touchEnded(p);
      break;
  }
}

void PuzzleArea::touchBegan(core::Point p) {
  if (shiftHeld()) checkIfComplete();
  startDragPosition = p;
  std::vector<PuzzleDraggingItem*> dragCandidates;
  std::vector<PuzzleDraggingItem*> bonusCandidates;
  for (const auto& piece : dragItems) {
    if (!piece->enabled) continue;
    // The hit test wants coordinates relative to the piece: a touch at 130 on a piece at 100 is
    // passed as 30.
    if (!piece->isPointInside({p.x - piece->x(), p.y - piece->y()})) continue;
    // A piece in place cannot be dragged away, but it may still carry a bonus, so it is left out
    // of the first list alone.
    const bool inPlace = withinOfHome(*piece, IN_PLACE) && isUpright(*piece);
    if (!inPlace) {
      dragCandidates.push_back(piece.get());
      dragging = true;
    }
    if (piece->bonuObject()) bonusCandidates.push_back(piece.get());
  }
  dragTarget = dragCandidates.empty() ? nullptr : dragCandidates.front();

  if (!bonusCandidates.empty()) {
    // dragTarget is provisional here and supplies the index that a bonus piece should beat. If
    // none lies higher, the first bonus candidate is used, so touching a marked piece fires its
    // bonus and starts no drag.
    const int firstDragIndex = holderIndex(dragTarget);
    PuzzleDraggingItem* chosen = bonusCandidates.front();
    for (PuzzleDraggingItem* candidate : bonusCandidates)
      if (holderIndex(candidate) > firstDragIndex) chosen = candidate;
    onBonusPieceActivated(chosen);
    dragTarget = nullptr;
    dragging = false;
    return;
  }
  if (dragCandidates.empty()) return;

  PuzzleDraggingItem* target = dragCandidates.front();
  // Picks the piece seen on top. Grouped pieces rank at -1, below any free piece, which agrees
  // with containers lying under the free pieces; ties keep creation order.
  for (PuzzleDraggingItem* candidate : dragCandidates)
    if (holderIndex(candidate) > holderIndex(target)) target = candidate;
  dragTarget = target;
  startItemPosition = {target->x(), target->y()};
  raiseToTop(*target);
  fixShadows2(*target);
  // Kept after release, unlike dragTarget, so that a two-finger turn still has a piece to act on.
  lastTouchedSprite = target;
}

void PuzzleArea::touchMoved(core::Point p) {
  if (!dragging || !dragTarget) return;
  PuzzleDraggingItem& target = *dragTarget;
  const double f = fit();
  const core::Rect& stage = AssetsManager::stage();
  constexpr double kShown = 7.0 / 10;
  constexpr double kHidden = 1 - kShown;
  // Worked out from the start of the drag rather than from the last step, so a clamped piece meets
  // the finger again when it comes back.
  double x = startItemPosition.x + (p.x - startDragPosition.x);
  double y = startItemPosition.y + (p.y - startDragPosition.y);
  // Every member of the group keeps to the clamps, not the held piece alone:
  // a member dragged wholly off the screen could be left there, out of reach,
  // when a boss break takes the held piece away.
  makeSnapApplyable();
  // Puts the members in their places around the target first, because the offsets below are read
  // from their current positions.
  target.applySnap();
  double lowX = -1e300, lowY = -1e300, highX = 1e300, highY = 1e300;
  for (const PuzzleDraggingItem* member : target.getAllSnapped()) {
    const PuzzleConfig& c = *member->pieceProperties;
    const double offX = member->x() - target.x();
    const double offY = member->y() - target.y();
    const double m = PuzzleDraggingItem::IMAGE_MARGIN * c.bumperWidth * f;
    const double w = PuzzleDraggingItem::IMAGE_MARGIN * c.instanceWidth * f;
    const double h = PuzzleDraggingItem::IMAGE_MARGIN * c.instanceHeight * f;
    // Each member's own limit is turned into one for the target: a member 100 to the left (offX
    // -100) that may go no lower than -30 holds the target at 70 or more. The tightest limit of
    // the group wins. With w at 100, the right-hand limit keeps 70 units on the stage.
    lowX = std::max(lowX, -m - kHidden * w - offX);
    lowY = std::max(lowY, -m - kHidden * h - offY);
    highX = std::min(highX, stage.width - kShown * w - offX);
    highY = std::min(highY, stage.height - kShown * h - offY);
  }
  if (x < lowX) x = lowX;
  if (y < lowY) y = lowY;
  // When the limits cross, as they can for a group wider than the stage, the upper one wins
  // because it is applied last.
  if (x > highX) x = highX;
  if (y > highY) y = highY;
  target.setX(x);
  target.setY(y);
  // A second pass, with the flags reset, carries the group to the clamped position.
  makeSnapApplyable();
  target.applySnap();
  fixShadows2(target);
}

void PuzzleArea::touchEnded(core::Point p) {
  const double threshold = TAP_DISTANCE * fit();
  // Compares just the first and last points, so a drag that returns to its start is also a tap.
  const bool tap = std::fabs(p.x - startDragPosition.x) < threshold && std::fabs(p.y - startDragPosition.y) < threshold;
  if (tap && dragTarget && !dragTarget->isSnapped()) turnOneStep(*dragTarget, shiftHeld() ? -1 : 1);
  PuzzleDraggingItem* released = dragTarget;
  onRotateComplete(released);
  dragTarget = nullptr;
  dragging = false;
}

void PuzzleArea::onGestureBegan() { rotating = true; }

void PuzzleArea::onGestureChanged(double radians) {
  if (!rotating) return;
  // One gesture gives at most one step: 0.05 does nothing, 0.07 turns the piece, and clearing
  // rotating makes further changes count for nothing until a new gesture begins.
  if (radians > GESTURE_THRESHOLD) {
    if (lastTouchedSprite) turnOneStep(*lastTouchedSprite, 1);
    rotating = false;
  } else if (radians < -GESTURE_THRESHOLD) {
    if (lastTouchedSprite) turnOneStep(*lastTouchedSprite, -1);
    rotating = false;
  }
}

// Needed for a gesture that ends below the threshold; with the flag left up, touchItem would
// ignore every later touch.
void PuzzleArea::onGestureEnded() { rotating = false; }

}  // namespace game

// Hand-overs: linking a piece and its group to near neighbours, putting the
// group home when it is close, star bursts and sun rays for successes, and
// the completion test.

#include <algorithm>
#include <cmath>

#include "game/assets/AssetsManager.h"
#include "game/utils/RatingPromptWrapper.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/PuzzleArea.h"
#include "tween/To.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }

// Ranges from 0 to 4; checkSnap uses it to prefer the partner that is tied in most firmly.
int linkCount(const PuzzleDraggingItem& piece) {
  return (piece.snapLeft ? 1 : 0) + (piece.snapRight ? 1 : 0) + (piece.snapTop ? 1 : 0) + (piece.snapBottom ? 1 : 0);
}

// Middle of the piece in stage units: x 100, instanceWidth 60 and a fit of 2 give 160.
core::Point burstPoint(const PuzzleDraggingItem& piece) {
  const double f = fit();
  return {piece.x() + piece.pieceProperties->instanceWidth * f / 2,
          piece.y() + piece.pieceProperties->instanceHeight * f / 2};
}

// Fades a display object's alpha by tween, dropped with the object.
void tweenAlpha(const gpu::DisplayObjectPtr& object, double to, double seconds, double delay,
                std::function<void()> onComplete) {
  tween::to(object, {{"alpha", to}}, {.duration = seconds, .delay = delay, .onComplete = std::move(onComplete)});
}

}  // namespace

// Records links on both sides of each new pair but moves nothing; the caller settles positions
// from the returned anchor. Null means that no new link was made.
PuzzleDraggingItem* PuzzleArea::checkSnap(PuzzleDraggingItem* piece) {
  if (!piece) return nullptr;
  const double f = fit();
  const double p = snappingClosenessConstant * f;
  // Taken once, before linking, so a piece that joins during this call does not look for its own
  // neighbours until a later hand-over. A member of the same group can still turn up as b, which
  // fills in a side that had no direct link yet.
  const Group group = piece->getAllSnapped();
  std::vector<PuzzleDraggingItem*> partners;
  for (PuzzleDraggingItem* a : group) {
    const PuzzleConfig& ac = *a->pieceProperties;
    for (const auto& owned : dragItems) {
      PuzzleDraggingItem* b = owned.get();
      if (b == a) continue;
      const PuzzleConfig& bc = *b->pieceProperties;
      const bool ready = isUpright(*a) && a->rotateAlmostFinished && isUpright(*b);
      if (!ready) continue;
      // The distance between rows is the upper piece's height, hence bc here and ac for the piece
      // below; columns use the left piece's width in the same way. At a fit of 1, with a at y 300
      // and a height of 100, b is expected at 200 and accepted strictly between 150 and 250.
      if (bc.xPos == ac.xPos && bc.yPos == ac.yPos - 1 && !a->snapTop && std::fabs(a->x() - b->x()) < p &&
          std::fabs((a->y() - bc.regularHeight * f) - b->y()) < p) {
        a->snapTop = b;
        b->snapBottom = a;
        partners.push_back(b);
      }
      if (bc.xPos == ac.xPos && bc.yPos == ac.yPos + 1 && !a->snapBottom && std::fabs(a->x() - b->x()) < p &&
          std::fabs((a->y() + ac.regularHeight * f) - b->y()) < p) {
        a->snapBottom = b;
        b->snapTop = a;
        partners.push_back(b);
      }
      if (bc.yPos == ac.yPos && bc.xPos == ac.xPos + 1 && !a->snapRight && std::fabs(a->y() - b->y()) < p &&
          std::fabs((a->x() + ac.regularWidth * f) - b->x()) < p) {
        a->snapRight = b;
        b->snapLeft = a;
        partners.push_back(b);
      }
      if (bc.yPos == ac.yPos && bc.xPos == ac.xPos - 1 && !a->snapLeft && std::fabs(a->y() - b->y()) < p &&
          std::fabs((a->x() - bc.regularWidth * f) - b->x()) < p) {
        a->snapLeft = b;
        b->snapRight = a;
        partners.push_back(b);
      }
    }
  }
  if (partners.empty()) return nullptr;
  const core::Point at = burstPoint(*piece);
  birstCheck(at.x, at.y);

  // A partner already in place wins, so the group is drawn to it instead of pulling it away from
  // home. Otherwise the one with most links is chosen, and a tie keeps the one found first.
  for (PuzzleDraggingItem* partner : partners)
    if (withinOfHome(*partner, IN_PLACE)) return partner;
  PuzzleDraggingItem* anchor = partners.front();
  for (PuzzleDraggingItem* partner : partners)
    if (linkCount(*partner) > linkCount(*anchor)) anchor = partner;
  return anchor;
}

void PuzzleArea::onRotateComplete(PuzzleDraggingItem* piece) {
  // Also reached with null when a touch ends without a held piece, and from late bonus callbacks
  // whose piece may be gone.
  if (!piece || !isLevelPiece(piece)) return;
  PuzzleDraggingItem* anchor = checkSnap(piece);
  if (!anchor) anchor = piece;
  // applySnap works with these flags, so they are reset before each pass, as touchMoved does too.
  makeSnapApplyable();
  // Just the anchor is put home; applySnap below brings its group along. At a fit of 1 an upright
  // anchor 45 units off jumps home, one 50 units off stays.
  if (withinOfHome(*anchor, snappingClosenessConstant) && isUpright(*anchor) && anchor->rotateAlmostFinished) {
    anchor->setX(anchor->pieceProperties->toBeRightX);
    anchor->setY(anchor->pieceProperties->toBeRightY);
    // A lone piece at home goes to the bottom, so that it does not cover loose pieces.
    if (!anchor->isSnapped()) mainHolder->addChildAt(anchor->shared_from_this(), 0);
  }
  anchor->applySnap();
  if (withinOfHome(*anchor, IN_PLACE)) {
    // Read after applySnap, so the burst appears where the piece has settled. checkSnap may have
    // counted a success already, so one hand-over can count twice.
    const core::Point at = burstPoint(*piece);
    birstCheck(at.x, at.y);
    dragging = false;
  }
  fixDropShadows();
  // Comes last because it reads the final positions.
  checkIfComplete();
}

void PuzzleArea::birstCheck(double x, double y) {
  ++starsIncrementor;
  // A new threshold between 4 and 5 is drawn on each call: the first three successes show nothing,
  // the fourth depends on the draw, and the fifth gets through.
  if (UtilFunctions::randomFromInterval(4, 5) > starsIncrementor) return;
  if (effects) {
    if (gpu::DisplayObjectPtr burst = effects->makeStarBurst()) {
      burst->setX(x);
      burst->setY(y);
      addChild(burst);
    }
  }
  starsIncrementor = 0;
  if (UtilFunctions::randomFromInterval(1, 7) == 4) displayAmazingEffect();
}

void PuzzleArea::displayAmazingEffect() {
  // sunRays_ stays set while an overlay is showing, which limits the field to one at a time.
  if (sunRays_ || !effects) return;
  gpu::DisplayObjectPtr rays = effects->makeSunRays();
  if (!rays) return;
  sunRays_ = rays;
  rays->setAlpha(0);
  addChild(rays);
  std::weak_ptr<bool> alive = alive_;
  // The overlay is destroyed even when the field went first, so that a later level shows rays again.
  auto finish = [this, alive, rays, fx = effects] {
    rays->removeFromParent();
    fx->destroySunRays(rays);
    // The token expires with the field, so it must be tested before sunRays_, which is reached
    // through this.
    if (!alive.expired() && sunRays_ == rays) sunRays_.reset();
  };
  // Fades in for 0.3 s, holds for 0.9 s, then fades to 0.2 in another 0.3 s; finish removes the
  // rays after 1.5 s in all.
  tweenAlpha(rays, 1, 0.3, 0, [rays, finish] { tweenAlpha(rays, 0.2, 0.3, 0.9, finish); });
}

std::vector<PuzzleDraggingItem*> PuzzleArea::generateChooseFrom() {
  Group held;
  if (dragTarget) held = dragTarget->getAllSnapped();
  std::vector<PuzzleDraggingItem*> remaining;
  for (const auto& piece : dragItems) {
    if (!piece->isSnapped()) continue;
    if (std::find(held.begin(), held.end(), piece.get()) != held.end()) continue;
    remaining.push_back(piece.get());
  }
  std::vector<PuzzleDraggingItem*> shuffled;
  while (!remaining.empty()) {
    const double last = static_cast<double>(remaining.size() - 1);
    // Rounds to an index from 0 to size - 1: with three pieces left, a draw of 0.2 gives
    // floor(0.9) = 0 and a draw of 0.9 gives floor(2.3) = 2.
    const auto index = static_cast<std::size_t>(std::floor(UtilFunctions::random() * last + 0.5));
    shuffled.push_back(remaining[index]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return shuffled;
}

void PuzzleArea::makeSnapApplyable() {
  for (const auto& piece : dragItems) piece->snapApplied = false;
}

void PuzzleArea::checkIfComplete() {
  // Without the empty test a field with no pieces would pass the loop below and count as finished.
  if (levelEnded_ || dragItems.empty()) return;
  const double d = IN_PLACE * fit();
  for (const auto& piece : dragItems) {
    if (std::fabs(piece->x() - piece->pieceProperties->toBeRightX) > d) return;
    if (std::fabs(piece->y() - piece->pieceProperties->toBeRightY) > d) return;
    if (!isUpright(*piece)) return;
  }
  // Runs before the signal, so listeners find the level already ended and a repeated test stops at
  // the guard above.
  onLevelEnd();
  onFinished.dispatch();
  RatingPromptWrapper::event();
}

}  // namespace game

/*
 * Keeps the field's display tree in step with the grouping of pieces: linked pieces share a
 * container sprite, free pieces lie directly in mainHolder, and shadows and glows move between a
 * piece's own item and its container. fixShadows2 serves the held piece and touches just that
 * piece or its group, while fixDropShadows goes over the whole field after a hand-over and also
 * renews the container records and the stacking. Both place images from the pieces' current x and
 * y, so links and positions must be settled before they run. snapContainers and dictContainers
 * describe the same containers and have to change together.
 */
#include "game/views/engine/PuzzleAreaBaseSnaps.h"

#include <algorithm>
#include <cmath>

#include "game/assets/AssetsManager.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }

// Strict on both axes and scaled to stage units: at a fit of 2 a piece 9 units off still counts,
// one 10 units off does not. fixDropShadows hides the shadow of such a piece.
bool withinFiveOfHome(const PuzzleDraggingItem& piece) {
  const double d = 5 * fit();
  return std::fabs(piece.x() - piece.pieceProperties->toBeRightX) < d &&
         std::fabs(piece.y() - piece.pieceProperties->toBeRightY) < d;
}

gpu::Sprite* containerOf(const PuzzleDraggingItem& piece) { return piece.parent(); }

}  // namespace

PuzzleAreaBaseSnaps::PuzzleAreaBaseSnaps() : mainHolder(std::make_shared<gpu::Sprite>()) {}

int PuzzleAreaBaseSnaps::holderIndex(const PuzzleDraggingItem* piece) const {
  // Callers compare these indices, so -1 ranks a null or grouped piece below every direct child of
  // the holder.
  if (!piece || piece->parent() != mainHolder.get()) return -1;
  return mainHolder->childIndex(piece);
}

void PuzzleAreaBaseSnaps::raiseToTop(PuzzleDraggingItem& piece) {
  if (piece.isSnapped() && piece.parent() && piece.parent() != mainHolder.get()) {
    gpu::Sprite* container = piece.parent();
    mainHolder->addChild(container->shared_from_this());
  } else {
    mainHolder->addChild(piece.shared_from_this());
  }
}

void PuzzleAreaBaseSnaps::fixShadows2(PuzzleDraggingItem& piece, bool skipGlow) {
  if (!piece.shadowImage || !piece.item) return;
  const double f = fit();
  if (piece.isSnapped()) {
    if (skipGlow) return;
    for (PuzzleDraggingItem* g : piece.getAllSnapped()) {
      gpu::Sprite* container = containerOf(*g);
      if (!container || !g->shadowImage || !g->glowImage) continue;
      const double b = g->pieceProperties->bumperWidth;
      if (g->shadowImage->parent() != container) {
        container->addChildAt(g->shadowImage, 0);
        container->addChildAt(g->glowImage, 0);
      }
      g->glowImage->setVisible(true);
      // The container stays still while its pieces move, so these images take the piece's own
      // coordinates and must be placed again after each drag step.
      g->glowImage->setX(g->x() - PuzzleDraggingItem::glowExtraSpace * b * f);
      g->glowImage->setY(g->y() - PuzzleDraggingItem::glowExtraSpace * b * f);
      g->shadowImage->setX(g->x() + PuzzleDraggingItem::SHADOW_DROP * f - PuzzleDraggingItem::shadowExtraSpace * b * f);
      g->shadowImage->setY(g->y() + PuzzleDraggingItem::SHADOW_DROP * f - PuzzleDraggingItem::shadowExtraSpace * b * f);
    }
    return;
  }
  const double b = piece.pieceProperties->bumperWidth;
  // Inside item the shadow travels with the piece, so its offset is set just once, when it changes
  // parent.
  if (piece.shadowImage->parent() != piece.item.get()) {
    piece.item->addChildAt(piece.shadowImage, 0);
    piece.shadowImage->setX(-PuzzleDraggingItem::shadowExtraSpace * b * f);
    piece.shadowImage->setY(-PuzzleDraggingItem::shadowExtraSpace * b * f);
    piece.shadowImage->setVisible(true);
  }
  if (skipGlow || !piece.glowImage) return;
  // fixDropShadows detaches the glow, so the next grab puts it back here; index 0 places it
  // beneath the shadow.
  if (piece.glowImage->parent() != piece.item.get()) {
    piece.item->addChildAt(piece.glowImage, 0);
    piece.glowImage->setX(-PuzzleDraggingItem::glowExtraSpace * b * f);
    piece.glowImage->setY(-PuzzleDraggingItem::glowExtraSpace * b * f);
    piece.glowImage->setVisible(true);
  }
}

void PuzzleAreaBaseSnaps::fixDropShadows() {
  const double f = fit();
  // Cleared for the whole field before the main loop, which calls applyContainer just where the
  // flag is still false; a flag left from an earlier pass would keep a piece out of its container.
  for (const auto& piece : dragItems) piece->containerApplyed = false;
  for (const auto& piece : dragItems) {
    if (!piece->item) continue;
    if (piece->isSnapped()) {
      const Group group = piece->getAllSnapped();
      gpu::Sprite* found = nullptr;
      // One shared member is enough for a match, so a group that grows keeps its container: with
      // {A, B} recorded and C newly linked, {A, B, C} finds the same one and replaces the record.
      // When two recorded groups have joined, the first match in map order takes all the pieces.
      for (auto& [container, recorded] : dictContainers) {
        if (doArraysCollide(recorded, group)) {
          found = container;
          recorded = group;
          break;
        }
      }
      gpu::SpritePtr container;
      if (found) {
        container = std::static_pointer_cast<gpu::Sprite>(found->shared_from_this());
      } else {
        container = std::make_shared<gpu::Sprite>();
        container->setName(CONTAINER_NAME);
        // This shared pointer keeps the raw key in dictContainers valid, so neither entry may
        // outlive the other.
        snapContainers.push_back(container);
        dictContainers[container.get()] = group;
      }
      if (container->parent() != mainHolder.get()) mainHolder->addChild(container);
      if (!piece->containerApplyed) piece->applyContainer(*container);
    }

    const double b = piece->pieceProperties->bumperWidth;
    const double at = PuzzleDraggingItem::SHADOW_DROP * f - PuzzleDraggingItem::shadowExtraSpace * b * f;
    if (piece->shadowImage) {
      if (withinFiveOfHome(*piece)) {
        piece->shadowImage->setVisible(false);
      } else {
        piece->shadowImage->setVisible(true);
        // A grouped piece's shadow lies beside it in the container, so the offset is added to the
        // piece's position; a free piece's shadow lies inside item and needs the offset alone.
        if (piece->isSnapped()) {
          gpu::Sprite* container = containerOf(*piece);
          if (container && piece->shadowImage->parent() != container) container->addChildAt(piece->shadowImage, 0);
          piece->shadowImage->setX(piece->x() + at);
          piece->shadowImage->setY(piece->y() + at);
        } else if (piece->shadowImage->parent() != piece->item.get()) {
          piece->item->addChildAt(piece->shadowImage, 0);
          piece->shadowImage->setX(at);
          piece->shadowImage->setY(at);
        }
      }
    }
    if (piece->glowImage && piece->glowImage->parent()) piece->glowImage->removeFromParent();
  }
  // Runs before the reordering, so that emptied containers take no index below.
  clearEmptyContainers();

  // A copy is sorted by present holder index and then numbered from 0: containers at 4, 1 and 6
  // end up at 1, 0 and 2, which keeps their order among themselves.
  std::vector<gpu::SpritePtr> order = snapContainers;
  std::stable_sort(order.begin(), order.end(), [this](const gpu::SpritePtr& a, const gpu::SpritePtr& b) {
    return mainHolder->childIndex(a.get()) < mainHolder->childIndex(b.get());
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->parent() == mainHolder.get()) mainHolder->setChildIndex(order[i].get(), static_cast<int>(i));
  }
}

bool PuzzleAreaBaseSnaps::doArraysCollide(const Group& a, const Group& b) {
  for (const PuzzleDraggingItem* x : a)
    if (std::find(b.begin(), b.end(), x) != b.end()) return true;
  return false;
}

void PuzzleAreaBaseSnaps::clearEmptyContainers() {
  std::vector<gpu::SpritePtr> kept;
  for (const gpu::SpritePtr& container : snapContainers) {
    if (container->numChildren() == 0) {
      container->removeFromParent(true);
      // The map entry goes while snapContainers still owns the sprite, so the key is a live
      // address when it is erased.
      dictContainers.erase(container.get());
    } else {
      kept.push_back(container);
    }
  }
  snapContainers = std::move(kept);
}

}  // namespace game

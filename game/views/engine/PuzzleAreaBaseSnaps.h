#pragma once

#include <map>
#include <memory>
#include <vector>

#include "display/Sprite.h"
#include "game/views/engine/PuzzleDraggingItem.h"

namespace game {

// The bottom of the playing field's chain: the pieces, the holder they and
// their group containers lie in, and the containers with the groups last
// recorded for them. Its operations keep groups in containers and shadows
// and glows where they belong.
class PuzzleAreaBaseSnaps : public gpu::Sprite {
 public:
  using Group = std::vector<PuzzleDraggingItem*>;

  static inline const std::string CONTAINER_NAME = "container for pieces";

  // Every piece in creation order; piece i is named "item" + i.
  std::vector<PuzzleDraggingItemPtr> dragItems;

  // Shadows and glows of a grabbed piece or group; the flag skips the glow.
  void fixShadows2(PuzzleDraggingItem& piece, bool skipGlow = false);
  // Groups into their containers, containers below the free pieces in their
  // previous order, drop shadows placed, every glow taken away.
  void fixDropShadows();
  static bool doArraysCollide(const Group& a, const Group& b);
  // Removes every container left without children.
  void clearEmptyContainers();

  const gpu::SpritePtr& holder() const { return mainHolder; }
  const std::vector<gpu::SpritePtr>& containers() const { return snapContainers; }

 protected:
  PuzzleAreaBaseSnaps();

  // Holds the free pieces and the group containers; its order is the pieces' visual order.
  gpu::SpritePtr mainHolder;
  std::vector<gpu::SpritePtr> snapContainers;
  std::map<gpu::Sprite*, Group> dictContainers;

  // A piece's holder index, -1 when it lies in a group container.
  int holderIndex(const PuzzleDraggingItem* piece) const;
  // The piece, or its group container when it lies in one, on top of the holder.
  void raiseToTop(PuzzleDraggingItem& piece);
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Scheduler.h"
#include "core/Signal.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "game/views/engine/PieceBitmaps.h"
#include "game/views/engine/PuzzleConfig.h"
#include "game/views/engine/bonuses/BasicBonus.h"
#include "media/Bitmap.h"
#include "vector/Bitmap.h"

namespace game {

class PuzzlePiece;

// One puzzle piece on the GPU tree, named "item" + its index in the cut.
// It is made from its rendered bitmaps; once the engine has packed those as
// textures, finalise() shows them. In play it turns 15
// degrees a frame towards its target angle, links to its grid neighbours,
// carries a bonus mark and answers a pixel-exact hit test.
//
// Its position is its origin: the top-left corner of its image, which keeps
// a margin of 1.38 tab widths around the body on every side.
class PuzzleDraggingItem : public gpu::Sprite {
 public:
  // Extra border of the shadow and glow bitmaps beyond the image margin, in tab widths.
  static constexpr double shadowExtraSpace = 0.1;
  static constexpr double glowExtraSpace = 0.65;
  static constexpr double IMAGE_MARGIN = 1.38;
  // The atlas holds the image at this share of its rendered size, shadow and glow at the other,
  // each cut down to its visible pixels.
  static constexpr double IMAGE_STORED_SCALE = 0.94;
  static constexpr double HALO_STORED_SCALE = 0.63;
  static constexpr double HALO_SHOWN_SCALE = 1.5873015873;
  static constexpr double SHADOW_ALPHA = 0.6;
  // Right and down on screen, design units.
  static constexpr double SHADOW_DROP = 5;
  static constexpr double TURN_STEP = 15;
  static constexpr double UPRIGHT_WINDOW = 10;
  static constexpr double ICON_SHARE = 0.6;
  static constexpr double ICON_SPIN = 10;

  // Holds the bitmaps under its name (the halos' with "shadow" and "glow"
  // after it), stands at the config's start less the margin and moves the
  // config's home by the margin. It does not add itself anywhere.
  PuzzleDraggingItem(PuzzleConfigPtr config, const PieceBitmaps& bitmaps, std::string name);
  ~PuzzleDraggingItem() override;

  // Builds the display from the registered textures and applies the start
  // angle. Throws the registry's error when they are not registered.
  void finalise();
  // Releases the display content and the links; the piece receives no
  // further turn step, spin or re-enable.
  void destroy();
  bool destroyed() const { return destroyed_; }

  void temporaryDisable(double milliseconds);

  // The target angle in degrees, unbounded; writing it starts the turn.
  double animatedRotation() const { return animatedRotation_; }
  void setAnimatedRotation(double degrees);
  // Sets the shown and target angle at once to degrees + 360, without a signal.
  void setCurrentRotation(double degrees);
  double currentRotation() const { return currentAngle_; }
  // Turns to the nearest upright angle (towards zero for negative targets).
  void anulateRotation();

  bool isSnapped() const { return snapLeft || snapRight || snapTop || snapBottom; }
  // Cuts every link at both ends.
  void breakPiece();
  // Places every linked piece around this one, each once per cleared visit mark.
  void applySnap();
  // Moves this piece and everything linked to it into the container, each once per cleared mark.
  void applyContainer(gpu::Sprite& container);
  // The linked group, this piece first, depth first through left, right, top, bottom.
  std::vector<PuzzleDraggingItem*> getAllSnapped();

  const std::shared_ptr<BasicBonus>& bonuObject() const { return bonus_; }
  // A mark of the same type keeps the bonus and icon already there.
  void setBonuObject(std::shared_ptr<BasicBonus> bonus);

  // p is relative to the piece's origin, in stage units.
  bool isPointInside(core::Point p) const;

  // The filled outline of the record's body, black, in design units from the body's corner.
  static std::shared_ptr<PuzzlePiece> outlineOf(const PuzzleConfig& config);

  // (x', y') of p turned by a degrees (clockwise on screen) about centre.
  static core::Point getRotatedRectPoint(double a, core::Point p, core::Point centre);

  // The body's centre in the piece's own coordinates.
  core::Point bodyCentre() const;
  // The margin, in stage units.
  double marginOnStage() const;

  PuzzleConfigPtr pieceProperties;
  vec::BitmapPtr bitmapReference;
  vec::BitmapPtr shadowReference;
  vec::BitmapPtr glowReference;

  // Holds the shadow and, above it, the image; the only part that turns.
  gpu::SpritePtr item;
  gpu::ImagePtr shadowImage;
  // Made by finalise and placed by the engine where it shows a grabbed piece.
  gpu::ImagePtr glowImage;

  bool rotating = false;
  bool rotateAlmostFinished = true;
  bool preventNextRotateEvent = false;
  bool enabled = true;
  bool snapApplied = false;
  bool containerApplyed = false;

  PuzzleDraggingItem* snapLeft = nullptr;
  PuzzleDraggingItem* snapRight = nullptr;
  PuzzleDraggingItem* snapTop = nullptr;
  PuzzleDraggingItem* snapBottom = nullptr;

  // Raised on every frame of a turn that shows the piece within the upright window, unless suppressed.
  core::Signal<PuzzleDraggingItem*> onRotateAlmostComplete;

 private:
  void turnStep();
  void turnItem();
  void removeIcon();
  void collectAllSnapped(std::vector<PuzzleDraggingItem*>& list);

  Placement imagePlace_, shadowPlace_, glowPlace_;
  gpu::SpritePtr imageHolder_;
  gpu::ImagePtr icon_;
  std::shared_ptr<BasicBonus> bonus_;
  double currentAngle_ = 0;
  double animatedRotation_ = 0;
  bool destroyed_ = false;
  std::vector<core::TimerId> disableTimers_;
};

using PuzzleDraggingItemPtr = std::shared_ptr<PuzzleDraggingItem>;

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/Signal.h"
#include "display/RotateGesture.h"
#include "display/Shape.h"
#include "display/Texture.h"
#include "display/Touch.h"
#include "game/views/engine/EngineEffects.h"
#include "game/views/engine/PuzzleAreaBaseSnaps.h"
#include "game/views/engine/PuzzleConfig.h"
#include "media/Bitmap.h"

namespace game {

class BasicBonus;

// The playing field of one level, as far as it is the same for every
// level: the backdrop over the picture frame, the loading of the pieces,
// the player's hand (touch, drag, tap and two-finger turns), snapping into
// groups and home, the completion test and the put-piece and magnet
// bonuses. Positions are stage coordinates: the screen adds the field at
// the stage origin, and group containers never move.
class PuzzleArea : public PuzzleAreaBaseSnaps {
 public:
  // The whole level picture at fitInRatio, restored from "levelBitmap.png".
  static inline gpu::TexturePtr levelTexture;
  static inline const std::string LEVEL_BITMAP_FILE = "levelBitmap.png";

  // Snap distance, design units.
  static constexpr double snappingClosenessConstant = 50;
  // Tap threshold, design units; the two-finger turn threshold in radians.
  static constexpr double TAP_DISTANCE = 21;
  static constexpr double GESTURE_THRESHOLD = 0.06;
  // In place: strictly within this of home, design units (the completion test allows equality).
  static constexpr double IN_PLACE = 3;
  // Bonus tests compare positions with this many stage units, unscaled.
  static constexpr double BONUS_NEAR = 3;

  ~PuzzleArea() override;

  // Cuts the picture (`pictureScale` pixels per design unit) into pieces,
  // packs their images into in-memory atlases, writes the level texture and
  // its file, and turns input on. The picture is only lent: its pixels are
  // released.
  void loadPuzzles(const media::BitmapPtr& picture, double pictureScale = 1);
  // Input off: the touch handler and the rotation recogniser go.
  virtual void destroy();

  // Touch, drag, taps.
  void touchItem(const gpu::TouchEvent& event);
  void onGestureBegan();
  void onGestureChanged(double radians);
  void onGestureEnded();

  // Snapping and completion.
  void onRotateComplete(PuzzleDraggingItem* piece);
  PuzzleDraggingItem* checkSnap(PuzzleDraggingItem* piece);
  void birstCheck(double x, double y);
  void displayAmazingEffect();
  std::vector<PuzzleDraggingItem*> generateChooseFrom();
  void makeSnapApplyable();
  void checkIfComplete();
  // Whether onLevelEnd has run since the level last started.
  bool levelEnded() const { return levelEnded_; }

  // Bonuses.
  void activateBonus(const std::shared_ptr<BasicBonus>& bonus);
  void onBonusPieceActivated(PuzzleDraggingItem* piece);
  std::vector<PuzzleDraggingItem*> getAttractablePieces(PuzzleDraggingItem* piece);
  bool isGoodPosition(const PuzzleDraggingItem& piece) const;
  void AnulateRotation(PuzzleDraggingItem& piece);
  void onBonusTweenFinish(PuzzleDraggingItem* piece);

  // The level's end: the countdown is no longer heard and completion reports nothing.
  virtual void onLevelEnd();

  // Supplied by the engine.
  virtual std::vector<PuzzleConfigPtr> makeMapping() = 0;
  virtual core::Point gerRandomPoint(const PuzzleConfig& config) = 0;
  virtual void setTimer(double minutes, double seconds) = 0;

  std::shared_ptr<gpu::Shape> backRect;

  // Drag state.
  bool dragging = false;
  PuzzleDraggingItem* dragTarget = nullptr;
  core::Point startDragPosition;
  core::Point startItemPosition;
  PuzzleDraggingItem* lastTouchedSprite = nullptr;
  bool rotating = false;

  // Frames of the break marker.
  std::vector<gpu::TexturePtr> targetEffectTextures;
  int32_t starsIncrementor = 0;
  uint32_t bonusPutPiecesTogetherRemains = 0;
  uint32_t bonusMagnetRemains = 0;

  core::Signal<> onFinished;
  core::Signal<> onFailed;

  // The effects the field shows; the gameplay effects unless a test gives others.
  std::shared_ptr<EngineEffects> effects;

 protected:
  PuzzleArea();

  // Whether the piece lies strictly within d design units of home on both axes.
  static bool withinOfHome(const PuzzleDraggingItem& piece, double designUnits);
  static bool isUpright(const PuzzleDraggingItem& piece);
  // Both offsets from home exceed BONUS_NEAR stage units.
  static bool farOffOnBothAxes(const PuzzleDraggingItem& piece);
  // Both offsets from home are below BONUS_NEAR stage units.
  static bool nearHomeOnBothAxes(const PuzzleDraggingItem& piece);
  // One turn step: 45 from a diagonal, else 90, in the given direction.
  static void turnOneStep(PuzzleDraggingItem& piece, int direction);
  static bool shiftHeld();
  // Runs fn later unless the level's pieces were cleared meanwhile.
  core::TimerId afterMs(double ms, std::function<void()> fn);
  // Moves a piece by tween, dropped with the piece.
  void tweenPieceTo(PuzzleDraggingItem& piece, core::Point to, double seconds, double delay,
                    std::function<void()> onStart, std::function<void()> onUpdate, std::function<void()> onComplete,
                    bool linear = false);
  // Whether a piece pointer still names a piece of this level.
  bool isLevelPiece(const PuzzleDraggingItem* piece) const;

  std::weak_ptr<bool> aliveToken() const { return alive_; }

  bool levelEnded_ = false;
  // Counts clearAll calls, so that late tweens and timeouts of a cleared level do nothing.
  uint64_t generation_ = 0;

 private:
  void touchBegan(core::Point p);
  void touchMoved(core::Point p);
  void touchEnded(core::Point p);
  void clearMarks();
  void usePutPiece(PuzzleDraggingItem& piece);
  void useMagnet(PuzzleDraggingItem& piece);

  std::shared_ptr<gpu::RotateGesture> rotationRecognizer_;
  gpu::DisplayObjectPtr sunRays_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game

#pragma once

#include <cmath>
#include <functional>

#include "core/Geometry.h"
#include "display/Touch.h"
#include "game/assets/AssetsManager.h"
#include "game/views/engine/GameEngine.h"

// Solves a level as a player would, by touches alone: it touches a piece at
// its body's centre (which no tab or blank reaches), taps it until it is
// upright (a linked piece, which taps do not turn, with a two-finger turn),
// then drags it home. Whatever piece the touch actually takes (the topmost
// one there) is the one it works on.
class PuzzleSolver {
 public:
  using Touch = std::function<void(gpu::TouchPhase, core::Point, int finger)>;
  using Frames = std::function<void(int)>;

  PuzzleSolver(game::GameEngine& field, Touch touch, Frames frames)
      : field_(field), touch_(std::move(touch)), frames_(std::move(frames)) {}

  // True once the field reported completion within the step limit.
  bool solve(const std::function<bool()>& finished, int maxSteps = 2000) {
    for (int step = 0; step < maxSteps && !finished(); ++step) {
      game::PuzzleDraggingItem* next = firstMisplaced();
      if (!next) {
        frames_(5);
        continue;
      }
      work(*next);
    }
    return finished();
  }

  static bool inPlace(const game::PuzzleDraggingItem& p) {
    const double d = 3 * game::AssetsManager::fitInRatio;
    return std::fabs(p.x() - p.pieceProperties->toBeRightX) < d &&
           std::fabs(p.y() - p.pieceProperties->toBeRightY) < d && std::fmod(p.animatedRotation(), 360) == 0;
  }

 private:
  game::PuzzleDraggingItem* firstMisplaced() {
    // Prefer pieces that are free to move now.
    for (const auto& piece : field_.dragItems)
      if (!inPlace(*piece) && piece->enabled && !piece->rotating) return piece.get();
    return nullptr;
  }

  static core::Point centreOf(const game::PuzzleDraggingItem& p) {
    const core::Point c = p.bodyCentre();
    return {p.x() + c.x, p.y() + c.y};
  }

  void work(game::PuzzleDraggingItem& aimed) {
    const core::Point at = centreOf(aimed);
    touch_(gpu::TouchPhase::Began, at, 0);
    game::PuzzleDraggingItem* taken = field_.dragTarget;
    if (!taken) {
      touch_(gpu::TouchPhase::Ended, at, 0);
      frames_(2);
      return;
    }
    if (std::fmod(taken->animatedRotation(), 360) != 0) {
      if (taken->isSnapped()) {
        twoFingerTurn(at);
      } else {
        touch_(gpu::TouchPhase::Ended, at, 0);  // a tap turns it one step
      }
      frames_(8);
      return;
    }
    const double f = game::AssetsManager::fitInRatio;
    core::Point to{at.x + taken->pieceProperties->toBeRightX - taken->x(),
                   at.y + taken->pieceProperties->toBeRightY - taken->y()};
    // A release this close to where the touch began would be a tap: go the long way round.
    if (std::fabs(to.x - at.x) < 30 * f && std::fabs(to.y - at.y) < 30 * f) {
      const double side = at.x < game::AssetsManager::stage().width / 2 ? 1 : -1;
      const core::Point away{at.x + side * 200 * f, at.y};
      moveTo(at, away);
      touch_(gpu::TouchPhase::Ended, away, 0);
      frames_(2);
      return;
    }
    moveTo(at, to);
    touch_(gpu::TouchPhase::Ended, to, 0);
    frames_(2);
  }

  // A second finger beside the first, turned clockwise about it: one step for the piece touched last.
  void twoFingerTurn(core::Point first) {
    const double f = game::AssetsManager::fitInRatio;
    const core::Point second{first.x + 60 * f, first.y};
    touch_(gpu::TouchPhase::Began, second, 1);
    touch_(gpu::TouchPhase::Moved, {first.x + 60 * f * std::cos(0.3), first.y + 60 * f * std::sin(0.3)}, 1);
    touch_(gpu::TouchPhase::Ended, second, 1);
    touch_(gpu::TouchPhase::Ended, first, 0);
  }

  void moveTo(core::Point from, core::Point to) {
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i)
      touch_(gpu::TouchPhase::Moved, {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps}, 0);
  }

  game::GameEngine& field_;
  Touch touch_;
  Frames frames_;
};

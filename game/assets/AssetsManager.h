#pragma once

#include <limits>

#include "core/Geometry.h"

namespace vec {
class Stage;
}

namespace game {

// The screen scales every screen lays out with. The texture registry and
// the asset builder join this class with the asset pipeline.
class AssetsManager {
 public:
  // The design screen all positions and sizes are authored for.
  static constexpr double DESIGN_WIDTH = 2048;
  static constexpr double DESIGN_HEIGHT = 1536;

  // The logical stage (0, 0, width, height), set once by the entry.
  static void setStageDimations(double width, double height);
  static const core::Rect& stage() { return stage_; }

  // fitInRatio for the current stage: the larger scale at which the whole
  // design screen still fits.
  static double fitInRatioForStage();

  // The classic display's stage, set once by the entry.
  static inline vec::Stage* realStage = nullptr;

  // Unset (not a number) until the main-menu set is generated; then fixed for the run.
  static inline double fitInRatio = std::numeric_limits<double>::quiet_NaN();
  static inline double mainMenuRatio = std::numeric_limits<double>::quiet_NaN();

 private:
  static inline core::Rect stage_{};
};

}  // namespace game

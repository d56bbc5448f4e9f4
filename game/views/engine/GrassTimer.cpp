/*
 * Builds a row of blade images once, in the constructor, from a table of textures and gaps that is
 * either passed in or measured from a clip. Later percentage changes touch only the opacity of
 * those children, so the child order must stay the left-to-right order.
 */
#include "game/views/engine/GrassTimer.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "display/Image.h"
#include "game/ClassicArt.h"
#include "game/assets/AssetsManager.h"
#include "vector/Sprite.h"

namespace game {

namespace {
constexpr double kLastGapDesignUnits = 3;
}

GrassTimer::GrassTimer(double width) : GrassTimer(width, playViewBlades()) {}

GrassTimer::GrassTimer(double width, std::vector<Blade> table) : blades(std::move(table)), barWidth(width) {
  MakeGrass();
}

std::vector<double> GrassTimer::gapsOf(const vec::Sprite& clip) {
  if (clip.numChildren() < BLADE_COUNT)
    throw std::runtime_error("grassSymbol has " + std::to_string(clip.numChildren()) + " children, " +
                             std::to_string(BLADE_COUNT) + " needed");
  std::vector<double> gaps;
  for (int i = 0; i + 1 < BLADE_COUNT; ++i) {
    const vec::DisplayObject& blade = *clip.getChildAt(i);
    const vec::DisplayObject& next = *clip.getChildAt(i + 1);
    // The free space between neighbours: a blade at 10 that is 8 wide, with the next at 20, leaves
    // 2 design units before scaling. Overlapping blades give a negative gap.
    gaps.push_back((next.x() - blade.width() - blade.x()) * AssetsManager::fitInRatio);
  }
  gaps.push_back(kLastGapDesignUnits * AssetsManager::fitInRatio);
  return gaps;
}

std::vector<GrassTimer::Blade> GrassTimer::playViewBlades() {
  // The clip is made only to measure its spacing; it is never shown.
  const std::vector<double> gaps = gapsOf(*ClassicArt::create("grassSymbol"));
  std::vector<Blade> table;
  for (int i = 0; i < BLADE_COUNT; ++i) {
    std::string name = "grassPart";
    name += std::to_string(i + 1);
    table.push_back({AssetsManager::getInstance().getTexture(name), gaps[static_cast<std::size_t>(i)]});
  }
  return table;
}

void GrassTimer::MakeGrass() {
  // An empty table must stop here, since the loop reads an entry at once.
  if (blades.empty()) return;
  double right = 0;
  std::size_t entry = 0;
  std::shared_ptr<gpu::Image> previous;
  double previousGap = 0;
  // Starts below any position so the first full pass always counts as headway; negative gaps could
  // otherwise keep the loop running forever.
  double cycleStartX = -std::numeric_limits<double>::infinity();
  while (right < barWidth) {
    if (entry == blades.size()) {
      entry = 0;
      // A pass over the whole table that makes no headway never reaches the width.
      if (!(previous->x() > cycleStartX)) break;
      cycleStartX = previous->x();
    }
    auto blade = std::make_shared<gpu::Image>(blades[entry].texture);
    // The ceiling is taken before the design unit is added.
    const double x =
        previous ? std::ceil(previous->x() + previous->width() + previousGap) + AssetsManager::fitInRatio : 0;
    blade->setX(x);
    addChild(blade);
    right = x + blade->width();
    previous = blade;
    previousGap = blades[entry].gap;
    ++entry;
  }
  // The last blade is the first one that reached the width.
  if (previous) removeChild(previous.get(), true);
}

void GrassTimer::setPercent(double p) { ProgressGrass(p); }

void GrassTimer::ProgressGrass(double p) {
  // With 28 blades, 50.9 becomes 50, then n = 14, so blades 0 to 14 are lit, 15 in all. At 0 the
  // first blade is still lit.
  const double n = std::trunc(std::trunc(p) / 100 * numChildren());
  for (int i = 0; i < numChildren(); ++i) childAt(i)->setAlpha(i <= n ? LIT_ALPHA : FADED_ALPHA);
}

}  // namespace game

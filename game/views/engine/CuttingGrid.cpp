/*
 * Turns a size index and a stage size into one PuzzleConfig per cell of the picture. makeMapping
 * takes the pitch from sizeClass and the cell counts from axis, then walks the cells row by row,
 * because each piece copies its top and left edges from neighbours that must already exist. Home
 * positions are counted from frameCorner, and unsolved pieces get a start from gerRandomPoint and
 * randomQuarterTurns. Nothing is kept between calls except the state of the random source, so
 * adding or reordering draws changes the layout a given seed produces.
 */
#include "game/views/engine/CuttingGrid.h"

#include <algorithm>
#include <cmath>

#include "game/utils/UtilFunctions.h"
#include "game/views/engine/PuzzlePiece.h"

namespace game {

namespace {

constexpr double kBottomClearance = 65;
constexpr int kJitterEntries = PuzzlePiece::jitterEntries;

std::vector<int> jitterList() {
  std::vector<int> list(kJitterEntries);
  for (int& value : list) value = PuzzlePiece::getRandomPercantage();
  return list;
}

// The tab's tip reaches 1.3 tab widths past the body plus its jitter of up
// to a sixth of a tab width, while the piece image keeps a margin of only
// 1.38: a tip jittered further out would be cut flat and leave a hole in the
// finished picture. The tip's jitter across the edge is held to what fits.
constexpr int kTipJitterLimit = 40;
constexpr std::size_t kHorizontalTipAcross = 5;
constexpr std::size_t kVerticalTipAcross = 4;

// Right and bottom lists only: the piece below or to the right copies them as they are here.
void keepTipInsideMargin(std::vector<int>& list, EdgeKind kind, std::size_t tip) {
  // A blank is the other side of the neighbour's tab, so its limit has the opposite sign: 55 on a
  // tab becomes 40, and -55 on a blank becomes -40. Straight edges are left alone.
  if (kind == EdgeKind::Tab) list[tip] = std::min(list[tip], kTipJitterLimit);
  if (kind == EdgeKind::Blank) list[tip] = std::max(list[tip], -kTipJitterLimit);
}

// Meant for inner edges only: None would come back as Tab.
EdgeKind opposite(EdgeKind kind) { return kind == EdgeKind::Tab ? EdgeKind::Blank : EdgeKind::Tab; }

}  // namespace

std::optional<CuttingGrid::SizeClass> CuttingGrid::sizeClass(double sizeIndex) {
  static constexpr SizeClass classes[] = {
      {550, 650, 55, 6}, {410, 410, 45, 6}, {350, 350, 35, 6}, {300, 300, 35, 6}, {280, 280, 35, 6}};
  const double index = std::trunc(sizeIndex);
  // Fractions are cut off, so 4.9 selects class 4. The negated test also turns away NaN, which
  // fails both comparisons, before the cast to int.
  if (!(index >= 0 && index <= 4)) return std::nullopt;
  return classes[static_cast<int>(index)];
}

CuttingGrid::Axis CuttingGrid::axis(double length, double pitch) {
  Axis result;
  result.count = static_cast<int>(std::floor(length / pitch));
  const double leftover = std::fmod(length, pitch);
  // The cells together cover the full length. For 1761 at pitch 300, the leftover 261 exceeds 225
  // and becomes a sixth column of 261; at pitch 550, the leftover 111 is too small and widens the
  // third column to 661.
  if (leftover > pitch * LEFTOVER_SHARE) {
    ++result.count;
    result.last = leftover;
  } else {
    result.last = pitch + leftover;
  }
  return result;
}

core::Point CuttingGrid::frameCorner(const core::Rect& stage, double fit) {
  // Centred across the stage, and centred down it once the HUD band is taken off. A stage of 2048
  // by 1536 at fit 1 gives (143.5, 42.5).
  return {(stage.width - PICTURE_WIDTH * fit) / 2, (stage.height - PICTURE_HEIGHT * fit - HUD_BAND * fit) / 2};
}

double CuttingGrid::randomQuarterTurns() {
  const double n = std::floor(UtilFunctions::random() * 10 + 0.5);
  // The rounded draw runs from 0 to 10 and the remainder folds 9 to 0 and 10 to 1. A draw of 0.3
  // gives 135 degrees, 0.97 gives 45, and a rounded 8 gives a full 360.
  return 45 * std::fmod(n, 9);
}

std::vector<PuzzleConfigPtr> CuttingGrid::makeMapping(double sizeIndex, const core::Rect& stage, double fit,
                                                      bool solved) {
  std::vector<PuzzleConfigPtr> configs;
  const std::optional<SizeClass> size = sizeClass(sizeIndex);
  if (!size) return configs;
  const double p = size->pitchAcross;
  const double q = size->pitchDown;
  const Axis across = axis(PICTURE_WIDTH, p);
  const Axis down = axis(PICTURE_HEIGHT, q);
  const core::Point corner = frameCorner(stage, fit);

  for (int r = 0; r < down.count; ++r) {
    for (int c = 0; c < across.count; ++c) {
      const std::vector<int> a = jitterList();
      const std::vector<int> b = jitterList();
      auto config = std::make_shared<PuzzleConfig>();
      config->regularWidth = p;
      config->regularHeight = q;
      config->instanceWidth = c == across.count - 1 ? across.last : p;
      config->instanceHeight = r == down.count - 1 ? down.last : q;
      config->bumperAngles = size->bumperAngles;
      config->radius = size->radius;
      config->xPos = c;
      config->yPos = r;
      config->bumperWidth = 25 * p / 100;

      // With three columns, the cell at row 1, column 2 has index 5 and finds index 2 above it.
      // The current record is pushed only at the end of the step, so back() is still the left
      // neighbour.
      const PuzzleConfig* above = r > 0 ? configs[static_cast<std::size_t>((r - 1) * across.count + c)].get() : nullptr;
      const PuzzleConfig* left = c > 0 ? configs.back().get() : nullptr;

      config->bumpers = {a, a, b, a};
      // Both sides of a cut must use the same jitter list, or the two outlines would not meet.
      if (above) config->bumpers[0] = above->bumpers[2];
      if (left) config->bumpers[3] = left->bumpers[1];

      const bool bottomTab = PuzzlePiece::getRandomBool();
      const bool leftTab = PuzzlePiece::getRandomBool();
      EdgeKinds kinds = {EdgeKind::Tab, EdgeKind::Tab, edgeKindOf(bottomTab), edgeKindOf(leftTab)};
      if (above) kinds[0] = opposite((*above->bumpersPolarity)[2]);
      if (left) kinds[3] = opposite((*left->bumpersPolarity)[1]);
      // The border comes last so that it overrides whatever was drawn or copied. Every inner right
      // edge stays a tab, which makes every inner left edge a blank; only the horizontal cuts
      // vary.
      if (r == 0) kinds[0] = EdgeKind::None;
      if (r == down.count - 1) kinds[2] = EdgeKind::None;
      if (c == 0) kinds[3] = EdgeKind::None;
      if (c == across.count - 1) kinds[1] = EdgeKind::None;
      config->bumpersPolarity = std::make_shared<EdgeKinds>(kinds);
      keepTipInsideMargin(config->bumpers[1], kinds[1], kVerticalTipAcross);
      keepTipInsideMargin(config->bumpers[2], kinds[2], kHorizontalTipAcross);

      // The regular pitch is used even for the last cell, since only that cell differs in size and
      // nothing follows it.
      config->toBeRightX = corner.x + c * p * fit;
      config->toBeRightY = corner.y + r * q * fit;
      if (solved) {
        config->x = config->toBeRightX;
        config->y = config->toBeRightY;
        config->rotation = 0;
      } else {
        const core::Point start = gerRandomPoint(*config, stage, fit);
        config->x = start.x;
        config->y = start.y;
        config->rotation = randomQuarterTurns();
      }
      configs.push_back(std::move(config));
    }
  }
  return configs;
}

core::Point CuttingGrid::gerRandomPoint(const PuzzleConfig& config, const core::Rect& stage, double fit) {
  const double w = config.instanceWidth * fit;
  const double h = config.instanceHeight * fit;
  const double strip = frameCorner(stage, fit).x;
  // At fit 1 on a stage 2048 wide the strip is 143.5, so a body 550 wide does not fit and starts
  // at x 0 or 1498.
  const bool tooWide = strip - w < 0;
  const double y = UtilFunctions::randomFromInterval(0, stage.height - h - kBottomClearance * fit);
  const bool leftSide = UtilFunctions::randomFromInterval(1, 2) == 1;
  double x;
  if (leftSide) {
    x = tooWide ? 0 : UtilFunctions::randomFromInterval(0, strip - w);
  } else {
    x = tooWide ? stage.width - w : UtilFunctions::randomFromInterval(stage.width - strip, stage.width - w);
  }
  return {x, y};
}

}  // namespace game

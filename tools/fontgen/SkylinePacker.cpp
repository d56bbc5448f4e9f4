#include "SkylinePacker.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

namespace fontgen {

namespace {

struct Segment {
  int x;
  int y;  // first free row above this stretch
  int width;
};

// Puts one box at the spot that keeps its top lowest, leftmost on ties.
std::optional<Placement> place(std::vector<Segment>& skyline, Size box, int pageWidth) {
  int bestTop = INT_MAX;
  size_t bestIndex = 0;
  int bestY = 0;
  for (size_t i = 0; i < skyline.size(); ++i) {
    if (skyline[i].x + box.width > pageWidth) break;
    int y = 0;
    for (size_t j = i; j < skyline.size() && skyline[j].x < skyline[i].x + box.width; ++j)
      y = std::max(y, skyline[j].y);
    if (y + box.height < bestTop) {
      bestTop = y + box.height;
      bestIndex = i;
      bestY = y;
    }
  }
  if (bestTop == INT_MAX) return std::nullopt;

  const int x = skyline[bestIndex].x;
  const int right = x + box.width;
  std::vector<Segment> next(skyline.begin(), skyline.begin() + static_cast<long>(bestIndex));
  next.push_back({x, bestTop, box.width});
  for (size_t j = bestIndex; j < skyline.size(); ++j) {
    const Segment& s = skyline[j];
    if (s.x + s.width <= right) continue;
    if (s.x < right) next.push_back({right, s.y, s.x + s.width - right});
    else next.push_back(s);
  }
  skyline.clear();
  for (const Segment& s : next) {
    if (!skyline.empty() && skyline.back().y == s.y) skyline.back().width += s.width;
    else skyline.push_back(s);
  }
  return Placement{x, bestY};
}

// Height used at this page width, or nothing when a box is wider.
std::optional<int> packAtWidth(const std::vector<Size>& boxes, const std::vector<size_t>& order, int gap, int width,
                               std::vector<Placement>& places) {
  // Each box carries the gap on its right and bottom; the page edge carries
  // it on the left and top.
  std::vector<Segment> skyline{{gap, gap, width - gap}};
  int used = gap;
  for (const size_t i : order) {
    const Size padded{boxes[i].width + gap, boxes[i].height + gap};
    const std::optional<Placement> at = place(skyline, padded, width);
    if (!at) return std::nullopt;
    places[i] = *at;
    used = std::max(used, at->y + padded.height);
  }
  return used;
}

}  // namespace

std::optional<PackedPage> packSkyline(const std::vector<Size>& boxes, int gap, int maxSide) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::pair{boxes[a].height, boxes[a].width} > std::pair{boxes[b].height, boxes[b].width};
  });

  // Least area first; between equal areas the squarer page.
  const auto cost = [](Size s) { return std::pair{static_cast<long>(s.width) * s.height, std::max(s.width, s.height)}; };
  std::optional<PackedPage> best;
  for (int width = 64; width <= maxSide; width *= 2) {
    std::vector<Placement> places(boxes.size());
    const std::optional<int> used = packAtWidth(boxes, order, gap, width, places);
    if (!used) continue;
    int height = 1;
    while (height < *used) height *= 2;
    if (height > maxSide) continue;
    if (!best || cost({width, height}) < cost(best->page)) best = PackedPage{{width, height}, std::move(places)};
  }
  return best;
}

}  // namespace fontgen

/*
 * Measures the vector code on synthetic and packaged art. Two helpers build the synthetic input: a
 * page of gradient blobs, and a piece outline that drawFiltered draws with one filter set. Their
 * target bitmap is allocated once and cleared inside each timed round, so the clearing counts
 * towards the result. The last two benchmarks separate the cost of loading a symbol from that of
 * creating one already loaded.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "media/Bitmap.h"
#include "platform/AppStorage.h"
#include "vector/Draw.h"
#include "vector/Library.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

// A page like an atlas page of the art: 100 items, each a curved blob with a
// gradient fill and an outline, on 2048 x 2048 pixels.
std::shared_ptr<vec::Sprite> page() {
  auto holder = std::make_shared<vec::Sprite>();
  for (int i = 0; i < 100; ++i) {
    // A ten by ten grid with a step of 2048 / 10 pixels. Item 37 falls in column 7 and row 3, so
    // its centre is (1535.6, 716.4).
    const double cx = 102 + (i % 10) * 204.8, cy = 102 + (i / 10) * 204.8, r = 90;
    auto g = std::make_shared<vec::Gradient>();
    g->kind = i % 2 ? vec::Gradient::Kind::Radial : vec::Gradient::Kind::Linear;
    g->boundingBoxUnits = true;
    // With bounding-box units, these points run the linear gradient from the top of the blob to
    // its bottom, whatever its size.
    g->x1 = 0, g->y1 = 0, g->x2 = 0, g->y2 = 1;
    g->stops = {{0, 0x8CC63F, 1}, {0.6, 0x5DA130, 1}, {1, 0x3B2A14, 0.9}};
    vec::VectorShape s;
    const int lobes = 5 + i % 4;
    // The loop includes k == lobes to bring the outline back to its start. Step 0 only moves
    // there, and each later step adds one curve.
    for (int k = 0; k <= lobes; ++k) {
      // The control point's angle m lies halfway between the previous point and this one. With 5
      // lobes, points are 72 degrees apart and m is 36 degrees back. At 1.35 times the radius, the
      // control point pulls the curve outwards.
      const double a = 2 * std::numbers::pi * k / lobes, m = a - std::numbers::pi / lobes;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (k == 0) s.moveTo(x, y);
      else s.quadTo(cx + 1.35 * r * std::cos(m), cy + 1.35 * r * std::sin(m), x, y);
    }
    s.close();
    s.fill = vec::Paint::of(g);
    s.stroke = vec::Paint::solid(0x3B2A14);
    s.strokeStyle.width = 5;
    s.strokeStyle.join = vec::StrokeStyle::Join::Round;
    auto shape = std::make_shared<vec::Shape>();
    shape->graphics().addShape(std::make_shared<const vec::VectorShape>(std::move(s)));
    holder->addChild(shape);
  }
  return holder;
}

void BM_RasterisePage(benchmark::State& state) {
  const auto art = page();
  media::Bitmap target(2048, 2048, true, 0);
  for (auto _ : state) {
    // Clears the last round's pixels, so that each round blends onto a transparent page and does
    // equal work.
    std::memset(target.data(), 0, static_cast<std::size_t>(target.strideBytes()) * target.height());
    vec::draw(target, *art);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_RasterisePage)->Unit(benchmark::kMillisecond);

// A jigsaw piece outline of about 700 x 700 pixels: four edges, each with a
// round knob made of quadratic curves, as the cutter draws them.
std::shared_ptr<vec::Shape> pieceOutline(uint32_t rgb) {
  auto s = std::make_shared<vec::Shape>();
  auto& gr = s->graphics();
  gr.beginFill(rgb);
  const double x0 = 60, y0 = 60, size = 580;
  // Draws one side from (ax, ay) along (dx, dy), with its knob towards (nx, ny). It expects the
  // pen to be at the start already and leaves it at the end, so consecutive calls join up.
  const auto edge = [&](double ax, double ay, double dx, double dy, double nx, double ny) {
    // Maps a fraction t of the side and an outward distance to a point. On the top side, at(0.40,
    // k) is x = 60 + 0.40 * 580 = 292 and y = 60 - 0.1 * 127.6 = 47.24, because the direction
    // passed in has length 0.1.
    const auto at = [&](double t, double out) { return std::pair{ax + dx * t + nx * out, ay + dy * t + ny * out}; };
    const double k = size * 0.22;
    auto p = at(0.38, 0);
    gr.lineTo(p.first, p.second);
    auto c = at(0.30, k * 0.6), e = at(0.40, k);
    gr.curveTo(c.first, c.second, e.first, e.second);
    c = at(0.50, k * 1.5), e = at(0.60, k);
    gr.curveTo(c.first, c.second, e.first, e.second);
    c = at(0.70, k * 0.6), e = at(0.62, 0);
    gr.curveTo(c.first, c.second, e.first, e.second);
    p = at(1, 0);
    gr.lineTo(p.first, p.second);
  };
  gr.moveTo(x0, y0);
  // The sides go top, right, bottom, left. Each starts where the one before ended, and the last
  // returns to (60, 60), so the filled outline closes.
  edge(x0, y0, size, 0, 0, -0.1);
  edge(x0 + size, y0, 0, size, 0.1, 0);
  edge(x0 + size, y0 + size, -size, 0, 0, 0.1);
  edge(x0, y0 + size, 0, -size, -0.1, 0);
  gr.endFill();
  return s;
}

void drawFiltered(benchmark::State& state, vec::Filter filter) {
  auto holder = std::make_shared<vec::Sprite>();
  auto outline = pieceOutline(0x000000);
  // The filter is set on the outline and not on the holder, so it is applied to a child while the
  // holder is drawn.
  outline->setFilters({filter});
  holder->addChild(outline);
  media::Bitmap target(700, 700, true, 0);
  for (auto _ : state) {
    std::memset(target.data(), 0, static_cast<std::size_t>(target.strideBytes()) * target.height());
    vec::draw(target, *holder);
    benchmark::DoNotOptimize(target.data());
  }
}

// The piece's shadow: blur w/45 on both axes at quality 3.
void BM_PieceShadowBlur(benchmark::State& state) { drawFiltered(state, vec::BlurFilter{700 / 45.0, 700 / 45.0, 3}); }
BENCHMARK(BM_PieceShadowBlur)->Unit(benchmark::kMillisecond);

// The piece's glow: blur 40, strength 2, quality 2, knockout.
void BM_PieceKnockoutGlow(benchmark::State& state) {
  drawFiltered(state, vec::GlowFilter{0x0099CC, 1, 40, 40, 2, 2, false, true});
}
BENCHMARK(BM_PieceKnockoutGlow)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A copy of the biggest packaged symbol, parsed once beforehand.
void BM_InstantiateArtSymbol(benchmark::State& state) {
  vec::Library library(plat::AppStorage::defaultAssetsDirectory() / "art");
  const std::string symbol = "AssetsHolder";
  // Loading before the loop keeps parsing out of the timing. If it fails, the error is reported
  // and the loop never starts.
  if (!library.load(symbol)) {
    state.SkipWithError(library.error().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(library.create(symbol));
}
BENCHMARK(BM_InstantiateArtSymbol)->Unit(benchmark::kMicrosecond);

void BM_ParseArtSymbol(benchmark::State& state) {
  for (auto _ : state) {
    // A new library each round means no symbol is loaded yet when load is called. Its construction
    // and destruction are timed too.
    vec::Library library(plat::AppStorage::defaultAssetsDirectory() / "art");
    benchmark::DoNotOptimize(library.load("AssetsHolder"));
  }
}
BENCHMARK(BM_ParseArtSymbol)->Unit(benchmark::kMillisecond);

}  // namespace

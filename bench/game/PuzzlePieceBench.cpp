#include <benchmark/benchmark.h>

#include <memory>

#include "game/views/engine/PuzzlePiece.h"
#include "media/Bitmap.h"
#include "vector/Draw.h"

namespace {

// A middle piece of the 350 pitch with four tabs or blanks, as a level cuts up to 24 of them.
std::shared_ptr<game::PuzzlePiece> makePiece() {
  auto piece = std::make_shared<game::PuzzlePiece>();
  piece->setPuzzleWidth(350);
  piece->setPuzzleHeight(350);
  piece->setRadius(6);
  piece->setBumperWidth(87.5);
  piece->setBumperAngles(35);
  return piece;
}

// Placing the points, rounding them into arcs and filling the outline once.
void BM_PuzzlePieceDrawSolid(benchmark::State& state) {
  auto piece = makePiece();
  for (auto _ : state) {
    piece->graphics().clear();
    piece->drawSolid();
    benchmark::DoNotOptimize(piece->bounds());
  }
}
BENCHMARK(BM_PuzzlePieceDrawSolid);

// Rasterising the filled outline at design size with its image margin, as the piece image is drawn.
void BM_PuzzlePieceRasterise(benchmark::State& state) {
  auto piece = makePiece();
  piece->drawSolid();
  const core::Matrix margin = core::Matrix::translation(120.75, 120.75);
  for (auto _ : state) {
    media::Bitmap bitmap(591.5, 591.5, true, 0x00FFFFFF);
    vec::draw(bitmap, *piece, &margin);
    benchmark::DoNotOptimize(bitmap.getPixel32(295, 295));
  }
}
BENCHMARK(BM_PuzzlePieceRasterise);

}  // namespace

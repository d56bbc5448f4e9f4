// Measures of how well a level picture cuts into a jigsaw: the grid each level is cut
// into, how flat a piece is, and how alike two pieces or two pictures are.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/LevelTable.h"
#include "media/Jpeg.h"

namespace level_pictures {

inline constexpr int kPictureWidth = 1761;
inline constexpr int kPictureHeight = 1321;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, 3 bytes a pixel

  const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
  std::uint8_t* at(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
  int luma(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return (77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8;
  }
  int colourStep(int x, int y, int x2, int y2) const {
    const std::uint8_t* a = at(x, y);
    const std::uint8_t* b = at(x2, y2);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  }
};

// Decoded through the media layer, as the game decodes its pictures.
inline std::optional<Picture> decodeJpeg(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;
  const media::ImageResult decoded = media::decodeJpeg(bytes);
  if (!decoded) return std::nullopt;
  const media::Bitmap& bitmap = *decoded.bitmap;
  Picture picture;
  picture.width = bitmap.width();
  picture.height = bitmap.height();
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    const uint32_t* row = bitmap.row(y);
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* p = picture.at(x, y);
      p[0] = static_cast<std::uint8_t>(row[x] >> 16);
      p[1] = static_cast<std::uint8_t>(row[x] >> 8);
      p[2] = static_cast<std::uint8_t>(row[x]);
    }
  }
  return picture;
}

struct Cell {
  int x0, y0, x1, y1;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// The size class of each level's grid, from the game's own level table.
inline int sizeIndexOfLevel(int level) {
  static const auto levels = game::makeLevelTable();
  return static_cast<int>(levels.at(static_cast<std::size_t>(level - 1))->sizeIndex);
}

// Splits a length by a pitch; a leftover over three quarters of the pitch makes its own
// narrow span, a smaller one widens the last span.
inline std::vector<std::pair<int, int>> spans(int total, int pitch) {
  const int count = total / pitch;
  const int left = total % pitch;
  std::vector<int> sizes(static_cast<std::size_t>(count), pitch);
  if (left * 10 > pitch * 7.5) {
    sizes.push_back(left);
  } else {
    sizes.back() += left;
  }
  std::vector<std::pair<int, int>> out;
  int at = 0;
  for (int size : sizes) {
    out.emplace_back(at, at + size);
    at += size;
  }
  return out;
}

inline std::vector<Cell> gridCells(int sizeIndex) {
  static constexpr std::array<std::pair<int, int>, 5> kPitch{{{550, 650}, {410, 410}, {350, 350}, {300, 300},
                                                              {280, 280}}};
  const auto [across, down] = kPitch.at(static_cast<std::size_t>(sizeIndex));
  std::vector<Cell> cells;
  for (auto [y0, y1] : spans(kPictureHeight, down)) {
    for (auto [x0, x1] : spans(kPictureWidth, across)) cells.push_back({x0, y0, x1, y1});
  }
  return cells;
}

// A pixel is on an edge when its colour differs from the pixel two steps right or down by
// at least this much (sum over the three channels): every outline and colour boundary of
// the art, never a soft gradient or JPEG noise.
inline constexpr int kEdgeStep = 60;
// Side of the square blocks a cell is divided into to find empty regions.
inline constexpr int kBlock = 56;

struct Flatness {
  double edgeShare = 0;         // share of the cell's pixels that lie on an edge
  double featurelessShare = 0;  // share of the cell's blocks with no edge and hardly any colour change
};

inline Flatness flatness(const Picture& p, const Cell& c) {
  long edges = 0;
  long samples = 0;
  int blocks = 0;
  int featureless = 0;
  for (int by = c.y0; by < c.y1; by += kBlock) {
    for (int bx = c.x0; bx < c.x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, c.x1 - 2);
      const int ey = std::min(by + kBlock, c.y1 - 2);
      if (ex - bx < kBlock / 2 || ey - by < kBlock / 2) continue;
      long blockEdges = 0;
      double sum = 0;
      double sumSq = 0;
      long n = 0;
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          const int l = p.luma(x, y);
          if (p.colourStep(x, y, x + 2, y) >= kEdgeStep || p.colourStep(x, y, x, y + 2) >= kEdgeStep) {
            ++blockEdges;
          }
          sum += l;
          sumSq += static_cast<double>(l) * l;
          ++n;
        }
      }
      const double mean = sum / n;
      const double deviation = std::sqrt(std::max(0.0, sumSq / n - mean * mean));
      ++blocks;
      if (blockEdges == 0 && deviation < 6.0) ++featureless;
      edges += blockEdges;
      samples += n;
    }
  }
  return {static_cast<double>(edges) / static_cast<double>(samples),
          static_cast<double>(featureless) / static_cast<double>(blocks)};
}

// A coarse look at a region: the mean colour of each of n x n blocks.
template <int N>
using Signature = std::array<float, N * N * 3>;

template <int N>
Signature<N> signature(const Picture& p, const Cell& c) {
  Signature<N> s{};
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i < N; ++i) {
      const int x0 = c.x0 + c.width() * i / N;
      const int x1 = c.x0 + c.width() * (i + 1) / N;
      const int y0 = c.y0 + c.height() * j / N;
      const int y1 = c.y0 + c.height() * (j + 1) / N;
      std::array<double, 3> sum{};
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const std::uint8_t* px = p.at(x, y);
          for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(k)] += px[k];
        }
      }
      const double n = static_cast<double>(x1 - x0) * (y1 - y0);
      for (int k = 0; k < 3; ++k) {
        s[static_cast<std::size_t>((j * N + i) * 3 + k)] = static_cast<float>(sum[static_cast<std::size_t>(k)] / n);
      }
    }
  }
  return s;
}

// Mean absolute colour difference per channel, 0 to 255.
template <std::size_t M>
double distance(const std::array<float, M>& a, const std::array<float, M>& b) {
  double d = 0;
  for (std::size_t i = 0; i < M; ++i) d += std::fabs(a[i] - b[i]);
  return d / static_cast<double>(M);
}

// How many of the pieces have a look-alike among the others at this block scale: a piece
// whose N x N block means lie within the threshold of another piece's.
template <int N>
int piecesWithALookAlike(const Picture& p, const std::vector<Cell>& cells, double threshold) {
  std::vector<Signature<N>> signatures;
  for (const Cell& c : cells) signatures.push_back(signature<N>(p, c));
  std::vector<bool> alike(signatures.size(), false);
  for (std::size_t i = 0; i < signatures.size(); ++i) {
    for (std::size_t j = i + 1; j < signatures.size(); ++j) {
      if (distance(signatures[i], signatures[j]) < threshold) alike[i] = alike[j] = true;
    }
  }
  return static_cast<int>(std::count(alike.begin(), alike.end(), true));
}

}  // namespace level_pictures

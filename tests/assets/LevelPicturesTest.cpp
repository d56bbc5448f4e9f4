// Every level picture must exist at full size and make a good jigsaw for its own grid:
// no flat piece, no two pieces alike, and no two pictures alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "LevelPicturesMeasures.h"
#include "TempDir.h"

namespace lp = level_pictures;

namespace {

constexpr int kLevels = 50;
constexpr std::uintmax_t kMaxBytes = 700 * 1024;

// A piece is flat when under 1.5 % of its pixels lie on an edge, or when more than 80 % of
// its blocks are empty. Drawn pieces of these pictures sit near 2 % and below 75 %; a
// piece cut from a plain sky with a small cloud sits under 1.4 % or over 80 %.
constexpr double kMinEdgeShare = 0.015;
constexpr double kMaxFeaturelessShare = 0.80;
// Two pieces are alike below this mean colour difference of their 8 x 8 block means.
constexpr double kMinPieceDistance = 6.0;
// Seen from further off, two pieces are alike below this difference of their 4 x 4 block
// means: what a player sees when sorting the pieces of a plain sky or snowfield, which all
// come out the same blue or white. Pictures with large plain areas have a dozen such pieces;
// pieces that each carry something of their own sit above 8.
constexpr double kMinCoarsePieceDistance = 8.0;
// Two pictures are alike below this mean colour difference of their 16 x 16 block means.
constexpr double kMinPictureDistance = 12.0;
// ... or when their overall layout matches: the same camera, horizon, colours of sky and
// ground. Near copies of one scene sit under 10.5 at 4 x 4 or under 15 at 8 x 8; scenes that
// differ in composition, season or time of day sit above.
constexpr double kMinLayoutDistance4 = 10.5;
constexpr double kMinLayoutDistance8 = 15.0;

std::string picturePath(int level) {
  return std::string(MOSSBANK_SOURCE_ASSETS) + "/images/" + std::to_string(level) + ".jpg";
}

bool isFlat(const lp::Flatness& f) {
  return f.edgeShare < kMinEdgeShare || f.featurelessShare > kMaxFeaturelessShare;
}

double closestPieces(const lp::Picture& picture, const std::vector<lp::Cell>& cells, std::size_t* a = nullptr,
                     std::size_t* b = nullptr) {
  std::vector<lp::Signature<8>> signatures;
  for (const lp::Cell& c : cells) signatures.push_back(lp::signature<8>(picture, c));
  double closest = 1e9;
  for (std::size_t i = 0; i < signatures.size(); ++i) {
    for (std::size_t j = i + 1; j < signatures.size(); ++j) {
      const double d = lp::distance(signatures[i], signatures[j]);
      if (d < closest) {
        closest = d;
        if (a) *a = i;
        if (b) *b = j;
      }
    }
  }
  return closest;
}

lp::Signature<16> wholeSignature(const lp::Picture& p) {
  return lp::signature<16>(p, {0, 0, lp::kPictureWidth, lp::kPictureHeight});
}

int coarseLookAlikes(const lp::Picture& p, const std::vector<lp::Cell>& cells) {
  return lp::piecesWithALookAlike<4>(p, cells, kMinCoarsePieceDistance);
}

struct Layout {
  lp::Signature<4> coarse;
  lp::Signature<8> fine;
};

Layout layoutOf(const lp::Picture& p) {
  const lp::Cell whole{0, 0, lp::kPictureWidth, lp::kPictureHeight};
  return {lp::signature<4>(p, whole), lp::signature<8>(p, whole)};
}

bool sameLayout(const lp::Signature<4>& a4, const lp::Signature<8>& a8, const lp::Signature<4>& b4,
                const lp::Signature<8>& b8) {
  return lp::distance(a4, b4) < kMinLayoutDistance4 || lp::distance(a8, b8) < kMinLayoutDistance8;
}

// What the level checks need of one picture, decoded once for the whole suite.
struct Summary {
  bool decoded = false;
  int width = 0;
  int height = 0;
  std::uintmax_t bytes = 0;
  std::vector<lp::Flatness> pieces;
  double closestPieceDistance = 0;
  std::size_t closestA = 0;
  std::size_t closestB = 0;
  int coarseLookAlikes = 0;
  lp::Signature<16> whole{};
  lp::Signature<4> layout4{};
  lp::Signature<8> layout8{};
};

const std::vector<Summary>& summaries() {
  static const std::vector<Summary> all = [] {
    std::vector<Summary> out(kLevels);
    for (int level = 1; level <= kLevels; ++level) {
      Summary& s = out[static_cast<std::size_t>(level - 1)];
      const std::string path = picturePath(level);
      std::error_code ec;
      s.bytes = std::filesystem::file_size(path, ec);
      const auto picture = lp::decodeJpeg(path);
      if (!picture) continue;
      s.decoded = true;
      s.width = picture->width;
      s.height = picture->height;
      if (s.width != lp::kPictureWidth || s.height != lp::kPictureHeight) continue;
      const auto cells = lp::gridCells(lp::sizeIndexOfLevel(level));
      for (const lp::Cell& c : cells) s.pieces.push_back(lp::flatness(*picture, c));
      s.closestPieceDistance = closestPieces(*picture, cells, &s.closestA, &s.closestB);
      s.coarseLookAlikes = coarseLookAlikes(*picture, cells);
      s.whole = wholeSignature(*picture);
      const Layout layout = layoutOf(*picture);
      s.layout4 = layout.coarse;
      s.layout8 = layout.fine;
    }
    return out;
  }();
  return all;
}

bool usable(const Summary& s) {
  return s.decoded && s.width == lp::kPictureWidth && s.height == lp::kPictureHeight;
}

lp::Picture loadOrFail(int level) {
  auto picture = lp::decodeJpeg(picturePath(level));
  if (!picture) ADD_FAILURE() << "level " << level << " picture does not decode";
  return picture.value_or(lp::Picture{});
}

}  // namespace

TEST(LevelPictures, GridsMatchTheCuttingTable) {
  struct Case {
    int sizeIndex;
    int columns, rows, lastWidth, lastHeight;
  };
  for (const Case& c : {Case{0, 3, 2, 661, 671}, Case{1, 4, 3, 531, 501}, Case{2, 5, 4, 361, 271},
                        Case{3, 6, 4, 261, 421}, Case{4, 6, 4, 361, 481}}) {
    const auto cells = lp::gridCells(c.sizeIndex);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.columns * c.rows)) << "size index " << c.sizeIndex;
    EXPECT_EQ(cells[static_cast<std::size_t>(c.columns - 1)].width(), c.lastWidth) << "size index " << c.sizeIndex;
    EXPECT_EQ(cells.back().height(), c.lastHeight) << "size index " << c.sizeIndex;
    EXPECT_EQ(cells.back().x1, lp::kPictureWidth);
    EXPECT_EQ(cells.back().y1, lp::kPictureHeight);
  }
}

TEST(LevelPictures, EveryLevelHasAFullSizePicture) {
  const auto& all = summaries();
  for (int level = 1; level <= kLevels; ++level) {
    const Summary& s = all[static_cast<std::size_t>(level - 1)];
    EXPECT_TRUE(s.decoded) << picturePath(level) << " is missing or does not decode";
    if (!s.decoded) continue;
    EXPECT_EQ(s.width, lp::kPictureWidth) << "level " << level;
    EXPECT_EQ(s.height, lp::kPictureHeight) << "level " << level;
    EXPECT_LT(s.bytes, kMaxBytes) << "level " << level;
  }
}

TEST(LevelPictures, NoPieceIsFlat) {
  const auto& all = summaries();
  for (int level = 1; level <= kLevels; ++level) {
    const Summary& s = all[static_cast<std::size_t>(level - 1)];
    if (!usable(s)) continue;
    for (std::size_t i = 0; i < s.pieces.size(); ++i) {
      EXPECT_FALSE(isFlat(s.pieces[i])) << "level " << level << " piece " << i << ": edges "
                                        << s.pieces[i].edgeShare << ", empty blocks "
                                        << s.pieces[i].featurelessShare;
    }
  }
}

TEST(LevelPictures, NoTwoPiecesOfALevelAreAlike) {
  const auto& all = summaries();
  for (int level = 1; level <= kLevels; ++level) {
    const Summary& s = all[static_cast<std::size_t>(level - 1)];
    if (!usable(s)) continue;
    EXPECT_GE(s.closestPieceDistance, kMinPieceDistance)
        << "level " << level << ": pieces " << s.closestA << " and " << s.closestB << " look alike";
  }
}

TEST(LevelPictures, EveryPieceOfALevelStandsOutFromAfar) {
  const auto& all = summaries();
  for (int level = 1; level <= kLevels; ++level) {
    const Summary& s = all[static_cast<std::size_t>(level - 1)];
    if (!usable(s)) continue;
    EXPECT_EQ(s.coarseLookAlikes, 0) << "level " << level << ": " << s.coarseLookAlikes
                                     << " pieces look like another piece from afar";
  }
}

TEST(LevelPictures, NoTwoPicturesShareALayout) {
  const auto& all = summaries();
  for (std::size_t a = 0; a < all.size(); ++a) {
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      if (!usable(all[a]) || !usable(all[b])) continue;
      EXPECT_FALSE(sameLayout(all[a].layout4, all[a].layout8, all[b].layout4, all[b].layout8))
          << "levels " << a + 1 << " and " << b + 1 << " are laid out alike: "
          << lp::distance(all[a].layout4, all[b].layout4) << " at 4 x 4, "
          << lp::distance(all[a].layout8, all[b].layout8) << " at 8 x 8";
    }
  }
}

TEST(LevelPictures, NoTwoPicturesAreAlike) {
  const auto& all = summaries();
  for (int a = 0; a < kLevels; ++a) {
    for (int b = a + 1; b < kLevels; ++b) {
      if (!usable(all[static_cast<std::size_t>(a)]) || !usable(all[static_cast<std::size_t>(b)])) continue;
      EXPECT_GE(lp::distance(all[static_cast<std::size_t>(a)].whole, all[static_cast<std::size_t>(b)].whole),
                kMinPictureDistance)
          << "levels " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
}

// The measures must reject what a bad jigsaw picture looks like: here a real picture whose
// upper part is painted over with a plain sky gradient and three small clouds.
TEST(LevelPictureMeasures, ALargePlainSkyFailsOnEveryGrid) {
  lp::Picture picture = loadOrFail(2);
  if (picture.rgb.empty()) return;
  const int skyEnd = lp::kPictureHeight * 45 / 100;
  for (int y = 0; y < skyEnd; ++y) {
    const double t = static_cast<double>(y) / skyEnd;
    for (int x = 0; x < lp::kPictureWidth; ++x) {
      std::uint8_t* px = picture.at(x, y);
      px[0] = static_cast<std::uint8_t>(80 + 100 * t);
      px[1] = static_cast<std::uint8_t>(160 + 60 * t);
      px[2] = static_cast<std::uint8_t>(220 + 25 * t);
    }
  }
  for (int k = 0; k < 3; ++k) {
    const int cx = 300 + k * 550;
    const int cy = 200 + k * 60;
    for (int y = cy - 30; y < cy + 30; ++y) {
      for (int x = cx - 70; x < cx + 70; ++x) {
        const double dx = (x - cx) / 70.0;
        const double dy = (y - cy) / 30.0;
        if (dx * dx + dy * dy < 1) {
          std::uint8_t* px = picture.at(x, y);
          px[0] = px[1] = px[2] = 250;
        }
      }
    }
  }
  for (int sizeIndex = 0; sizeIndex <= 4; ++sizeIndex) {
    EXPECT_GT(coarseLookAlikes(picture, lp::gridCells(sizeIndex)), 1) << "size index " << sizeIndex;
    int flatSkyPieces = 0;
    int flatGroundPieces = 0;
    for (const lp::Cell& c : lp::gridCells(sizeIndex)) {
      if (!isFlat(lp::flatness(picture, c))) continue;
      (c.y0 < skyEnd ? flatSkyPieces : flatGroundPieces) += 1;
    }
    EXPECT_GT(flatSkyPieces, 0) << "size index " << sizeIndex;
    EXPECT_EQ(flatGroundPieces, 0) << "size index " << sizeIndex << ": the untouched ground counts as flat";
  }
}

TEST(LevelPictureMeasures, RepeatedPiecesAndNearCopiesAreCaught) {
  lp::Picture picture = loadOrFail(24);
  if (picture.rgb.empty()) return;
  const auto cells = lp::gridCells(lp::sizeIndexOfLevel(24));
  ASSERT_GE(closestPieces(picture, cells), kMinPieceDistance);

  // A second picture that is the first with one piece's area pasted from level 30 and the
  // whole a little brighter: still the same picture.
  lp::Picture nearCopy = picture;
  const lp::Picture other = loadOrFail(30);
  if (other.rgb.empty()) return;
  const lp::Cell& patch = cells[8];
  for (int y = patch.y0; y < patch.y1; ++y) {
    for (int x = patch.x0; x < patch.x1; ++x) {
      for (int k = 0; k < 3; ++k) nearCopy.at(x, y)[k] = other.at(x, y)[k];
    }
  }
  for (std::uint8_t& v : nearCopy.rgb) v = static_cast<std::uint8_t>(std::min(255, v + 6));
  EXPECT_LT(lp::distance(wholeSignature(picture), wholeSignature(nearCopy)), kMinPictureDistance);
  const Layout original = layoutOf(picture);
  const Layout copy = layoutOf(nearCopy);
  EXPECT_TRUE(sameLayout(original.coarse, original.fine, copy.coarse, copy.fine));
  const Layout otherLayout = layoutOf(other);
  EXPECT_FALSE(sameLayout(original.coarse, original.fine, otherLayout.coarse, otherLayout.fine));

  // The same picture with one piece's content repeated in its neighbour.
  lp::Picture repeated = picture;
  const lp::Cell& from = cells[14];
  const lp::Cell& to = cells[15];
  for (int y = 0; y < std::min(from.height(), to.height()); ++y) {
    for (int x = 0; x < std::min(from.width(), to.width()); ++x) {
      for (int k = 0; k < 3; ++k) repeated.at(to.x0 + x, to.y0 + y)[k] = repeated.at(from.x0 + x, from.y0 + y)[k];
    }
  }
  EXPECT_LT(closestPieces(repeated, cells), kMinPieceDistance);
  EXPECT_EQ(coarseLookAlikes(picture, cells), 0);
  EXPECT_EQ(coarseLookAlikes(repeated, cells), 2);
}

TEST(LevelPictureMeasures, MissingOrCorruptFilesDoNotDecode) {
  EXPECT_FALSE(lp::decodeJpeg(std::string(MOSSBANK_SOURCE_ASSETS) + "/images/0.jpg"));
  const TempDir dir;
  EXPECT_FALSE(lp::decodeJpeg(dir.write("corrupt.jpg", "\xFF\xD8\xFF\xE0 not really a picture").string()));
}

#pragma once

#include <map>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace fontgen {

using GlyphPair = std::pair<FT_UInt, FT_UInt>;

// Horizontal kerning between glyph pairs, in font units. Read from the GPOS
// "kern" feature (pair adjustment lookups), which is where modern fonts keep
// it; FreeType's own FT_Get_Kerning sees only the old kern table.
class PairKerning {
 public:
  explicit PairKerning(FT_Face face);

  // Adjustments of every nonzero pair among the given glyphs.
  std::map<GlyphPair, int> between(const std::vector<FT_UInt>& glyphs) const;
  bool hasGposKerning() const { return !lookups_.empty(); }

 private:
  int gposAmount(FT_UInt first, FT_UInt second) const;
  int subtableAmount(size_t offset, FT_UInt first, FT_UInt second, bool& matched) const;

  FT_Face face_;
  std::vector<unsigned char> gpos_;
  std::vector<std::vector<size_t>> lookups_;  // per kern lookup: offsets of its pair subtables
};

}  // namespace fontgen

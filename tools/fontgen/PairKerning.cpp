/*
 * Finds horizontal kerning for pairs of glyph indices in the raw bytes of the GPOS table. The
 * constructor loads the table, gathers the lookups named by its "kern" features and keeps the
 * offsets of their pair subtables. Queries walk those offsets through a bounds-checked reader: the
 * first subtable that matches ends its lookup, and the amounts of the lookups add up. Without such
 * subtables, FreeType's own kerning query answers instead, if the face supports it.
 */
#include "PairKerning.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace fontgen {

namespace {

constexpr unsigned pairAdjustment = 2;
constexpr unsigned extension = 9;
constexpr unsigned xAdvanceBit = 0x4;

// Big-endian reads with bounds checks, so a damaged table throws instead of
// reading past its end.
class Reader {
 public:
  explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  unsigned u16(size_t at) const {
    need(at, 2);
    return static_cast<unsigned>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  // The narrowing cast restores the sign: 0xFFCE reads as 65486 and becomes -50.
  int s16(size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  size_t u32(size_t at) const {
    need(at, 4);
    return static_cast<size_t>(bytes_[at]) << 24 | static_cast<size_t>(bytes_[at + 1]) << 16 |
           static_cast<size_t>(bytes_[at + 2]) << 8 | bytes_[at + 3];
  }

 private:
  void need(size_t at, size_t n) const {
    if (at + n > bytes_.size()) throw std::runtime_error("GPOS table is truncated");
  }
  // Borrowed, so a Reader must not outlive the vector it was built on.
  const std::vector<unsigned char>& bytes_;
};

// Index of the glyph in a coverage table, or -1.
long coverageIndex(const Reader& r, size_t table, FT_UInt glyph) {
  const unsigned format = r.u16(table);
  const unsigned count = r.u16(table + 2);
  for (unsigned i = 0; i < count; ++i) {
    if (format == 1) {
      if (r.u16(table + 4 + 2 * i) == glyph) return i;
    } else if (format == 2) {
      const size_t range = table + 4 + 6 * i;
      // A range stores first glyph, last glyph and the index of the first: with 40, 45 and 10,
      // glyph 42 has index 12.
      if (glyph >= r.u16(range) && glyph <= r.u16(range + 2)) return r.u16(range + 4) + (glyph - r.u16(range));
    }
  }
  return -1;
}

// A glyph the table does not list belongs to class 0, which is a real class with its own row or
// column in the pair matrix.
unsigned glyphClass(const Reader& r, size_t table, FT_UInt glyph) {
  const unsigned format = r.u16(table);
  if (format == 1) {
    const unsigned start = r.u16(table + 2);
    const unsigned count = r.u16(table + 4);
    return glyph >= start && glyph < start + count ? r.u16(table + 6 + 2 * (glyph - start)) : 0;
  }
  if (format == 2) {
    const unsigned count = r.u16(table + 2);
    for (unsigned i = 0; i < count; ++i) {
      const size_t range = table + 4 + 6 * i;
      if (glyph >= r.u16(range) && glyph <= r.u16(range + 2)) return r.u16(range + 4);
    }
  }
  return 0;
}

// Each set bit in the low byte stands for one 16-bit field, so format 0x5 takes 4 bytes.
size_t valueSize(unsigned valueFormat) { return 2 * static_cast<size_t>(std::popcount(valueFormat & 0xFF)); }

// Masking off the advance bit and those above it leaves the fields to skip: format 0x5 becomes
// 0x1, putting the advance 2 bytes into the record.
int xAdvance(const Reader& r, size_t record, unsigned valueFormat) {
  if ((valueFormat & xAdvanceBit) == 0) return 0;
  // XPlacement and YPlacement come before XAdvance when present.
  return r.s16(record + valueSize(valueFormat & (xAdvanceBit - 1)));
}

}  // namespace

PairKerning::PairKerning(FT_Face face) : face_(face) {
  FT_ULong length = 0;
  // A null buffer with length 0 only asks for the table's size. Returning here leaves lookups_
  // empty, which sends between() to the fallback.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return;
  gpos_.resize(length);
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, gpos_.data(), &length) != 0) throw std::runtime_error("cannot read GPOS");
  const Reader r(gpos_);

  // Several kern features can name the same lookup; the set keeps it from being added twice in
  // gposAmount().
  std::set<unsigned> kernLookups;
  const size_t features = r.u16(6);
  for (unsigned i = 0, n = r.u16(features); i < n; ++i) {
    // A feature record is a 4-byte tag and a 2-byte offset counted from the start of the feature
    // list.
    const size_t record = features + 2 + 6 * i;
    if (r.u32(record) != TTAG_kern) continue;
    const size_t feature = features + r.u16(record + 4);
    for (unsigned k = 0, m = r.u16(feature + 2); k < m; ++k) kernLookups.insert(r.u16(feature + 4 + 2 * k));
  }

  const size_t lookupList = r.u16(8);
  for (const unsigned index : kernLookups) {
    const size_t lookup = lookupList + r.u16(lookupList + 2 + 2 * index);
    const unsigned type = r.u16(lookup);
    const unsigned subtables = r.u16(lookup + 4);
    std::vector<size_t> pairs;
    for (unsigned s = 0; s < subtables; ++s) {
      size_t subtable = lookup + r.u16(lookup + 6 + 2 * s);
      unsigned subtableType = type;
      // An extension subtable only wraps the real one: it holds the real type and a 32-bit offset
      // counted from the wrapper itself.
      if (type == extension) {
        subtableType = r.u16(subtable + 2);
        subtable += r.u32(subtable + 4);
      }
      if (subtableType == pairAdjustment) pairs.push_back(subtable);
    }
    if (!pairs.empty()) lookups_.push_back(std::move(pairs));
  }
}

// The matched flag is separate from the amount because a pair explicitly set to 0 must still stop
// the search through later subtables.
int PairKerning::subtableAmount(size_t subtable, FT_UInt first, FT_UInt second, bool& matched) const {
  const Reader r(gpos_);
  const unsigned format = r.u16(subtable);
  const long firstIndex = coverageIndex(r, subtable + r.u16(subtable + 2), first);
  if (firstIndex < 0) return 0;
  const unsigned format1 = r.u16(subtable + 4);
  const unsigned format2 = r.u16(subtable + 6);
  // The second glyph's values are never read, but they count towards the distance between records.
  const size_t recordSize = valueSize(format1) + valueSize(format2);
  if (format == 1) {
    const size_t pairSet = subtable + r.u16(subtable + 10 + 2 * static_cast<size_t>(firstIndex));
    for (unsigned i = 0, n = r.u16(pairSet); i < n; ++i) {
      const size_t record = pairSet + 2 + i * (2 + recordSize);
      if (r.u16(record) == second) {
        matched = true;
        return xAdvance(r, record + 2, format1);
      }
    }
    return 0;
  }
  if (format == 2) {
    // A class-based subtable that covers the first glyph settles the pair,
    // even when the second glyph falls in class 0.
    matched = true;
    const unsigned class1 = glyphClass(r, subtable + r.u16(subtable + 8), first);
    const unsigned class2 = glyphClass(r, subtable + r.u16(subtable + 10), second);
    const unsigned class2Count = r.u16(subtable + 14);
    if (class1 >= r.u16(subtable + 12) || class2 >= class2Count) return 0;
    // The matrix is stored row by row by first class: with 5 second classes, the pair (2, 3) is
    // record 2 * 5 + 3 = 13.
    const size_t record = subtable + 16 + (static_cast<size_t>(class1) * class2Count + class2) * recordSize;
    return xAdvance(r, record, format1);
  }
  return 0;
}

int PairKerning::gposAmount(FT_UInt first, FT_UInt second) const {
  int total = 0;
  for (const auto& subtables : lookups_) {
    for (const size_t subtable : subtables) {
      bool matched = false;
      total += subtableAmount(subtable, first, second, matched);
      if (matched) break;
    }
  }
  return total;
}

std::map<GlyphPair, int> PairKerning::between(const std::vector<FT_UInt>& glyphs) const {
  std::map<GlyphPair, int> amounts;
  for (const FT_UInt first : glyphs) {
    for (const FT_UInt second : glyphs) {
      int amount = 0;
      if (hasGposKerning()) {
        amount = gposAmount(first, second);
      } else if (FT_HAS_KERNING(face_)) {
        // Unscaled mode returns font units, the same unit as the GPOS amounts.
        FT_Vector delta{};
        if (FT_Get_Kerning(face_, first, second, FT_KERNING_UNSCALED, &delta) == 0) amount = static_cast<int>(delta.x);
      }
      if (amount != 0) amounts[{first, second}] = amount;
    }
  }
  return amounts;
}

}  // namespace fontgen

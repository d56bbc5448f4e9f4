/*
 * Checks the table from makeLevelTable against an independent copy of the design. One test
 * recomputes each column of a level from its bubble records and compares it with kRows; the others
 * count values and duplicates over the whole table, compare chosen schedules record by record and
 * check the form of the fact texts. The fixture builds the table anew for each test, so no state
 * passes between them. Records of different types can be counted and compared alike because
 * valueOf reads the one number that matters for the type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/LevelTable.h"

namespace {

using game::BubbleRecord;
using game::LevelRecord;

// The type decides which field holds the number: a super_hint of 70 is read from duration, not
// from pices. An unknown type falls through to pices without an error; the column test is what
// rejects such types.
uint32_t valueOf(const BubbleRecord& b) {
  if (b.type == "bonus_time") return b.bonus_time;
  if (b.type == "super_hint") return b.duration;
  return b.pices;
}

// The design's table: every column is recomputed from the data and compared.
struct Row {
  uint32_t level, sizeIndex, seconds, boss, breakInterval, breakingPieces, mapIndex;
  const char* sound;
  // The list's length, then its split by type, so the last four add up to the first: level 40 has
  // 27 + 14 + 14 + 14 = 69.
  uint32_t bubbles, time, put, magnet, hint;
  int first, last;  // -1 for an empty list
  // Bubbles timed later than the level's seconds. Level 2 has 15 seconds and bubbles at 10, 25 and
  // 35, so two lie beyond.
  uint32_t beyond;
};

// Rows are matched by level number, not by position. Where boss is set, breakInterval and
// breakingPieces are set too and the sound is "intense"; elsewhere all three are zero. mapIndex
// equals the level number up to 49, and level 50 shares 49 with the level before it.
const Row kRows[] = {
    {1, 0, 60, 0, 0, 0, 1, "song1", 0, 0, 0, 0, 0, -1, -1, 0},
    {2, 0, 15, 0, 0, 0, 2, "song2", 3, 3, 0, 0, 0, 10, 35, 2},
    {3, 0, 30, 0, 0, 0, 3, "song4", 3, 2, 1, 0, 0, 20, 40, 1},
    {4, 1, 100, 0, 0, 0, 4, "song5", 2, 1, 1, 0, 0, 15, 95, 0},
    {5, 1, 95, 0, 0, 0, 5, "song3", 2, 1, 0, 0, 1, 40, 90, 0},
    {6, 1, 60, 0, 0, 0, 6, "song7", 9, 2, 7, 0, 0, 20, 75, 1},
    {7, 1, 85, 0, 0, 0, 7, "song2", 6, 2, 1, 2, 1, 20, 100, 1},
    {8, 1, 20, 0, 0, 0, 8, "song4", 7, 4, 1, 1, 1, 1, 76, 3},
    {9, 1, 20, 0, 0, 0, 9, "song6", 10, 6, 2, 1, 1, 6, 90, 7},
    {10, 2, 20, 0, 0, 0, 10, "song5", 19, 12, 3, 3, 1, 5, 200, 16},
    {11, 2, 150, 0, 0, 0, 11, "song3", 11, 4, 3, 3, 1, 65, 200, 5},
    {12, 2, 150, 0, 0, 0, 12, "song6", 13, 4, 0, 8, 1, 35, 200, 5},
    {13, 2, 150, 0, 0, 0, 13, "song1", 13, 4, 8, 0, 1, 35, 200, 5},
    {14, 2, 150, 0, 0, 0, 14, "song3", 13, 4, 3, 3, 3, 20, 200, 5},
    {15, 2, 150, 0, 0, 0, 15, "song7", 13, 4, 0, 8, 1, 35, 200, 5},
    {16, 2, 150, 0, 0, 0, 16, "song3", 13, 4, 8, 0, 1, 35, 200, 5},
    {17, 2, 300, 0, 0, 0, 17, "song6", 1, 0, 0, 0, 1, 40, 40, 0},
    {18, 2, 44, 0, 0, 0, 18, "song5", 33, 2, 0, 31, 0, 10, 74, 1},
    {19, 2, 58, 0, 0, 0, 19, "song1", 31, 0, 27, 4, 0, 10, 40, 0},
    {20, 3, 130, 1, 30, 1, 20, "intense", 19, 10, 8, 0, 1, 5, 300, 12},
    {21, 3, 130, 0, 0, 0, 21, "song6", 21, 10, 8, 2, 1, 10, 300, 12},
    {22, 3, 180, 0, 0, 0, 22, "song7", 25, 12, 10, 2, 1, 5, 220, 2},
    {23, 3, 140, 2, 20, 1, 23, "intense", 28, 19, 8, 0, 1, 5, 300, 19},
    {24, 4, 350, 0, 0, 0, 24, "song4", 0, 0, 0, 0, 0, -1, -1, 0},
    {25, 4, 165, 0, 0, 0, 25, "song7", 29, 19, 8, 1, 1, 5, 500, 17},
    {26, 4, 165, 0, 0, 0, 26, "song5", 23, 10, 8, 3, 2, 5, 500, 10},
    {27, 4, 165, 0, 0, 0, 27, "song6", 29, 16, 8, 3, 2, 5, 325, 12},
    {28, 4, 90, 0, 0, 0, 28, "song4", 1, 0, 0, 1, 0, 3, 3, 0},
    {29, 4, 90, 0, 0, 0, 29, "song5", 1, 0, 1, 0, 0, 3, 3, 0},
    {30, 4, 160, 3, 30, 2, 30, "intense", 49, 27, 21, 0, 1, 5, 370, 27},
    {31, 4, 120, 0, 0, 0, 31, "song1", 35, 16, 13, 3, 3, 5, 292, 16},
    {32, 4, 145, 0, 0, 0, 32, "song4", 48, 28, 16, 4, 0, 10, 370, 31},
    {33, 4, 140, 0, 0, 0, 33, "song2", 50, 30, 13, 5, 2, 5, 370, 31},
    {34, 4, 145, 0, 0, 0, 34, "song5", 52, 29, 14, 6, 3, 5, 370, 31},
    {35, 4, 220, 4, 20, 2, 35, "intense", 49, 27, 21, 0, 1, 5, 370, 22},
    {36, 4, 145, 0, 0, 0, 36, "song2", 53, 29, 14, 6, 4, 2, 370, 31},
    {37, 4, 145, 0, 0, 0, 37, "song3", 47, 27, 20, 0, 0, 2, 370, 28},
    {38, 4, 145, 0, 0, 0, 38, "song1", 49, 27, 0, 21, 1, 2, 370, 35},
    {39, 4, 145, 0, 0, 0, 39, "song7", 66, 27, 19, 19, 1, 2, 370, 40},
    {40, 4, 145, 0, 0, 0, 40, "song3", 69, 27, 14, 14, 14, 2, 370, 46},
    {41, 4, 145, 0, 0, 0, 41, "song1", 83, 38, 15, 15, 15, 5, 380, 47},
    {42, 4, 140, 0, 0, 0, 42, "song2", 58, 30, 16, 8, 4, 2, 370, 37},
    {43, 4, 145, 0, 0, 0, 43, "song7", 23, 16, 5, 1, 1, 25, 325, 16},
    {44, 4, 140, 0, 0, 0, 44, "song4", 60, 38, 12, 5, 5, 2, 325, 25},
    {45, 4, 140, 0, 0, 0, 45, "song6", 66, 64, 0, 1, 1, 2, 325, 35},
    {46, 4, 180, 5, 15, 1, 46, "intense", 45, 27, 16, 1, 1, 5, 370, 26},
    {47, 4, 146, 0, 0, 0, 47, "song5", 40, 31, 5, 2, 2, 50, 325, 20},
    {48, 4, 145, 0, 0, 0, 48, "song4", 57, 25, 12, 9, 11, 2, 332, 31},
    {49, 4, 140, 0, 0, 0, 49, "song3", 57, 45, 4, 3, 5, 2, 332, 32},
    {50, 4, 599, 6, 15, 2, 49, "intense", 3, 0, 1, 1, 1, 140, 170, 0},
};

class LevelTableTest : public ::testing::Test {
 protected:
  std::vector<std::shared_ptr<LevelRecord>> levels = game::makeLevelTable();
};

TEST_F(LevelTableTest, EveryColumnOfEveryRowMatchesTheDesign) {
  // Has to be fatal: the loop indexes by level number and would read past the end of a shorter
  // table.
  ASSERT_EQ(levels.size(), 50u);
  for (const Row& row : kRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    // Levels count from 1, the vector from 0. Comparing the record's own number next also catches
    // a table in the wrong order.
    const LevelRecord& r = *levels[row.level - 1];
    EXPECT_EQ(r.level, row.level);
    EXPECT_EQ(r.sizeIndex, row.sizeIndex);
    EXPECT_EQ(r.seconds, row.seconds);
    EXPECT_EQ(r.boss, row.boss);
    EXPECT_EQ(r.breakInterval, row.breakInterval);
    EXPECT_EQ(r.breakingPieces, row.breakingPieces);
    EXPECT_EQ(r.mapIndex, row.mapIndex);
    EXPECT_EQ(r.sound, row.sound);
    EXPECT_EQ(r.bubbles.size(), row.bubbles);

    std::map<std::string, uint32_t> byType;
    // -1 stands until a bubble is seen, which is what levels 1 and 24 expect. Records need not
    // come in time order, so both ends are searched for instead of taken from the front and back
    // of the list.
    int first = -1, last = -1;
    uint32_t beyond = 0;
    for (const BubbleRecord& b : r.bubbles) {
      ++byType[b.type];
      first = first < 0 ? int(b.time) : std::min(first, int(b.time));
      last = std::max(last, int(b.time));
      if (b.time > r.seconds) ++beyond;
      EXPECT_FALSE(b.shown);
      EXPECT_GE(b.time, 1u);
      EXPECT_LE(b.time, 500u);
      // Exactly one value field, the one of its type.
      const int used = (b.pices != 0) + (b.duration != 0) + (b.bonus_time != 0);
      EXPECT_EQ(used, 1) << b.type << " at " << b.time;
    }
    // Comes before the lookups below, because operator[] adds an entry of zero for a type the
    // level lacks. That zero is also what lets those lookups match a column of 0.
    for (const auto& [type, count] : byType)
      EXPECT_TRUE(type == "bonus_time" || type == "put_piece_to_correct" || type == "magnet" || type == "super_hint")
          << type;
    EXPECT_EQ(byType["bonus_time"], row.time);
    EXPECT_EQ(byType["put_piece_to_correct"], row.put);
    EXPECT_EQ(byType["magnet"], row.magnet);
    EXPECT_EQ(byType["super_hint"], row.hint);
    EXPECT_EQ(first, row.first);
    EXPECT_EQ(last, row.last);
    EXPECT_EQ(beyond, row.beyond);
  }
}

TEST_F(LevelTableTest, TotalsAndValueFrequencies) {
  // Type, then value, then number of occurrences. The four maps expected below add up to 763 + 375
  // + 200 + 99 = 1437, the expected total, so a record of some further type could not hide among
  // them.
  std::map<std::string, std::map<uint32_t, int>> freq;
  int total = 0, beyondTotal = 0, levelsBeyond = 0, outOfOrder = 0;
  for (const auto& r : levels) {
    int beyondHere = 0;
    for (const auto& b : r->bubbles) {
      ++freq[b.type][valueOf(b)];
      ++total;
      if (b.time > r->seconds) ++beyondHere;
    }
    beyondTotal += beyondHere;
    // Adds one for a level with at least one late bubble. Nine rows of kRows have 0 beyond, which
    // leaves 41.
    levelsBeyond += beyondHere > 0;
    // The comparison is strict, so equal neighbouring times still count as sorted and only a step
    // back does not. Level 50, with 150, 170, 140, is one of the 37.
    outOfOrder += !std::is_sorted(r->bubbles.begin(), r->bubbles.end(),
                                  [](const auto& a, const auto& b) { return a.time < b.time; });
  }
  EXPECT_EQ(total, 1437);
  EXPECT_EQ(beyondTotal, 753);
  EXPECT_EQ(levelsBeyond, 41);
  EXPECT_EQ(outOfOrder, 37);
  using F = std::map<uint32_t, int>;
  EXPECT_EQ(freq["bonus_time"], (F{{10, 381}, {15, 161}, {20, 78}, {3, 57}, {2, 56}, {5, 13}, {40, 12}, {4, 5}}));
  EXPECT_EQ(freq["put_piece_to_correct"], (F{{1, 291}, {2, 40}, {3, 19}, {4, 17}, {10, 6}, {5, 1}, {100, 1}}));
  EXPECT_EQ(freq["magnet"], (F{{1, 172}, {3, 13}, {2, 11}, {10, 2}, {6, 1}, {100, 1}}));
  EXPECT_EQ(freq["super_hint"], (F{{20, 46}, {10, 15}, {190, 7}, {15, 6}, {30, 5}, {45, 4}, {5, 3},
                                   {90, 3}, {590, 3}, {6, 2}, {300, 2}, {70, 1}, {290, 1}, {500, 1}}));
}

TEST_F(LevelTableTest, EqualRecordsOnlyInTheNamedLevels) {
  const std::set<uint32_t> named = {18, 19, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 46, 49};
  for (const auto& r : levels) {
    // Records are equal when time, type and value all agree; a shared time alone is not enough.
    std::map<std::tuple<uint32_t, std::string, uint32_t>, int> seen;
    for (const auto& b : r->bubbles) ++seen[{b.time, b.type, valueOf(b)}];
    int most = 0;
    for (const auto& [record, count] : seen) most = std::max(most, count);
    // Works in both directions: a named level must repeat a record and an unnamed one must not. A
    // level without bubbles leaves most at 0 and passes as unnamed.
    EXPECT_EQ(most > 1, named.count(r->level) == 1) << "level " << r->level;
    if (r->level == 42) {
      EXPECT_EQ(most, 3);
      const auto at14 = std::count_if(r->bubbles.begin(), r->bubbles.end(), [](auto& b) { return b.time == 14; });
      EXPECT_EQ(at14, 3);
    }
  }
}

struct Expected {
  uint32_t time;
  const char* type;
  uint32_t value;
};

// Compares position by position, so the expected list follows the stored order, not the time. The
// fatal size check leaves only this helper, before an index can run past the shorter list; the
// calling test goes on.
void expectSchedule(const LevelRecord& r, std::vector<Expected> expected) {
  ASSERT_EQ(r.bubbles.size(), expected.size()) << "level " << r.level;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.bubbles[i].time, expected[i].time) << "level " << r.level << " #" << i;
    EXPECT_EQ(r.bubbles[i].type, expected[i].type) << "level " << r.level << " #" << i;
    EXPECT_EQ(valueOf(r.bubbles[i]), expected[i].value) << "level " << r.level << " #" << i;
  }
}

TEST_F(LevelTableTest, TellingRows) {
  expectSchedule(*levels[7], {{1, "put_piece_to_correct", 1}, {2, "magnet", 6}, {10, "super_hint", 70},
                              {16, "bonus_time", 20}, {36, "bonus_time", 20}, {56, "bonus_time", 20},
                              {76, "bonus_time", 20}});
  expectSchedule(*levels[16], {{40, "super_hint", 300}});
  expectSchedule(*levels[27], {{3, "magnet", 100}});
  expectSchedule(*levels[28], {{3, "put_piece_to_correct", 100}});
  expectSchedule(*levels[49], {{150, "magnet", 2}, {170, "put_piece_to_correct", 3}, {140, "super_hint", 45}});
  expectSchedule(*levels[1], {{10, "bonus_time", 15}, {25, "bonus_time", 15}, {35, "bonus_time", 15}});

  std::vector<Expected> level41;
  // 38 records from 10 to 380, then 15 groups of three, make the 83 of the level's row. Each group
  // runs backwards: 355 gives 357, 356, 355. With 145 seconds, the 24 records from 150 on, seven
  // whole groups and the 147 and 146 of the next make the 47 beyond; 145 itself is still within.
  for (uint32_t t = 10; t <= 380; t += 10) level41.push_back({t, "bonus_time", 10});
  for (uint32_t t : {355, 325, 295, 265, 225, 205, 175, 145, 115, 95, 75, 55, 35, 15, 5}) {
    level41.push_back({t + 2, "put_piece_to_correct", 4});
    level41.push_back({t + 1, "magnet", t == 35 ? 2u : t == 5 ? 3u : 1u});
    level41.push_back({t, "super_hint", 20});
  }
  expectSchedule(*levels[40], level41);
}

TEST_F(LevelTableTest, FactsAreDistinctQuestionsThatFitTheirForm) {
  std::set<std::string> distinct;
  int typographic = 0;
  for (const auto& r : levels) {
    const std::string& f = r->fact;
    SCOPED_TRACE(f);
    distinct.insert(f);
    // Length in characters, not bytes: the typographic marks are three bytes in UTF-8.
    const auto chars = std::count_if(f.begin(), f.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_GE(chars, 69);
    EXPECT_LE(chars, 249);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(f.rfind("Did you know", 0), 0u);
    EXPECT_EQ(std::count(f.begin(), f.end(), '?'), 1);
    EXPECT_EQ(f.find('\n'), std::string::npos);
    // Counts facts, not marks: a text with both the apostrophe and the dash adds one.
    typographic += f.find("\u2019") != std::string::npos || f.find("\u2013") != std::string::npos;
  }
  EXPECT_EQ(distinct.size(), 50u);
  EXPECT_EQ(typographic, 6);
}

}  // namespace

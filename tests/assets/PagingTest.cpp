// Paging: the shelf rule that splits items into pages, the in-memory pages
// of the pieces, and the registry's look-ups, failures and releases.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "TempDir.h"
#include "vector/Shape.h"

namespace {

using game::AssetsManager;

// Names run stem0, stem1 and so on. The alpha byte is forced to FF, so each box is opaque and
// shows up in coverage; item 0 is 0xFF102030, item 1 0xFF204060.
std::vector<vec::DisplayObjectPtr> boxes(const std::vector<std::pair<double, double>>& sizes,
                                         const std::string& stem = "item") {
  std::vector<vec::DisplayObjectPtr> items;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    items.push_back(box(numbered(stem, static_cast<long>(i)), sizes[i].first, sizes[i].second,
                        0xFF000000u | static_cast<uint32_t>(0x102030 * (i + 1))));
  return items;
}

// The using-declaration makes organizeLayouts public here, so the tests can check the page split
// without drawing or registering anything.
struct Pager : AssetsManager {
  using AssetsManager::organizeLayouts;
};

std::vector<int> itemsPerPage(const std::vector<vec::SpritePtr>& pages) {
  std::vector<int> counts;
  for (const auto& page : pages) counts.push_back(page->numChildren());
  return counts;
}

TEST(Paging, ShelfRuleSplitsPages) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> sizes;
    std::vector<int> perPage;
  } cases[] = {
      {"an item exactly as wide as a page fits alone in its row", {{2048, 10}, {10, 10}}, {2}},
      {"an item fits while its height plus the gap stays below the page", {{10, 2046}}, {1}},
      {"an item 2047 high gets a page of its own", {{10, 10}, {10, 2047}, {10, 10}}, {1, 1, 1}},
      {"a page taller than any page still ends", {{10, 5000}}, {1}},
      {"a row reaching y + row height = 2048 opens a new page", {{2048, 1023}, {2048, 1023}}, {1, 1}},
      {"a row ending at 2047 stays", {{2048, 1023}, {2048, 1022}}, {2}},
      {"sizes are measured as the builder rounds them", {{1023.4, 10}, {1024, 2036.5}}, {1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(itemsPerPage(Pager::organizeLayouts(boxes(c.sizes))), c.perPage) << c.what;
}

TEST(Paging, ItemsAreWrappedUnderTheirNamesWhereTheRulePutThem) {
  // The items start out under another parent, to show that paging moves them rather than copying
  // them.
  vec::Sprite oldParent;
  auto items = boxes({{1000, 10}, {1000, 20}, {100, 5}});
  for (auto& item : items) oldParent.addChild(item);
  const auto pages = Pager::organizeLayouts(items);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(oldParent.numChildren(), 0);
  const vec::Sprite& page = *pages[0];
  ASSERT_EQ(page.numChildren(), 3);
  const auto* third = dynamic_cast<const vec::Sprite*>(page.getChildAt(2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->name(), "item2");
  ASSERT_EQ(third->numChildren(), 1);
  // The wrapper carries the name and holds the original object itself, compared by address.
  EXPECT_EQ(third->getChildAt(0), items[2].get());
  // The position is set on the item inside its wrapper: 1000 + 1 = 1001. The third would start at
  // 2002 and end at 2102, past 2048, so it opens a row below the taller of the first two, at y =
  // 20 + 1 = 21.
  EXPECT_EQ(items[1]->x(), 1001);
  EXPECT_EQ(items[2]->x(), 0);
  EXPECT_EQ(items[2]->y(), 21);
}

// Width may reach the side, but height must stay below it. 255 + 1 + 256 = 512 still shares a row;
// the next row starts at 256, where a height of 254 ends at 511 with its gap and fits, while 255
// ends at 512 and does not.
TEST(Paging, ContainerFitsASquareByTheShelfRule) {
  struct Case {
    std::vector<std::pair<double, double>> sizes;
    double side;
    bool fits;
  } cases[] = {
      {{{255, 255}, {256, 255}}, 512, true},
      {{{255, 255}, {256, 255}, {10, 254}}, 512, true},
      {{{255, 255}, {256, 255}, {10, 255}}, 512, false},
      {{{512, 10}}, 512, true},
      {{{513, 10}}, 512, false},
      {{{513, 10}}, 1024, true},
      {{{100, 1023}}, 1024, false},
  };
  for (const Case& c : cases) {
    vec::Sprite container;
    for (auto& item : boxes(c.sizes)) container.addChild(item);
    EXPECT_EQ(AssetsManager::isContainerFittinIn(container, c.side), c.fits) << "side " << c.side;
  }
}

// The expected fit is the smaller of width / 2048 and height / 1536. For 960 x 540 these are
// 0.46875 and 0.3515625. The expected values are exact in binary, so they can be compared with
// EXPECT_EQ.
TEST(Paging, ScalesFollowTheStage) {
  struct Case {
    double width, height, fit;
  } cases[] = {{1024, 768, 0.5}, {960, 540, 0.3515625}, {1024, 600, 0.390625}};
  game::GameStatics statics;
  for (const Case& c : cases) {
    // The ratio is read through a static call without arguments, so the stage has to be set before
    // each check.
    statics.setStage(c.width, c.height);
    EXPECT_EQ(AssetsManager::fitInRatioForStage(), c.fit) << c.width << " x " << c.height;
  }
}

class PiecePages : public ::testing::Test {
 protected:
  PiecePages() : start(dirs.path() / "data", dirs.path() / "store", kFixtureArt, 1024, 768) {}
  // Declaration order matters: start is built from the paths of dirs, and members are destroyed in
  // reverse, so start goes before the loop and the folders.
  TempDir dirs;
  GpuLoop gpu;
  PipelineStart start;
};

TEST_F(PiecePages, SmallLastPageShrinksAndLookUpsReadItsCoverage) {
  start.assets.addGraphics(boxes({{100, 100}, {100, 60}, {40, 100}}));
  const media::CoverageMaskPtr canvas = start.assets.getAtlasImageByTextureName("item1");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->width(), 512);
  // The same pointer, not just equal content: items on one page share one coverage mask.
  EXPECT_EQ(canvas, start.assets.getAtlasImageByTextureName("item2"));

  const gpu::TexturePtr first = start.assets.getTexture("item0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 100);
  EXPECT_EQ(first->page()->width(), 512);
  // One shelf 100 high: the page stops a row below it, on the GPU and in its coverage.
  EXPECT_EQ(first->page()->height(), 101);
  EXPECT_EQ(canvas->height(), 101);

  const core::Rect place = start.assets.getTextureInAtlasBounds("item1");
  EXPECT_EQ(place, (core::Rect{101, 0, 100, 60}));
  // The rectangle is the piece's own picture on the page: covered to its corners, empty just below.
  const int x = static_cast<int>(place.x);
  EXPECT_TRUE(canvas->covers(x, 0));
  // 99 and 59 are the last column and row of a 100 x 60 piece.
  EXPECT_TRUE(canvas->covers(x + 99, 59));
  EXPECT_FALSE(canvas->covers(x, 60));
  EXPECT_FALSE(canvas->covers(x + 99, 60));
}

// Drawn a band of rows at a time straight to the GPU, a set of pages is the
// one drawn whole: the same places and coverage, and each item is told of
// once, when it is on its page.
TEST_F(PiecePages, PagesMadeByRowsAreThoseDrawnWhole) {
  // These sizes make three rows, at y = 0, 301 and 342. The last is 700 high, so the page ends at
  // 342 + 700 + 1 = 1043 rows.
  const std::vector<std::pair<double, double>> sizes{{900, 300}, {900, 280}, {700, 40}, {1500, 600}, {30, 700}};
  // The reference set has its own stem, so its positions are looked up as whole0 where the
  // registered set has item0.
  const AssetsManager::DrawnGraphics whole = AssetsManager::drawGraphics(boxes(sizes, "whole"), 2048);
  std::vector<std::string> told;
  start.assets.addGraphicsByRows(boxes(sizes), 2048, [&](vec::DisplayObject& item) { told.push_back(item.name()); });
  EXPECT_EQ(told.size(), sizes.size());
  ASSERT_EQ(whole.pages.size(), 1u);
  const media::Bitmap& canvas = *whole.pages[0].canvas;
  const media::CoverageMaskPtr coverage = start.assets.getAtlasImageByTextureName("item0");
  ASSERT_NE(coverage, nullptr);
  ASSERT_EQ(coverage->height(), canvas.height());
  ASSERT_GT(canvas.height(), 256) << "more than one band";
  // Each row is compared, so a fault at the seam between two bands cannot slip through; columns
  // are sampled by sevens to save time.
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); x += 7) ASSERT_EQ(coverage->covers(x, y), (canvas.getPixel32(x, y) >> 24) != 0);
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_EQ(start.assets.getTextureInAtlasBounds(numbered("item", long(i))),
              whole.pages[0].positions->at(numbered("whole", long(i))));
  EXPECT_EQ(start.assets.getTexture("item3")->page()->height(), canvas.height());
}

TEST_F(PiecePages, LastPageTakesTheSmallestSquareThatHoldsIt) {
  // Each page is as tall as its shelves and a row, at most its side.
  struct Case {
    std::vector<std::pair<double, double>> sizes;
    std::vector<int> pageSides;
    std::vector<int> pageRows;
  } cases[] = {
      {{{500, 500}}, {512}, {501}},
      {{{600, 500}}, {1024}, {501}},
      {{{1100, 500}}, {2048}, {501}},
      {{{2048, 1800}, {600, 500}}, {2048, 1024}, {1801, 501}},
      {{{500, 2100}}, {2048}, {2048}},
  };
  // Only the last page shrinks: in the fourth case the first page keeps side 2048 and the second
  // drops to 1024.
  for (const Case& c : cases) {
    const auto items = boxes(c.sizes, "p");
    start.assets.addGraphics(items);
    std::vector<int> sides, rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const media::CoverageMaskPtr page = start.assets.getAtlasImageByTextureName(numbered("p", static_cast<long>(i)));
      // Records the page of the first item and, if there are more, that of the last. This matches
      // the page list only while a case has at most two items, each on its own page.
      if (sides.empty() || i == items.size() - 1) {
        sides.push_back(page->width());
        rows.push_back(page->height());
      }
    }
    EXPECT_EQ(sides, c.pageSides);
    EXPECT_EQ(rows, c.pageRows);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < items.size(); ++i) names.push_back(numbered("p", static_cast<long>(i)));
    // Each case reuses the names p0 and p1, so they are unregistered before the next one.
    start.assets.deleteAtlasesByTextureNames(names);
    // The default side is shared by all pages, so a smaller last page must not leave it changed.
    EXPECT_EQ(game::DynamicAtlas::DEFAULT_CANVAS_WIDTH, 2048);
  }
}

TEST_F(PiecePages, DeletingReleasesEachPageOnceAndUnregisters) {
  // Five boxes fit in a row and five rows on a page, so 25 items share the first page and 15 the
  // second.
  std::vector<std::pair<double, double>> sizes(40, {400, 400});
  start.assets.addGraphics(boxes(sizes));
  const auto firstPage = start.assets.getTexture("item0")->page();
  const auto lastPage = start.assets.getTexture("item39")->page();
  ASSERT_NE(firstPage, lastPage);
  // Weak pointers, so that the test does not itself keep the masks alive; they expire only when
  // the last owner lets go.
  const std::weak_ptr<const media::CoverageMask> firstCanvas = start.assets.getAtlasImageByTextureName("item0");
  const std::weak_ptr<const media::CoverageMask> lastCanvas = start.assets.getAtlasImageByTextureName("item39");
  ASSERT_NE(firstCanvas.lock(), lastCanvas.lock());
  // Held across the deletion, so its disposed state can still be asked for afterwards.
  const gpu::TexturePtr shown = start.assets.getTexture("item3");

  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back(numbered("item", i));
  start.assets.deleteAtlasesByTextureNames(names);

  EXPECT_TRUE(firstPage->released());
  EXPECT_TRUE(lastPage->released());
  EXPECT_TRUE(firstCanvas.expired());
  EXPECT_TRUE(lastCanvas.expired());
  EXPECT_TRUE(shown->disposed());
  EXPECT_FALSE(start.assets.isRegistered("item39"));
  // Unknown names are passed over.
  start.assets.deleteAtlasesByTextureNames({"item0", "never"});
}

TEST_F(PiecePages, FailuresNameTheTexture) {
  try {
    start.assets.getTexture("menu_btn");
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "textureAssociate[menu_btn]  is null");
  }
  // A registered name without an atlas: a name stored for a page that was not loaded.
  start.saveLoad.associateTextures("solo", {{"a"}});
  // The key is the set name followed by the texture name. It puts ghost on page 2, while the set
  // was stored with a single page.
  start.store.set("sologhost", int64_t{2});
  // Loading succeeds in spite of the stray name; the failure comes only when the texture is asked
  // for.
  ASSERT_TRUE(start.load(gpu, "solo"));
  try {
    start.assets.getTexture("ghost");
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    // rfind from position 0 that returns 0 means the message starts with this text; what follows
    // is not pinned down.
    EXPECT_EQ(std::string(e.what()).rfind("textureAssociate[ghost].atlas is null ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("==> atlas canvas positions==>"), std::string::npos) << e.what();
  }
}

// Adding under a prefix reports success but leaves no names to look up, so getTexture throws.
TEST_F(PiecePages, WithAPrefixNothingStaysRegistered) {
  ASSERT_TRUE(start.assets.addGraphics(boxes({{100, 100}, {50, 50}}), "set"));
  EXPECT_FALSE(start.assets.isRegistered("item0"));
  EXPECT_THROW(start.assets.getTexture("item1"), std::runtime_error);
}

}  // namespace

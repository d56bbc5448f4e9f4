// Paging named objects into atlas pages, the page files of the cached sets,
// and loading a cached set back into the registry.

#include "core/Loop.h"
#include "core/ParallelFor.h"
#include "display/TextureSource.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/ShelfRule.h"
#include "game/textureAtlas/AtlasDescription.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "game/utils/AtlasLoader.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "media/Bands.h"
#include "media/CoverageMask.h"
#include "media/PackedBitmap.h"
#include "media/Png.h"

namespace game {

namespace {

std::optional<core::Point> placeOn(ShelfRule& rule, const vec::DisplayObject& item) {
  return rule.place(ShelfRule::wholePixels(item.width()), ShelfRule::wholePixels(item.height()));
}

std::vector<std::string> namesOn(const vec::Sprite& page) {
  std::vector<std::string> names;
  for (int i = 0; i < page.numChildren(); ++i) names.push_back(page.getChildAt(i)->name());
  return names;
}

// The rows a band of a page drawn straight into its texture holds: a few
// of the packed copy's, which are packed side by side.
constexpr int kPageBandRows = 16 * media::PackedBitmap::bandRows;

// The side of a page's canvas: a small last page gets a small canvas.
double pageSideOf(const vec::Sprite& page, bool last, double pageSide) {
  if (last) {
    if (AssetsManager::isContainerFittinIn(page, 512)) return 512;
    if (AssetsManager::isContainerFittinIn(page, 1024)) return 1024;
  }
  return pageSide;
}

// The page's children wrap the items.
DynamicAtlas::ChildDrawn unwrapping(const AssetsManager::ItemDrawn& itemDrawn) {
  if (!itemDrawn) return {};
  return [&itemDrawn](vec::DisplayObject& wrapper) { itemDrawn(*static_cast<vec::Sprite&>(wrapper).getChildAt(0)); };
}

}  // namespace

std::vector<vec::SpritePtr> AssetsManager::organizeLayouts(std::vector<vec::DisplayObjectPtr> items, double pageSide) {
  std::vector<vec::SpritePtr> pages;
  std::size_t next = 0;
  while (next < items.size()) {
    auto page = std::make_shared<vec::Sprite>();
    ShelfRule rule(pageSide);
    while (next < items.size()) {
      const vec::DisplayObjectPtr& item = items[next];
      std::optional<core::Point> place = placeOn(rule, *item);
      // An item too tall for any page gets one of its own, cut by the canvas, rather than no page ever.
      const bool alone = !place && rule.empty();
      if (alone) place = core::Point{0, 0};
      if (!place) break;
      item->setX(place->x);
      item->setY(place->y);
      auto wrapper = std::make_shared<vec::Sprite>();
      wrapper->setName(item->name());
      wrapper->addChild(item);
      page->addChild(wrapper);
      ++next;
      if (alone) break;
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

bool AssetsManager::isContainerFittinIn(const vec::Sprite& container, double size) {
  ShelfRule rule(size);
  for (int i = 0; i < container.numChildren(); ++i) {
    const vec::DisplayObject& child = *container.getChildAt(i);
    // The rule would put a wider item at the row's start and let the canvas cut it.
    if (ShelfRule::wholePixels(child.width()) > size || !placeOn(rule, child)) return false;
  }
  return true;
}

bool AssetsManager::isCacheTrusted(const std::string& prefix) const {
  return !SaveLoadData::IS_NEW_VERSION && services_.store.getCanvases(prefix) != 0 &&
         services_.device.doesFileExist(prefix + "1.png");
}

AssetsManager::DrawnGraphics AssetsManager::drawGraphics(std::vector<vec::DisplayObjectPtr> items, double pageSide,
                                                         const ItemDrawn& itemDrawn) {
  const std::vector<vec::SpritePtr> pages = organizeLayouts(std::move(items), pageSide);
  const DynamicAtlas::ChildDrawn wrapperDrawn = unwrapping(itemDrawn);
  DrawnGraphics drawn;
  for (std::size_t n = 1; n <= pages.size(); ++n) {
    vec::Sprite& page = *pages[n - 1];
    drawn.names.push_back(namesOn(page));
    drawn.pages.push_back(DynamicAtlas::drawPage(page, pageSideOf(page, n == pages.size(), pageSide), 1, 0, true, false,
                                                 std::to_string(n), DynamicAtlas::PageRows::ToShelves, wrapperDrawn));
    const media::Bitmap& canvas = *drawn.pages.back().canvas;
    drawn.packed.push_back(std::make_shared<const media::PackedBitmap>(canvas));
    drawn.coverage.push_back(std::make_shared<const media::CoverageMask>(canvas));
  }
  return drawn;
}

void AssetsManager::addGraphicsByRows(std::vector<vec::DisplayObjectPtr> items, double pageSide,
                                      const ItemDrawn& itemDrawn) {
  const std::vector<vec::SpritePtr> pages = organizeLayouts(std::move(items), pageSide);
  const DynamicAtlas::ChildDrawn wrapperDrawn = unwrapping(itemDrawn);
  for (std::size_t n = 1; n <= pages.size(); ++n) {
    vec::Sprite& page = *pages[n - 1];
    DynamicAtlas::PageLayout layout =
        DynamicAtlas::layOutPage(page, pageSideOf(page, n == pages.size(), pageSide), 1, 0, true, false,
                                 std::to_string(n), DynamicAtlas::PageRows::ToShelves, wrapperDrawn);
    // The page's pixels stay only on the GPU: a packed copy brings them
    // back, its coverage serves hit tests. The page is drawn into both a
    // band at a time, then goes up from the packed copy a band at a time,
    // so neither it nor its items sit beside its texture.
    auto packed = std::make_shared<media::PackedBitmap>(layout.width, layout.height, true);
    auto coverage = std::make_shared<media::CoverageMask>(layout.width, layout.height);
    media::paintInBands(
        layout.width, layout.height, kPageBandRows,
        [&layout](media::Bitmap& band, int top) { layout.paintRows(band, top); },
        [&packed, &coverage](const media::Bitmap& band, int top) {
          packed->packRows(band, top);
          coverage->markRows(band, top);
        });
    gpu::TexturePtr texture = gpu::Texture::fromRows(
        uploadRenderer(), layout.width, layout.height, kPageBandRows,
        [&packed](media::Bitmap& rows, int top) { packed->unpackRows(rows, top); },
        gpu::TextureSource::reader([packed] { return packed->unpack(); }));
    auto atlas =
        std::make_shared<gpu::TextureAtlas>(texture, atlasDescriptionText(layout.description->document_element()));
    for (const std::string& name : namesOn(page))
      textureAssociate_[name] = TextureAssociateEntry{atlas, coverage, layout.positions};
  }
}

void AssetsManager::addDrawnPage(DrawnGraphics& drawn, std::size_t page) {
  const DynamicAtlas::DrawnPage& drawnPage = drawn.pages.at(page);
  // The page's pixels stay only on the GPU: a packed copy brings them back, its coverage serves hit tests.
  auto packed = drawn.packed.at(page);
  auto atlas = std::make_shared<gpu::TextureAtlas>(
      gpu::Texture::fromBitmap(uploadRenderer(), *drawnPage.canvas,
                               gpu::TextureSource::reader([packed] { return packed->unpack(); })),
      atlasDescriptionText(drawnPage.description->document_element()));
  for (const std::string& name : drawn.names.at(page))
    textureAssociate_[name] = TextureAssociateEntry{atlas, drawn.coverage.at(page), drawnPage.positions};
  drawnPage.canvas->dispose();
}

bool AssetsManager::addGraphics(std::vector<vec::DisplayObjectPtr> items, const std::string& prefix) {
  if (prefix.empty()) {
    addGraphicsByRows(std::move(items), DynamicAtlas::DEFAULT_CANVAS_WIDTH);
    return true;
  }
  std::vector<std::string> names;
  for (const vec::DisplayObjectPtr& item : items) names.push_back(item->name());
  beginSet(prefix, names);
  return storeSet(prefix, drawPages(std::move(items), prefix));
}

AssetsManager::DrawnSet AssetsManager::drawPages(std::vector<vec::DisplayObjectPtr> items, const std::string& prefix) {
  const std::vector<vec::SpritePtr> pages = organizeLayouts(std::move(items));
  DrawnSet drawn;
  drawn.pages.resize(pages.size());
  // Each page is a tree of its own, so the pages can be drawn side by side;
  // each is drawn into its file's encoder a band at a time, so no page
  // canvas is ever held whole.
  core::parallelFor(pages.size(), [&](std::size_t n) {
    vec::Sprite& page = *pages[n];
    const std::string file = prefix + std::to_string(n + 1);
    DynamicAtlas::PageLayout layout =
        DynamicAtlas::layOutPage(page, DynamicAtlas::DEFAULT_CANVAS_WIDTH, 1, 0, true, false, file);
    auto png = std::make_shared<const std::vector<uint8_t>>(media::encodePngInBands(
        layout.width, layout.height, kPageBandRows, [&layout](media::Bitmap& band, int top) { layout.paintRows(band, top); }));
    drawn.pages[n] =
        UnsavedPage{std::move(png), atlasDescriptionText(layout.description->document_element()), namesOn(page)};
  });
  return drawn;
}

void AssetsManager::beginSet(const std::string& prefix, const std::vector<std::string>& names) {
  // Its pages are about to be written anew.
  AtlasLoader::dropReadAhead(prefix);
  services_.store.saveProperty(prefix, int64_t{0});
  for (const std::string& name : names) {
    TextureAssociateEntry mark;
    mark.tmp = true;
    textureAssociate_[name] = mark;
  }
}

bool AssetsManager::storeSet(const std::string& prefix, DrawnSet drawn) {
  bool written = true;
  std::vector<std::vector<std::string>> pageNames;
  for (std::size_t n = 0; n < drawn.pages.size(); ++n) {
    const UnsavedPage& page = drawn.pages[n];
    const std::string file = prefix + std::to_string(n + 1);
    if (written) {
      // The write empties what it is given; the page's own bytes stay in case it fails.
      std::vector<uint8_t> png = *page.png;
      std::vector<uint8_t> xml(page.description.begin(), page.description.end());
      written = !png.empty() && services_.device.saveToFile(png, file + ".png") &&
                services_.device.saveToFile(xml, file + ".xml");
    }
    pageNames.push_back(page.names);
    for (const std::string& name : page.names) textureAssociate_.erase(name);
  }

  if (!written) {
    // No trusted cache this time; the pages stay in memory so the set can still be shown this run.
    unsaved_[prefix] = std::move(drawn.pages);
    return false;
  }
  unsaved_.erase(prefix);
  services_.store.associateTextures(prefix, pageNames);
  return true;
}

void AssetsManager::generateViewTexture(const std::string& prefix, std::function<void()> done) {
  loadSet(prefix, std::move(done), true);
}

void AssetsManager::loadSet(const std::string& prefix, std::function<void()> done, bool mayRebuild) {
  if (unsaved_.count(prefix)) {
    registerUnsaved(prefix);
    core::post(std::move(done));
    return;
  }
  AtlasLoader::getAtlases(
      prefix, services_.store.getCanvases(prefix), services_.storage, uploadRenderer(),
      [this, mayRebuild](const AtlasLoader::Atlases& atlases, const std::string& loaded, AtlasLoader::Params done) {
        bool complete = !atlases.empty();
        for (const auto& atlas : atlases) complete = complete && atlas != nullptr;
        if (complete || !mayRebuild) {
          registerLoaded(loaded, atlases);
          done();
          return;
        }
        // A page is missing or damaged: the cache is void, so the next start
        // rebuilds it too; rebuild now and load once more rather than wait for ever.
        services_.store.saveProperty(loaded, int64_t{0});
        const bool rebuilding = buildSet(loaded, [this, loaded, done](const std::string& error) {
          if (!error.empty()) throw std::runtime_error("rebuilding " + loaded + ": " + error);
          loadSet(loaded, done, false);
        });
        if (!rebuilding) {
          registerLoaded(loaded, atlases);
          done();
          return;
        }
        for (const auto& atlas : atlases)
          if (atlas) atlas->dispose();
      },
      std::move(done));
}

void AssetsManager::registerLoaded(const std::string& prefix,
                                   const std::vector<std::shared_ptr<gpu::TextureAtlas>>& atlases) {
  for (const std::string& name : services_.store.getTextiresByPrefix(prefix)) {
    const uint32_t page = services_.store.getTextureCanvas(prefix, name);
    // A page number of 0 or past the loaded pages (a name of an older, larger build) gives no atlas.
    TextureAssociateEntry entry;
    if (page >= 1 && page <= atlases.size()) entry.atlas = atlases[page - 1];
    textureAssociate_[name] = entry;
  }
}

void AssetsManager::registerUnsaved(const std::string& prefix) {
  for (const UnsavedPage& page : unsaved_[prefix]) {
    // The encoded page is the only copy; it is decoded for the upload and
    // again after a lost context.
    const media::ImageResult canvas = media::decodePng(*page.png);
    if (!canvas) throw std::runtime_error("the page of " + prefix + " kept in memory: " + canvas.error);
    const std::shared_ptr<const std::vector<uint8_t>> png = page.png;
    auto atlas = std::make_shared<gpu::TextureAtlas>(
        gpu::Texture::fromBitmap(uploadRenderer(), *canvas.bitmap,
                                 gpu::TextureSource::reader([png] { return media::decodePng(*png).bitmap; })),
        page.description);
    canvas.bitmap->dispose();
    for (const std::string& name : page.names) textureAssociate_[name] = TextureAssociateEntry{atlas, nullptr, nullptr};
  }
}

}  // namespace game

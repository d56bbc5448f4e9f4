// Paging named objects into atlas pages, the page files of the cached sets,
// and loading a cached set back into the registry.

#include "core/Loop.h"
#include "display/TextureSource.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/ShelfRule.h"
#include "game/textureAtlas/AtlasDescription.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "game/utils/AtlasLoader.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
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

AssetsManager::DrawnGraphics AssetsManager::drawGraphics(std::vector<vec::DisplayObjectPtr> items, double pageSide) {
  const std::vector<vec::SpritePtr> pages = organizeLayouts(std::move(items), pageSide);
  DrawnGraphics drawn;
  for (std::size_t n = 1; n <= pages.size(); ++n) {
    vec::Sprite& page = *pages[n - 1];
    drawn.names.push_back(namesOn(page));
    double side = pageSide;
    if (n == pages.size()) {
      if (isContainerFittinIn(page, 512)) {
        side = 512;
      } else if (isContainerFittinIn(page, 1024)) {
        side = 1024;
      }
    }
    drawn.pages.push_back(DynamicAtlas::drawPage(page, side, 1, 0, true, false, std::to_string(n)));
  }
  return drawn;
}

void AssetsManager::addDrawnPage(const DrawnGraphics& drawn, std::size_t page) {
  const DynamicAtlas::DrawnPage& drawnPage = drawn.pages.at(page);
  // The page's pixels stay only on the GPU: a packed copy brings them back, its coverage serves hit tests.
  const media::Bitmap& canvas = *drawnPage.canvas;
  auto atlas = std::make_shared<gpu::TextureAtlas>(
      gpu::Texture::fromBitmap(uploadRenderer(), canvas, gpu::TextureSource::packed(canvas)),
      atlasDescriptionText(drawnPage.description->document_element()));
  const auto coverage = std::make_shared<const media::CoverageMask>(canvas);
  for (const std::string& name : drawn.names.at(page))
    textureAssociate_[name] = TextureAssociateEntry{atlas, coverage, drawnPage.positions};
}

bool AssetsManager::addGraphics(std::vector<vec::DisplayObjectPtr> items, const std::string& prefix) {
  if (prefix.empty()) {
    const DrawnGraphics drawn = drawGraphics(std::move(items), DynamicAtlas::DEFAULT_CANVAS_WIDTH);
    for (std::size_t page = 0; page < drawn.pages.size(); ++page) addDrawnPage(drawn, page);
    return true;
  }
  const std::vector<vec::SpritePtr> pages = organizeLayouts(std::move(items));
  std::vector<std::vector<std::string>> pageNames;
  for (const vec::SpritePtr& page : pages) pageNames.push_back(namesOn(*page));

  // Whatever this set had cached is void from the first page file on.
  services_.store.saveProperty(prefix, int64_t{0});
  bool written = true;
  std::vector<UnsavedPage> built;

  for (std::size_t n = 1; n <= pages.size(); ++n) {
    vec::Sprite& page = *pages[n - 1];
    const std::vector<std::string>& names = pageNames[n - 1];
    for (const std::string& name : names) {
      TextureAssociateEntry mark;
      mark.tmp = true;
      textureAssociate_[name] = mark;
    }

    const std::string file = prefix + std::to_string(n);
    DynamicAtlas::fromClipContainer(page, 1, 0, true, false, file);
    const std::string description = atlasDescriptionText(DynamicAtlas::lastGeneratedXML->document_element());
    if (written) {
      std::vector<uint8_t> png = media::encodePng(*DynamicAtlas::lastCanvasGenerated);
      std::vector<uint8_t> xml(description.begin(), description.end());
      written = !png.empty() && services_.device.saveToFile(png, file + ".png") &&
                services_.device.saveToFile(xml, file + ".xml");
    }
    built.push_back(UnsavedPage{DynamicAtlas::lastCanvasGenerated, description, names});
    for (const std::string& name : names) textureAssociate_.erase(name);
  }
  DynamicAtlas::lastPositions.reset();
  DynamicAtlas::lastCanvasGenerated.reset();

  if (!written) {
    // No trusted cache this time; the pages stay in memory so the set can still be shown this run.
    unsaved_[prefix] = std::move(built);
    return false;
  }
  for (UnsavedPage& page : built) page.canvas->dispose();
  unsaved_.erase(prefix);
  services_.store.associateTextures(prefix, pageNames);
  return true;
}

}  // namespace game

namespace game {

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
        if (!rebuildSet(loaded)) {
          registerLoaded(loaded, atlases);
          done();
          return;
        }
        for (const auto& atlas : atlases)
          if (atlas) atlas->dispose();
        loadSet(loaded, std::move(done), false);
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
    auto atlas = std::make_shared<gpu::TextureAtlas>(gpu::Texture::fromBitmap(uploadRenderer(), page.canvas),
                                                     page.description);
    for (const std::string& name : page.names) textureAssociate_[name] = TextureAssociateEntry{atlas, nullptr, nullptr};
  }
}

}  // namespace game

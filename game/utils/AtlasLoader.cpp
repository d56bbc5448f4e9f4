#include "game/utils/AtlasLoader.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/Loop.h"
#include "display/Texture.h"
#include "media/FileBatchLoader.h"
#include "media/ReadAhead.h"

namespace game {

namespace {

// A page decoded and not yet up is a whole page in memory beside the pages
// already up: only so many are read at once.
constexpr std::size_t kPagesInFlight = 2;

// The one pending load. Each page decodes on a thread of its own; the pages
// go up to the GPU in order, at most one a loop turn, so that no frame
// carries the uploads of a whole set.
struct PendingLoad {
  bool active = false;
  AtlasLoader::Callback callback;
  AtlasLoader::Params params;
  // Null for a page not started yet.
  std::vector<std::unique_ptr<media::FileBatchLoader>> pageLoaders;
  std::vector<media::ReadAhead::Files> pageFileLists;
  std::string prefix;
  gpu::Renderer* renderer = nullptr;
  AtlasLoader::Atlases atlases;
  std::optional<uint64_t> lastUploadTurn;
  bool retryPosted = false;
};

PendingLoad& pending() {
  static PendingLoad load;
  return load;
}

std::string pageName(const std::string& prefix, std::size_t number) { return prefix + std::to_string(number); }

media::ReadAhead& pagesReadAhead() {
  static media::ReadAhead pages;
  return pages;
}

std::string loaderName(const std::string& page) { return "atlas-page-" + page; }

// A page's picture and description, keyed by their file names.
media::ReadAhead::Files pageFiles(const std::string& page, const plat::AppStorage& storage) {
  media::ReadAhead::Files files;
  for (const char* extension : {".png", ".xml"}) {
    // A name the storage refuses cannot be there; an empty path loads as missing.
    const std::string key = page + extension;
    files.emplace_back(storage.pathOf(key).value_or(std::filesystem::path{}), key);
  }
  return files;
}

// The top-left part of a page its regions use, one texel wider and taller
// where the page has it, so that filtering at a region's far edge reads
// what it read on the whole page. A page's last rows and columns are often
// empty; its texture need not hold them.
gpu::GpuTexture::Part usedPart(const media::Bitmap& page, std::string_view xml) {
  const core::Point reach = gpu::TextureAtlas::reach(xml);
  return gpu::GpuTexture::Part::covering(static_cast<int>(std::ceil(reach.x)), static_cast<int>(std::ceil(reach.y)),
                                         page);
}

std::shared_ptr<gpu::TextureAtlas> makePage(media::FileBatchLoader& loader, gpu::Renderer& renderer,
                                            const std::string& page, const std::filesystem::path& pngFile) {
  media::BitmapPtr bitmap = loader.takeBitmap(page + ".png");
  const auto xml = loader.takeXml(page + ".xml");
  if (!bitmap || !xml) return nullptr;
  std::shared_ptr<gpu::TextureAtlas> atlas;
  try {
    // A lost context reads the whole file again and keeps the same part.
    auto texture = gpu::Texture::fromBitmapPart(renderer, *bitmap, usedPart(*bitmap, xml->text),
                                                gpu::TextureSource::file(pngFile));
    atlas = std::make_shared<gpu::TextureAtlas>(texture, xml->text);
  } catch (const std::exception&) {
    atlas = nullptr;  // a page too large to upload or a description that cannot be read
  }
  bitmap->dispose();
  return atlas;
}

void finish() {
  PendingLoad& load = pending();
  AtlasLoader::Atlases atlases = std::move(load.atlases);
  AtlasLoader::Callback callback = std::move(load.callback);
  AtlasLoader::Params params = std::move(load.params);
  const std::string prefix = load.prefix;
  const std::optional<uint64_t> lastUploadTurn = load.lastUploadTurn;
  load = PendingLoad{};
  // A load started in the callback uploads nothing more this turn.
  load.lastUploadTurn = lastUploadTurn;
  callback(atlases, prefix, std::move(params));
}

void uploadNext();

// Starts reading the page at that index, unless it is past the set.
void startPage(PendingLoad& load, std::size_t index) {
  if (index >= load.pageLoaders.size()) return;
  load.pageLoaders[index] =
      pagesReadAhead().take(loaderName(pageName(load.prefix, index + 1)), load.pageFileLists[index], uploadNext);
}

// Uploads the next page, which has arrived, and starts reading another.
void uploadPage(PendingLoad& load, uint64_t turn) {
  std::unique_ptr<media::FileBatchLoader>& loader = load.pageLoaders[load.atlases.size()];
  const std::size_t number = load.atlases.size() + 1;
  // The page's picture is the first of its files.
  const std::filesystem::path& pngFile = load.pageFileLists[number - 1].front().first;
  load.atlases.push_back(makePage(*loader, *load.renderer, pageName(load.prefix, number), pngFile));
  load.lastUploadTurn = turn;
  loader->clear();
  loader.reset();
  startPage(load, number - 1 + kPagesInFlight);
}

// Uploads the next page when it has arrived and no page went up this turn;
// calls back in the turn of the last upload.
void uploadNext() {
  PendingLoad& load = pending();
  if (!load.active) return;  // cancelled after this turn was posted
  load.retryPosted = false;
  const uint64_t turn = core::Loop::current().frameCount();
  while (load.atlases.size() < load.pageLoaders.size()) {
    if (!load.pageLoaders[load.atlases.size()]->arrived()) return;  // its completion calls again
    if (load.lastUploadTurn == turn) {
      if (!load.retryPosted) core::post(uploadNext);
      load.retryPosted = true;
      return;
    }
    uploadPage(load, turn);
  }
  finish();
}

}  // namespace

void AtlasLoader::getAtlases(const std::string& prefix, uint32_t pageCount, const plat::AppStorage& storage,
                             gpu::Renderer& renderer, Callback callback, Params params) {
  PendingLoad& load = pending();
  if (load.active) throw std::logic_error("AtlasLoader: a load is already pending");
  load.active = true;
  load.callback = std::move(callback);
  load.params = std::move(params);
  load.prefix = prefix;
  load.renderer = &renderer;
  for (uint32_t n = 1; n <= pageCount; ++n) {
    load.pageFileLists.push_back(pageFiles(pageName(prefix, n), storage));
  }
  load.pageLoaders.resize(pageCount);
  for (std::size_t index = 0; index < kPagesInFlight; ++index) startPage(load, index);
  const uint64_t turn = core::Loop::current().frameCount();
  // A first page read ahead may be here already: it goes up now rather than a turn later.
  if (pageCount > 0 && load.pageLoaders.front()->arrived() && load.lastUploadTurn != turn) {
    uploadPage(load, turn);
    core::post(uploadNext);
  }
  if (pageCount == 0) core::post(uploadNext);
}

void AtlasLoader::readAhead(const std::string& prefix, uint32_t pageCount, const plat::AppStorage& storage) {
  for (uint32_t n = 1; n <= pageCount; ++n) {
    const std::string page = pageName(prefix, n);
    pagesReadAhead().start(loaderName(page), pageFiles(page, storage));
  }
}

void AtlasLoader::dropReadAhead(const std::string& prefix) {
  for (std::size_t n = 1; pagesReadAhead().holds(loaderName(pageName(prefix, n))); ++n)
    pagesReadAhead().drop(loaderName(pageName(prefix, n)));
}

bool AtlasLoader::loading() { return pending().active; }

void AtlasLoader::cancel() {
  pending() = PendingLoad{};
  pagesReadAhead().clear();
}

}  // namespace game

#include "game/utils/AtlasLoader.h"

#include <stdexcept>

#include "display/Texture.h"
#include "media/FileBatchLoader.h"

namespace game {

namespace {

// The one pending load.
struct PendingLoad {
  AtlasLoader::Callback callback;
  AtlasLoader::Params params;
  std::unique_ptr<media::FileBatchLoader> loader;
  uint32_t pageCount = 0;
  std::string prefix;
  gpu::Renderer* renderer = nullptr;
  std::vector<std::filesystem::path> pngFiles;
};

PendingLoad& pending() {
  static PendingLoad load;
  return load;
}

std::shared_ptr<gpu::TextureAtlas> makePage(media::FileBatchLoader& loader, gpu::Renderer& renderer,
                                            const std::string& pngKey, const std::string& xmlKey,
                                            const std::filesystem::path& pngFile) {
  media::BitmapPtr bitmap = loader.takeBitmap(pngKey);
  const auto xml = loader.takeXml(xmlKey);
  if (!bitmap || !xml) return nullptr;
  std::shared_ptr<gpu::TextureAtlas> atlas;
  try {
    auto page = gpu::Texture::fromBitmap(renderer, *bitmap, gpu::TextureSource::file(pngFile));
    atlas = std::make_shared<gpu::TextureAtlas>(page, xml->text);
  } catch (const std::exception&) {
    atlas = nullptr;  // a page too large to upload or a description that cannot be read
  }
  bitmap->dispose();
  return atlas;
}

void onAllLoaded() {
  PendingLoad& load = pending();
  AtlasLoader::Atlases atlases;
  for (uint32_t n = 1; n <= load.pageCount; ++n) {
    const std::string page = load.prefix + std::to_string(n);
    atlases.push_back(makePage(*load.loader, *load.renderer, page + ".png", page + ".xml", load.pngFiles[n - 1]));
  }
  load.loader->clear();
  load.loader.reset();

  AtlasLoader::Callback callback = std::move(load.callback);
  AtlasLoader::Params params = std::move(load.params);
  const std::string prefix = load.prefix;
  load = PendingLoad{};
  callback(atlases, prefix, std::move(params));
}

}  // namespace

void AtlasLoader::getAtlases(const std::string& prefix, uint32_t pageCount, const core::AppStorage& storage,
                             gpu::Renderer& renderer, Callback callback, Params params) {
  PendingLoad& load = pending();
  if (load.loader) throw std::logic_error("AtlasLoader: a load is already pending");
  load.callback = std::move(callback);
  load.params = std::move(params);
  load.prefix = prefix;
  load.pageCount = pageCount;
  load.renderer = &renderer;
  load.loader = std::make_unique<media::FileBatchLoader>("atlas-loader");
  for (uint32_t n = 1; n <= pageCount; ++n) {
    const std::string page = prefix + std::to_string(n);
    // A name the storage refuses cannot be there; an empty path loads as missing.
    const auto png = storage.pathOf(page + ".png").value_or(std::filesystem::path{});
    const auto xml = storage.pathOf(page + ".xml").value_or(std::filesystem::path{});
    load.pngFiles.push_back(png);
    load.loader->add(png, page + ".png");
    load.loader->add(xml, page + ".xml");
  }
  load.loader->start(onAllLoaded);
}

}  // namespace game

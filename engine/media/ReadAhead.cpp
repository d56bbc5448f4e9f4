/*
 * Keeps started loaders in a map by name; take moves one out and attaches the caller's callback,
 * or starts a fresh loader when the name is absent or its files differ.
 */
#include "media/ReadAhead.h"

namespace media {

std::unique_ptr<FileBatchLoader> ReadAhead::loaderOf(const std::string& name, const Files& files) {
  auto loader = std::make_unique<FileBatchLoader>(name);
  for (const auto& [file, key] : files) loader->add(file, key);
  return loader;
}

void ReadAhead::start(const std::string& name, const Files& files) {
  Batch batch{files, loaderOf(name, files)};
  batch.loader->start({});
  batches_.insert_or_assign(name, std::move(batch));
}

std::unique_ptr<FileBatchLoader> ReadAhead::take(const std::string& name, const Files& files,
                                                 std::function<void()> onAllComplete) {
  const auto found = batches_.find(name);
  if (found != batches_.end()) {
    Batch batch = std::move(found->second);
    batches_.erase(found);
    // Order and keys count in this comparison. On a mismatch the batch, already out of the map, is
    // destroyed at the end of this block.
    if (batch.files == files) {
      batch.loader->onComplete(std::move(onAllComplete));
      return std::move(batch.loader);
    }
  }
  auto loader = loaderOf(name, files);
  loader->start(std::move(onAllComplete));
  return loader;
}

}  // namespace media

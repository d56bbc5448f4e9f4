#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/FileBatchLoader.h"

namespace media {

// Batches of files loaded before anyone asks for them, each batch on a
// thread of its own, so that code which would read them one after another
// later finds them decoded or on their way. A batch is handed over only to
// a caller asking for exactly the files it holds.
class ReadAhead {
 public:
  // Each file with the key it is taken by, as FileBatchLoader::add has them.
  using Files = std::vector<std::pair<std::filesystem::path, std::string>>;

  // Starts loading the files as the batch called name, in place of any batch of that name.
  void start(const std::string& name, const Files& files);
  // The batch read ahead as name, handed over still loading or loaded, or
  // else a new one started now; onAllComplete runs once on a later loop
  // turn when every file has arrived or failed, as FileBatchLoader::start says.
  std::unique_ptr<FileBatchLoader> take(const std::string& name, const Files& files,
                                        std::function<void()> onAllComplete);
  bool holds(const std::string& name) const { return batches_.count(name) != 0; }
  // Drops a batch not taken, stopping its load.
  void drop(const std::string& name) { batches_.erase(name); }
  void clear() { batches_.clear(); }

 private:
  struct Batch {
    Files files;
    std::unique_ptr<FileBatchLoader> loader;
  };

  static std::unique_ptr<FileBatchLoader> loaderOf(const std::string& name, const Files& files);

  std::map<std::string, Batch> batches_;
};

}  // namespace media

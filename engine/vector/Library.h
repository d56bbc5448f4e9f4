#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "vector/ArtTemplates.h"
#include "vector/MovieClip.h"

namespace vec {

// The packaged art: <directory>/<Symbol>.svg makes the symbol of that name.
// Each file is parsed once, on first use; every create() after that only
// copies the parsed parts. Files that cannot be read give no clip and an
// error naming the file and line. create and load may be called from any
// thread; the instances they make belong to the caller alone.
class Library {
 public:
  // Registers the faces of fontsDirectory (by default the fonts beside the
  // art directory, else the package's) unless that directory already was,
  // so that text in the art measures and draws.
  explicit Library(std::filesystem::path artDirectory, std::filesystem::path fontsDirectory = {});

  // A new instance on its first frame; null when the symbol is missing or bad (see error()).
  MovieClipPtr create(const std::string& symbol);
  // The same for art the caller cannot do without: throws std::runtime_error
  // "art <symbol>: <why>" instead, the reason being this call's own even
  // while other threads create.
  MovieClipPtr require(const std::string& symbol);
  // Parses the symbol now; false with error() set when it cannot be read.
  bool load(const std::string& symbol);
  bool has(const std::string& symbol) const;
  // Names of every symbol file in the directory, sorted.
  std::vector<std::string> symbols() const;
  // Why the last create or load failed.
  std::string error() const;
  // Drops the parsed symbols; the next create() of each parses its file
  // again. For after a burst of art that is not made again soon, such as
  // atlas pages drawn once: its parsed parts need not stay in memory.
  // Instances keep what they share with their symbols.
  void forgetParsed();

  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::shared_ptr<const ClipTemplate> symbol(const std::string& name, std::string& error);
  MovieClipPtr instantiate(const std::string& name, std::string& why);

  std::filesystem::path directory_;
  std::map<std::string, std::shared_ptr<const ClipTemplate>> parsed_;
  std::map<std::string, std::string> failed_;
  std::set<std::string> loading_;
  std::string error_;
  mutable std::mutex mutex_;
};

}  // namespace vec

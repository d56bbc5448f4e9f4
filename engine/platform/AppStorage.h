#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/AppNames.h"

namespace plat {

struct WriteResult {
  bool ok = false;
  std::string error;  // what failed, for a log line; empty when ok
  explicit operator bool() const { return ok; }
};

// Whether the game can keep its saved progress and cache in a directory.
struct DataDirectoryCheck {
  enum class State {
    Writable,
    ReadOnly,  // there, but nothing can be written in it: the game runs saving nothing
    Unusable,  // no directory and none can be made there
  };
  State state = State::Writable;
  std::string problem;  // for the user; empty when writable
};

// The app's two directories: its private data directory, where it writes,
// and the read-only assets directory of the package. File names are relative
// to them; a name that would lead outside ("..", an absolute path) is refused.
class AppStorage {
 public:
  AppStorage(std::filesystem::path dataDirectory, std::filesystem::path assetsDirectory);
  // The storage of the app of these names, in its default directories.
  explicit AppStorage(AppNames names);

  // Process-wide storage. Until the app is named it belongs to no app: the
  // assets beside the program or in the source tree, no data directory (no
  // data file is read or written) and a store kept in memory.
  static AppStorage& instance();
  // Makes instance() the app's storage; main() calls it before anything else.
  static void nameApp(const AppNames& names);
  // Empty until the app is named.
  const AppNames& names() const { return names_; }

  // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, else the platform's
  // per-user app directory; none for an app without a name.
  static std::filesystem::path defaultDataDirectory(const AppNames& names);
  // The directory in the app's assets variable, else a package's assets
  // beside or above the executable (assets/, ../assets/, ../../assets/, or
  // ../share/<name>/assets/ of an installed one), else the source tree's assets/.
  static std::filesystem::path defaultAssetsDirectory(const AppNames& names = {});
  // Whether the directory holds the game's assets: art/, fonts/ and sounds/.
  static bool holdsAssets(const std::filesystem::path& dir);

  const std::filesystem::path& dataDirectory() const { return dataDir_; }
  void setDataDirectory(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  const std::filesystem::path& assetsDirectory() const { return assetsDir_; }
  void setAssetsDirectory(std::filesystem::path dir) { assetsDir_ = std::move(dir); }

  // Makes a data directory when it is missing, then tries a write in it.
  static DataDirectoryCheck checkDataDirectory(const std::filesystem::path& dir);

  // The path of a data file, or none when the name is refused or there is
  // no data directory.
  std::optional<std::filesystem::path> pathOf(const std::string& name) const;
  std::optional<std::filesystem::path> assetPathOf(const std::string& name) const;
  bool exists(const std::string& name) const;
  std::optional<std::vector<uint8_t>> read(const std::string& name) const;

  // Replaces the file atomically: the bytes go to a temporary file in the
  // same directory, are synced, and the temporary is renamed over the name.
  // On failure the old file, if any, is left as it was.
  WriteResult write(const std::string& name, std::span<const uint8_t> bytes) const;

 private:
  AppNames names_;
  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;
};

}  // namespace plat

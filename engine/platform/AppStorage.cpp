/*
 * Finds an app's data and assets directories and reads and writes files there by relative name.
 * Each name passes through resolve, which turns it into a path below the base directory or refuses
 * it. A write fills a temporary file beside the target, syncs it and renames it over the target,
 * so the old content stays until the new is complete. The shared instance starts without names,
 * and so without a data directory, until nameApp replaces its contents.
 */
#include "platform/AppStorage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Judges the text of the name alone. "saves/../a.db" normalises to "a.db" and passes;
// "saves/../../a.db" becomes "../a.db" and is refused, as is "saves/", which names no file.
std::optional<fs::path> resolve(const fs::path& base, const std::string& name) {
  // An empty base would otherwise make the name relative to the working directory.
  if (base.empty()) return std::nullopt;
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  const fs::path relative(name);
  if (relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  const fs::path normal = relative.lexically_normal();
  if (normal.empty() || !normal.has_filename() || normal == ".") return std::nullopt;
  if (*normal.begin() == "..") return std::nullopt;
  return base / normal;
}

std::string describe(const std::string& what, const fs::path& path, int error) {
  return what + " " + path.string() + ": " + std::generic_category().message(error);
}

// Temporaries of this name left by a writer that was killed mid-write.
void removeStaleTemporaries(const fs::path& dir, const std::string& prefix) {
  // Best effort: an error ends the sweep or leaves a file behind, as the write that calls this has
  // already succeeded.
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

// Takes over a string allocated by SDL, which must go back through SDL_free; null, SDL's sign of
// failure, gives none.
std::optional<fs::path> sdlDirectory(char* owned) {
  if (!owned) return std::nullopt;
  fs::path dir(owned);
  SDL_free(owned);
  return dir;
}

}  // namespace

AppStorage::AppStorage(fs::path dataDirectory, fs::path assetsDirectory)
    : dataDir_(std::move(dataDirectory)), assetsDir_(std::move(assetsDirectory)) {}

AppStorage::AppStorage(AppNames names)
    : names_(std::move(names)), dataDir_(defaultDataDirectory(names_)), assetsDir_(defaultAssetsDirectory(names_)) {}

AppStorage& AppStorage::instance() {
  static AppStorage storage{AppNames{}};
  return storage;
}

// Assigns to the one instance, so references to it stay valid and see the new directories, while
// paths obtained earlier still point to the old ones.
void AppStorage::nameApp(const AppNames& names) { instance() = AppStorage(names); }

fs::path AppStorage::defaultDataDirectory(const AppNames& names) {
  // The empty path makes pathOf refuse every file name.
  if (names.name.empty()) return {};
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / names.name;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / names.name;
  if (auto pref = sdlDirectory(SDL_GetPrefPath(names.title.c_str(), names.name.c_str()))) return *pref;
  return fs::current_path() / (names.name + "-data");
}

fs::path AppStorage::defaultAssetsDirectory(const AppNames& names) {
  // A directory set by the variable is taken as it stands, without the holdsAssets test the
  // candidates below must pass.
  if (!names.assetsVariable.empty())
    if (const char* env = std::getenv(names.assetsVariable.c_str()); env && *env) return fs::path(env);
  if (auto base = sdlDirectory(SDL_GetBasePath())) {
    std::vector<fs::path> candidates{"assets", "../assets", "../../assets"};
    if (!names.name.empty()) candidates.push_back(fs::path("../share") / names.name / "assets");
    for (const fs::path& relative : candidates) {
      // A build tree has directories named assets too; the package's holds its art.
      const fs::path candidate = (*base / relative).lexically_normal();
      if (holdsAssets(candidate)) return candidate;
    }
  }
  // The last resort is a path fixed at build time; the macro must be defined by the build.
  return fs::path(PLATFORM_SOURCE_ASSETS_DIR);
}

bool AppStorage::holdsAssets(const fs::path& dir) {
  std::error_code ec;
  for (const char* part : {"art", "fonts", "sounds"})
    if (!fs::is_directory(dir / part, ec)) return false;
  return true;
}

// Creates a missing directory, parents included, so the check itself can leave a new empty
// directory behind.
DataDirectoryCheck AppStorage::checkDataDirectory(const fs::path& dir) {
  using State = DataDirectoryCheck::State;
  std::error_code ec;
  const auto status = fs::status(dir, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return {State::Unusable, "not a directory"};
  if (!fs::exists(status)) {
    fs::create_directories(dir, ec);
    if (ec) return {State::Unusable, "cannot create it: " + ec.message()};
  }
  // Permission bits do not tell (root writes anywhere, a read-only mount refuses
  // everyone): only a write does.
  const fs::path probe = dir / (".write-check-" + std::to_string(::getpid()));
  // O_EXCL makes sure the probe is a new file, so the unlink below removes nothing that was there
  // before.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return {State::ReadOnly, "cannot write in it: " + std::generic_category().message(errno)};
  ::close(fd);
  ::unlink(probe.c_str());
  return {State::Writable, {}};
}

std::optional<fs::path> AppStorage::pathOf(const std::string& name) const { return resolve(dataDir_, name); }

std::optional<fs::path> AppStorage::assetPathOf(const std::string& name) const {
  return resolve(assetsDir_, name);
}

bool AppStorage::exists(const std::string& name) const {
  const auto path = pathOf(name);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

std::optional<std::vector<uint8_t>> AppStorage::read(const std::string& name) const {
  const auto path = pathOf(name);
  std::error_code ec;
  if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
  // An empty file gives an empty vector, which callers must tell apart from none.
  const auto size = fs::file_size(*path, ec);
  std::ifstream in(*path, std::ios::binary);
  if (ec || !in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken counts as unreadable rather than being returned
  // short.
  if (static_cast<uintmax_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
}

WriteResult AppStorage::write(const std::string& name, std::span<const uint8_t> bytes) const {
  const auto target = pathOf(name);
  if (!target) return {false, std::string("refused file name ").append(name)};
  const fs::path dir = target->parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return {false, "cannot create " + dir.string() + ": " + ec.message()};

  // The process id tells processes apart and the counter tells writes within one process apart:
  // the first write of save.db in process 412 uses .save.db.tmp-412-1.
  static std::atomic<uint64_t> counter{0};
  std::string tempPrefix = ".";
  tempPrefix.append(target->filename().string()).append(".tmp-");
  std::string tempName = tempPrefix;
  tempName.append(std::to_string(::getpid()))
      .append("-")
      .append(std::to_string(++counter));
  // Kept in the target's own directory, because rename cannot move a file across file systems.
  const fs::path temp = dir / tempName;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {false, describe("cannot create", temp, errno)};

  auto fail = [&](const char* what, int error) {
    ::unlink(temp.c_str());
    return WriteResult{false, describe(what, *target, error)};
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal came before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      // Saved first, since close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return fail("cannot write", error);
    }
    // A write may take fewer bytes than asked; the next round goes on from there.
    done += static_cast<std::size_t>(n);
  }
  // Synced before the rename, or a crash could leave the target's name on incomplete content.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("cannot sync", error);
  }
  if (::close(fd) != 0) return fail("cannot close", errno);
  if (::rename(temp.c_str(), target->c_str()) != 0) return fail("cannot replace", errno);

  // Make the rename itself durable. The new content is in place either way,
  // so a directory that cannot be synced is no failure of the write.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  // By now this write's own temporary has been renamed, so the prefix no longer matches it.
  removeStaleTemporaries(dir, tempPrefix);
  return {true, {}};
}

}  // namespace plat

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace plat {

// Text, whole numbers and reals keep their kind; reals come back bit for bit.
using StoreValue = std::variant<std::string, int64_t, double>;

// A named key-value store in a directory, kept in the SQLite file <name>.db.
// Every write is committed durably before it returns, so a process killed at
// any moment leaves the last committed value. A file that is not a readable
// database is moved aside when the store is opened (<name>.db.corrupt-<n>)
// and an empty store is used; when no file can be opened at all, the store
// lives in memory for the run, starting from a copy of a file it may read
// but not write. A store without a directory or a name lives in memory too.
class KeyValueStore {
 public:
  KeyValueStore(const std::filesystem::path& directory, const std::string& name);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The app's store, named after it, in its data directory (AppStorage),
  // opened on first use; in memory for an app without a name.
  static KeyValueStore& local();

  // Closes this store and opens the one of the same name in that directory,
  // as construction does; nothing happens when it is the directory already
  // open. For a process that runs the game more than once, each run in a
  // data directory of its own.
  void reopenIn(const std::filesystem::path& directory);

  std::optional<StoreValue> get(const std::string& key) const;
  // False when the value was not stored (a NaN, or the disk refused it).
  bool set(const std::string& key, const StoreValue& value);
  // All entries in one transaction: one durable commit for the lot.
  bool setMany(const std::vector<std::pair<std::string, StoreValue>>& entries);
  // Keys that begin with prefix, in byte order.
  std::vector<std::string> keysWithPrefix(const std::string& prefix) const;
  // Writes are already durable; this folds the write-ahead log into the file.
  void flush();

  // Where a damaged file was moved at open, if one was.
  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
  // False when the store could not be kept on disk and lives in memory.
  bool persistent() const { return persistent_; }

 private:
  // The file, else memory, as construction does.
  void open();
  // SQLITE_OK, or why the file could not be used.
  int openFile();
  void openInMemory();
  void copyIntoMemory();
  void close();
  void moveAside();
  bool prepareSchema();
  bool write(const std::vector<std::pair<std::string, StoreValue>>& entries);

  std::filesystem::path directory_;
  std::string name_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool persistent_ = false;
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace plat

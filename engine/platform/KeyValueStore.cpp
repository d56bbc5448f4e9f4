/*
 * Keeps typed values by key in one SQLite table, in a file when one can be used and otherwise in a
 * memory database behind the same handle. Opening goes down a ladder: the file is tried and
 * checked, a damaged one is moved aside and the open tried once more, and any remaining failure
 * ends in memory. Reads and writes then use short-lived prepared statements on db_, and both
 * setters meet in one transaction. When even memory cannot be opened db_ is null: reads find
 * nothing and writes return false.
 */
#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <system_error>

#include "platform/AppStorage.h"

namespace plat {

namespace {

// Owns a prepared statement for one scope, so early returns finalize it too. Test it before
// binding: a null database or SQL that does not compile leaves it empty.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

  // The explicit length keeps text with NUL bytes whole, and SQLITE_TRANSIENT makes SQLite copy
  // it, so the string need not outlive the call.
  bool bindText(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
  }
  bool bindValue(int index, const StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return bindText(index, *text);
    if (const auto* whole = std::get_if<int64_t>(&value))
      return sqlite3_bind_int64(stmt_, index, *whole) == SQLITE_OK;
    return sqlite3_bind_double(stmt_, index, std::get<double>(value)) == SQLITE_OK;
  }
  std::string columnText(int column) const {
    // Fetch the bytes before asking for their count, as SQLite requires. An empty value may give a
    // null pointer and becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool execute(sqlite3* db, const char* sql, int* error = nullptr) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (error) *error = rc;
  return rc == SQLITE_OK;
}

bool isDamage(int rc) {
  // Extended codes carry the primary code in the low byte: 267, a kind of corruption, gives 11,
  // SQLITE_CORRUPT.
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLITE_ROW when SQLite finds the database sound, else what it found.
int quickCheck(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
  if (!check) return sqlite3_errcode(db);
  const int rc = sqlite3_step(check.get());
  // Problems come back as ordinary rows, so a first row other than "ok" is turned into the error
  // code that isDamage() knows.
  return rc == SQLITE_ROW && check.columnText(0) != "ok" ? SQLITE_CORRUPT : rc;
}

// The file as an SQLite URI path: '?', '#' and '%' would end or escape it.
std::string uriPath(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string path;
  for (const char c : file.string()) {
    if (c == '?' || c == '#' || c == '%') {
      path += '%';
      // Two hex digits per byte: '?' is 0x3F and becomes "%3F".
      path += kHex[static_cast<unsigned char>(c) >> 4];
      path += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      path += c;
    }
  }
  return path;
}

// The companions SQLite keeps beside a database file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& directory, const std::string& name)
    : directory_(directory), name_(name) {
  open();
}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::reopenIn(const std::filesystem::path& directory) {
  if (directory == directory_) return;
  directory_ = directory;
  // Forgotten so that a damaged file in the new directory can be moved aside in its turn;
  // openFile() does that only while this is empty.
  movedAside_.reset();
  open();
}

void KeyValueStore::open() {
  if (directory_.empty() || name_.empty()) {
    openInMemory();
    return;
  }
  file_ = directory_ / (name_ + ".db");
  std::error_code ec;
  // A failure here is not reported by itself: the open that follows fails and leads to memory.
  std::filesystem::create_directories(directory_, ec);
  int rc = openFile();
  // A second try makes sense only once the damaged file is out of the way. movedAside_ is then
  // set, so there is no third.
  if (rc != SQLITE_OK && movedAside_) rc = openFile();
  if (rc == SQLITE_OK) return;
  openInMemory();
  // A store this process may not write, as in a read-only data directory,
  // still holds the progress: the run starts from a copy of it.
  if ((rc & 0xFF) == SQLITE_READONLY) copyIntoMemory();
}

KeyValueStore& KeyValueStore::local() {
  const AppStorage& storage = AppStorage::instance();
  // Directory and name are read once, on the first call. Later changes to AppStorage do not reach
  // this store; reopenIn() moves it.
  static KeyValueStore store(storage.dataDirectory(), storage.names().name);
  return store;
}

int KeyValueStore::openFile() {
  close();
  // A path that is there but is no regular file is nothing SQLite can use;
  // it is left alone and the store runs in memory.
  std::error_code ec;
  // A missing file passes this test and is created by the open below.
  const auto status = std::filesystem::status(file_, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return SQLITE_CANTOPEN;

  // SQLite usually hands back a handle even when opening fails, so the failure path closes it too.
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    // WAL with a full sync makes each commit durable at one fsync.
    if (execute(db_, "PRAGMA journal_mode=WAL", &rc) && execute(db_, "PRAGMA synchronous=FULL", &rc)) {
      rc = quickCheck(db_);
      if (rc == SQLITE_ROW && prepareSchema()) {
        persistent_ = true;
        return SQLITE_OK;
      }
      // SQLITE_ROW means the check passed and the table could not be made. The real error is taken
      // now, before close() drops the connection that holds it.
      if (rc == SQLITE_ROW) rc = sqlite3_errcode(db_);
    }
  }
  // Closed before the file is renamed, so that no connection still has it open.
  close();
  if (isDamage(rc) && !movedAside_) moveAside();
  return rc;
}

void KeyValueStore::copyIntoMemory() {
  // Immutable: SQLite then locks nothing and creates nothing beside the file.
  const std::string uri = "file:" + uriPath(file_) + "?immutable=1";
  sqlite3* source = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    if (sqlite3_backup* copy = sqlite3_backup_init(db_, "main", source, "main")) {
      // -1 copies all pages in one step. The result is not tested here, since the check at the end
      // judges the copy.
      sqlite3_backup_step(copy, -1);
      sqlite3_backup_finish(copy);
    }
  }
  sqlite3_close_v2(source);
  // A copy that is no sound store gives way to an empty one.
  if (quickCheck(db_) != SQLITE_ROW || !prepareSchema()) openInMemory();
}

void KeyValueStore::openInMemory() {
  close();
  // On failure db_ ends up null, a state that get() and write() allow for.
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !prepareSchema()) close();
  persistent_ = false;
}

void KeyValueStore::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  persistent_ = false;
}

// Also run on an existing store, whose table and rows it leaves alone.
bool KeyValueStore::prepareSchema() {
  // The value column has no declared type, so each value keeps its own kind.
  return execute(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
}

void KeyValueStore::moveAside() {
  std::error_code ec;
  std::filesystem::path target;
  // Takes the first free number, so earlier damaged files are kept: with .corrupt-1 there, this
  // one becomes .corrupt-2.
  for (int n = 1;; ++n) {
    target = file_;
    target += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(target, ec)) break;
  }
  std::filesystem::rename(file_, target, ec);
  // If it cannot be renamed it is deleted, or the second open would meet the same damage.
  if (ec) std::filesystem::remove(file_, ec);
  // The log and journal belong to the old file and must not be found beside the new one. Often
  // there are none, and both calls then do nothing.
  for (const char* suffix : kCompanionSuffixes) {
    auto companion = file_;
    companion += suffix;
    auto companionTarget = target;
    companionTarget += suffix;
    std::filesystem::rename(companion, companionTarget, ec);
    if (ec) std::filesystem::remove(companion, ec);
  }
  movedAside_ = target;
}

std::optional<StoreValue> KeyValueStore::get(const std::string& key) const {
  Statement query(db_, "SELECT value FROM kv WHERE key = ?1");
  if (!query || !query.bindText(1, key) || sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
  // Ask for the type before reading the value, as a read may convert it. NULL counts as absent.
  switch (sqlite3_column_type(query.get(), 0)) {
    case SQLITE_INTEGER: return StoreValue(static_cast<int64_t>(sqlite3_column_int64(query.get(), 0)));
    case SQLITE_FLOAT: return StoreValue(sqlite3_column_double(query.get(), 0));
    case SQLITE_TEXT:
    case SQLITE_BLOB: return StoreValue(query.columnText(0));
    default: return std::nullopt;
  }
}

bool KeyValueStore::set(const std::string& key, const StoreValue& value) { return write({{key, value}}); }

bool KeyValueStore::setMany(const std::vector<std::pair<std::string, StoreValue>>& entries) {
  return write(entries);
}

bool KeyValueStore::write(const std::vector<std::pair<std::string, StoreValue>>& entries) {
  // SQLite would keep a NaN as NULL, which reads back as absent: refuse it.
  for (const auto& [key, value] : entries)
    if (const auto* real = std::get_if<double>(&value); real && std::isnan(*real)) return false;
  // IMMEDIATE takes the write lock at the start, so a store locked by another connection fails
  // here, after the busy timeout, before any row is written.
  if (!db_ || !execute(db_, "BEGIN IMMEDIATE")) return false;
  // A key already present gets the new value; if a key occurs twice in entries, the later one
  // wins.
  Statement upsert(db_, "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  bool ok = static_cast<bool>(upsert);
  for (const auto& [key, value] : entries) {
    if (!ok) break;
    ok = upsert.bindText(1, key) && upsert.bindValue(2, value) && sqlite3_step(upsert.get()) == SQLITE_DONE;
    // SQLite refuses new bindings on a stepped statement until it is reset.
    sqlite3_reset(upsert.get());
  }
  if (ok) ok = execute(db_, "COMMIT");
  // Undoes all entries when one fails. It also ends a transaction whose COMMIT failed, which would
  // otherwise block the next BEGIN.
  if (!ok) execute(db_, "ROLLBACK");
  return ok;
}

std::vector<std::string> KeyValueStore::keysWithPrefix(const std::string& prefix) const {
  std::vector<std::string> keys;
  // In byte order the keys sharing a prefix are adjacent, so the scan starts at the first
  // candidate and stops at the first mismatch. With "a", "lv1", "lv2", "m" and prefix "lv", it
  // reads from "lv1" and stops at "m". An empty prefix gives every key.
  Statement query(db_, "SELECT key FROM kv WHERE key >= ?1 ORDER BY key");
  if (!query || !query.bindText(1, prefix)) return keys;
  while (sqlite3_step(query.get()) == SQLITE_ROW) {
    std::string key = query.columnText(0);
    if (key.compare(0, prefix.size(), prefix) != 0) break;
    keys.push_back(std::move(key));
  }
  return keys;
}

void KeyValueStore::flush() {
  // PASSIVE folds in what it can without waiting for other connections.
  if (persistent_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace plat

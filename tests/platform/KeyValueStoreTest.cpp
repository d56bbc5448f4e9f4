/*
 * Checks that KeyValueStore keeps typed values exactly, in an SQLite file where it can and in
 * memory where it can't. Many tests write through one store, close it and open another on the same
 * directory, so that the values read come from disk. Others damage the file, take away write
 * permission or kill a writing child first, then check what the next store finds. persistent()
 * tells whether a store is on disk, and movedAside() where a damaged file went.
 */
#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

namespace {

using plat::KeyValueStore;
using plat::StoreValue;
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Same kind and, for reals, the same bits.
::testing::AssertionResult sameValue(const std::optional<StoreValue>& got, const StoreValue& want) {
  if (!got) return ::testing::AssertionFailure() << "absent";
  if (got->index() != want.index()) return ::testing::AssertionFailure() << "kind " << got->index();
  if (const auto* real = std::get_if<double>(&want)) {
    const double g = std::get<double>(*got);
    // Compares bits because == calls -0.0 and 0.0 equal, and a lost sign would go unnoticed.
    if (std::bit_cast<uint64_t>(g) != std::bit_cast<uint64_t>(*real))
      return ::testing::AssertionFailure() << "bits of " << g << " vs " << *real;
  } else if (*got != want) {
    return ::testing::AssertionFailure() << "different value";
  }
  return ::testing::AssertionSuccess();
}

struct Store : ::testing::Test {
  TempDir dir;
  // Must name the file that open() leads to: the store's name with ".db" added.
  fs::path file() const { return dir.path() / "mossbank.db"; }
  std::unique_ptr<KeyValueStore> open() { return std::make_unique<KeyValueStore>(dir.path(), "mossbank"); }
};

const std::vector<std::pair<std::string, StoreValue>>& valuesOfEveryKind() {
  // Static because a reference to it is returned. The entries sit at the edges of each kind: text
  // with a NUL inside, the integer limits, and reals such as 2.0, which must not come back as an
  // integer.
  static const std::vector<std::pair<std::string, StoreValue>> values = {
      {"versionCheck", std::string("7.0.0.0.0")},
      {"empty text", std::string()},
      {"text with nul", std::string("a\0b", 3)},
      {"utf8 \xC3\xA9", std::string("\xE2\x9C\x93")},
      {"unlocked", int64_t{51}},
      {"zero", int64_t{0}},
      {"int min", std::numeric_limits<int64_t>::min()},
      {"int max", std::numeric_limits<int64_t>::max()},
      {"mainMenuRatio", 0.3515625},
      {"third", 1.0 / 3.0},
      {"whole real", 2.0},
      {"negative zero", -0.0},
      {"smallest", std::numeric_limits<double>::denorm_min()},
      {"largest", std::numeric_limits<double>::max()},
      {"infinity", std::numeric_limits<double>::infinity()},
  };
  return values;
}

TEST_F(Store, EveryKindRoundTripsExactlyAndSurvivesReopening) {
  {
    // The inner scope closes this store before the next one opens, so the second round of checks
    // can't be answered from its memory.
    auto store = open();
    ASSERT_TRUE(store->persistent());
    for (const auto& [key, value] : valuesOfEveryKind()) {
      ASSERT_TRUE(store->set(key, value)) << key;
      EXPECT_TRUE(sameValue(store->get(key), value)) << key;
    }
  }
  auto reopened = open();
  for (const auto& [key, value] : valuesOfEveryKind()) EXPECT_TRUE(sameValue(reopened->get(key), value)) << key;
  EXPECT_EQ(reopened->get("never set"), std::nullopt);
}

// One store object for the process, one data directory a run.
TEST_F(Store, ReopenedInAnotherDirectoryItHoldsThatDirectorysValues) {
  const TempDir other;
  auto store = open();
  ASSERT_TRUE(store->set("unlocked", int64_t{30}));

  store->reopenIn(other.path());
  EXPECT_TRUE(store->persistent());
  EXPECT_FALSE(store->get("unlocked").has_value()) << "nothing of the first directory";
  ASSERT_TRUE(store->set("unlocked", int64_t{2}));
  EXPECT_TRUE(fs::exists(other / "mossbank.db"));

  store->reopenIn(other.path());  // the one open: nothing changes
  EXPECT_TRUE(sameValue(store->get("unlocked"), int64_t{2}));
  // Back in the first directory the value is still 30, so the 2 went to the other directory alone.
  store->reopenIn(dir.path());
  EXPECT_TRUE(sameValue(store->get("unlocked"), int64_t{30}));

  // Without a name it lives in memory: elsewhere is a fresh, empty store.
  KeyValueStore unnamed(dir.path(), "");
  ASSERT_TRUE(unnamed.set("unlocked", int64_t{9}));
  unnamed.reopenIn(other.path());
  EXPECT_FALSE(unnamed.persistent());
  EXPECT_FALSE(unnamed.get("unlocked").has_value());
}

TEST_F(Store, OverwriteReplacesValueAndKind) {
  auto store = open();
  store->set("unlocked", std::string("not a number"));
  store->set("unlocked", int64_t{3});
  EXPECT_TRUE(sameValue(store->get("unlocked"), int64_t{3}));
  // The number is the same but the kind changes from integer to real, and sameValue tells these
  // apart.
  store->set("unlocked", 3.0);
  EXPECT_TRUE(sameValue(store->get("unlocked"), 3.0));
}

TEST_F(Store, NaNIsRefusedAndAFailingBatchWritesNothing) {
  auto store = open();
  store->set("ratio", 0.5);
  EXPECT_FALSE(store->set("ratio", std::nan("")));
  EXPECT_TRUE(sameValue(store->get("ratio"), 0.5));

  // The NaN stands between two valid entries: "a" must not stay written from before the failure,
  // nor "b" be written after it.
  EXPECT_FALSE(store->setMany({{"a", int64_t{1}}, {"ratio", std::nan("")}, {"b", int64_t{2}}}));
  EXPECT_EQ(store->get("a"), std::nullopt);
  EXPECT_EQ(store->get("b"), std::nullopt);
}

TEST_F(Store, BatchOfAHundredKeysIsStoredWhole) {
  std::vector<std::pair<std::string, StoreValue>> entries;
  // Values cycle through 1 to 4, for example play_view6 gets 6 % 4 + 1 = 3, so a value stored
  // under a neighbouring key would show.
  for (int i = 0; i < 100; ++i) entries.emplace_back("play_view" + std::to_string(i), int64_t{i % 4 + 1});
  {
    auto store = open();
    ASSERT_TRUE(store->setMany(entries));
    store->flush();
  }
  auto reopened = open();
  for (const auto& [key, value] : entries) EXPECT_TRUE(sameValue(reopened->get(key), value)) << key;
}

TEST_F(Store, PrefixListingMatchesBytesNotPatterns) {
  auto store = open();
  // "mainXmenuA" would match "main_menu" if "_" were a wildcard, and "ab" would match "a%" if "%"
  // were one. "main_menw" differs from the prefix in its last letter alone.
  for (const char* key : {"main_menu", "main_menuTree", "main_menuSky", "main_menw", "mainXmenuA", "play_viewSky", "a%b",
                          "a%", "ab"})
    store->set(key, int64_t{1});

  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  struct Case {
    std::string prefix;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      // "_" and "%" are wildcards to SQL LIKE; here they are plain bytes.
      {"main_menu", {"main_menu", "main_menuSky", "main_menuTree"}},
      {"main_menuS", {"main_menuSky"}},
      {"a%", {"a%", "a%b"}},
      {"play_view", {"play_viewSky"}},
      {"none", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(sorted(store->keysWithPrefix(c.prefix)), c.keys) << c.prefix;
  // Each key begins with the empty prefix, so all nine are listed.
  EXPECT_EQ(store->keysWithPrefix("").size(), 9u);
}

TEST_F(Store, DamagedFileIsMovedAsideAndAnEmptyStoreUsed) {
  // Builds a sound database to damage. 400 values of 200 characters make 80,000 bytes of text,
  // enough to spread over many pages.
  auto validDatabase = [&] {
    {
      auto store = open();
      std::vector<std::pair<std::string, StoreValue>> entries;
      for (int i = 0; i < 400; ++i) entries.emplace_back("key" + std::to_string(i), std::string(200, 'x'));
      store->setMany(entries);
      store->flush();
    }
    // The main file is to be tested by itself: SQLite would otherwise look at the companion files
    // of the undamaged database as well.
    fs::remove(dir.path() / "mossbank.db-wal");
    fs::remove(dir.path() / "mossbank.db-shm");
    return readAll(file());
  };
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
  };
  const Case cases[] = {
      {"text", [] { return std::string("this is not a database\n"); }},
      {"random header", [] { return std::string(4096, '\x5A'); }},
      {"scribbled pages",
       [&] {
         std::string db = validDatabase();
         // Flips every 997th byte from offset 4196 on. The header at the start stays intact, so
         // the file still looks like a database and the damage has to be found in its pages.
         for (std::size_t i = 4096 + 100; i < db.size(); i += 997) db[i] = static_cast<char>(~db[i]);
         return db;
       }},
      {"cut short",
       [&] {
         std::string db = validDatabase();
         // The header is intact here too, but two thirds of the file are gone.
         return db.substr(0, db.size() / 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the copy moved aside by the case before, so that the number is 1 again. It has to
    // come before c.bytes(), which may build its database in this same directory.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    const std::string damaged = c.bytes();
    writeAll(file(), damaged);

    {
      auto store = open();
      ASSERT_TRUE(store->movedAside().has_value());
      EXPECT_EQ(store->movedAside()->filename(), "mossbank.db.corrupt-1");
      // The moved file keeps the damaged bytes exactly, so that nothing still in it is lost.
      EXPECT_EQ(readAll(*store->movedAside()), damaged);
      EXPECT_TRUE(store->persistent());
      EXPECT_TRUE(store->keysWithPrefix("").empty());
      EXPECT_TRUE(store->set("unlocked", int64_t{2}));
    }
    auto reopened = open();
    // The first open left a valid file in place of the damaged one, so the second finds nothing to
    // move.
    EXPECT_FALSE(reopened->movedAside().has_value());
    EXPECT_TRUE(sameValue(reopened->get("unlocked"), int64_t{2}));
  }
}

TEST_F(Store, EarlierCorruptCopiesAreKept) {
  writeAll(file(), "garbage one");
  // The returned store is dropped at once, which closes it. By then the garbage has become
  // corrupt-1 and a fresh file stands in its place, which the next line overwrites.
  open();
  writeAll(file(), "garbage two");
  auto store = open();
  ASSERT_TRUE(store->movedAside());
  EXPECT_EQ(store->movedAside()->filename(), "mossbank.db.corrupt-2");
  EXPECT_EQ(readAll(dir.path() / "mossbank.db.corrupt-1"), "garbage one");
}

TEST_F(Store, ZeroLengthFileIsAnEmptyStoreNotDamage) {
  // SQLite takes a file of no bytes for an empty database, so it must not be treated as corrupt.
  writeAll(file(), "");
  auto store = open();
  EXPECT_FALSE(store->movedAside());
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->set("k", int64_t{1}));
}

TEST_F(Store, UnusableLocationFallsBackToMemoryAndMovesNothing) {
  fs::create_directory(file());  // a directory where the file should be
  auto store = KeyValueStore(dir.path(), "mossbank");
  EXPECT_FALSE(store.persistent());
  // A directory in the file's place is not a damaged database, so it is left where it is.
  EXPECT_FALSE(store.movedAside());
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_TRUE(store.set("unlocked", int64_t{5}));
  EXPECT_TRUE(sameValue(store.get("unlocked"), int64_t{5}));

  writeAll(dir.path() / "plain-file", "x");
  // The parent is a plain file, so the directory can't be created. The store still takes values,
  // in memory.
  KeyValueStore underAFile(dir.path() / "plain-file" / "sub", "mossbank");
  EXPECT_FALSE(underAFile.persistent());
  EXPECT_TRUE(underAFile.set("k", std::string("v")));
}

// A data directory the game may read but not write: the progress shows for
// the run, and the file stays as it was. Root writes anywhere, so as root
// the store is opened by a child that has become "nobody".
TEST_F(Store, ReadOnlyDirectoryIsReadIntoMemoryAndLeftAsItWas) {
  // Characters that mean something in an SQLite URI, in the directory's name.
  const fs::path saves = dir.path() / "saves ?#%41";
  // The temporary store makes the directory, writes the value and is closed at the end of the
  // statement, before the file is read and the permissions change.
  ASSERT_TRUE(KeyValueStore(saves, "mossbank").set("unlocked", int64_t{7}));
  const fs::path saved = saves / "mossbank.db";
  const std::string before = readAll(saved);
  using fs::perms;
  const perms readable = perms::owner_read | perms::group_read | perms::others_read;
  const perms enterable = perms::owner_exec | perms::group_exec | perms::others_exec;
  // The child may run as another user, who needs to pass through this directory to reach the one
  // inside it.
  fs::permissions(dir.path(), perms::owner_all | enterable);
  // Without write permission on the directory no file can be created in it, which rules out
  // SQLite's companion files as well.
  fs::permissions(saves, readable | enterable);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because once the user is no longer root the process may not change its
    // group. Exit code 10 keeps a failure here apart from the store's own.
    if (geteuid() == 0 && (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0))
      _exit(10);
    KeyValueStore store(saves, "mossbank");
    if (store.persistent()) _exit(1);
    if (!sameValue(store.get("unlocked"), int64_t{7})) _exit(2);
    if (!store.set("unlocked", int64_t{8}) || !sameValue(store.get("unlocked"), int64_t{8})) _exit(3);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Comes before the assertions, which return from the test on failure; TempDir could not empty a
  // directory that is still read-only.
  fs::permissions(saves, perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: claims to be on disk, 2: progress not read, 3: cannot be written in memory";
  EXPECT_EQ(readAll(saved), before);
  for (const char* companion : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(fs::exists(saves / (std::string("mossbank.db") + companion))) << companion;
}

TEST_F(Store, AStoreWithoutANameOrDirectoryLivesInMemoryAndWritesNoFile) {
  // One case lacks the name and the other the directory; either alone is enough to keep the store
  // in memory.
  for (const auto& [directory, name] : {std::pair<fs::path, std::string>{dir.path(), ""}, {fs::path(), "mossbank"}}) {
    KeyValueStore store(directory, name);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.set("unlocked", int64_t{5}));
    EXPECT_TRUE(sameValue(store.get("unlocked"), int64_t{5}));
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_FALSE(fs::exists("mossbank.db")) << "nothing lands in the working directory";
}

// A writer killed at an arbitrary moment leaves the last batch it was told
// was committed (or a later one), and never half of a batch.
TEST_F(Store, KilledWriterLeavesTheLastCommittedBatchWhole) {
  // The child sends the number of each committed round through this pipe, so the parent knows what
  // has to be on disk after the kill.
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    KeyValueStore store(dir.path(), "mossbank");
    for (int64_t round = 1;; ++round) {
      std::vector<std::pair<std::string, StoreValue>> entries;
      // All twenty keys of a round hold the round's number, so a half-written batch would show as
      // two different numbers.
      for (int k = 0; k < 20; ++k) entries.emplace_back("page" + std::to_string(k), round);
      if (!store.setMany(entries)) _exit(3);
      // Sent after setMany has returned true, so a number the parent has read stands for a
      // finished commit.
      if (write(acks[1], &round, sizeof round) != sizeof round) _exit(4);
    }
  }
  // With its own write end closed, the parent reads end of file if the child dies early and the
  // assertion fails, where it would otherwise wait forever.
  close(acks[1]);
  int64_t acknowledged = 0;
  while (acknowledged < 25) ASSERT_EQ(read(acks[0], &acknowledged, sizeof acknowledged), ssize_t(sizeof acknowledged));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(acks[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = open();
  EXPECT_FALSE(store->movedAside());
  const auto first = store->get("page0");
  ASSERT_TRUE(first && std::holds_alternative<int64_t>(*first));
  // The child may have committed more rounds between the last number read and the kill. After
  // reading 25, finding 27 is fine and finding 24 is not.
  EXPECT_GE(std::get<int64_t>(*first), acknowledged);
  for (int k = 1; k < 20; ++k) EXPECT_TRUE(sameValue(store->get("page" + std::to_string(k)), *first)) << k;
}

}  // namespace

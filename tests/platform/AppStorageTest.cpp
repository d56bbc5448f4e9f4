/*
 * Checks where AppStorage places files, which names it refuses, and that a write replaces a file
 * whole or leaves the old one. The fixture supplies temporary data and asset directories. The
 * tests of interrupted writes fork a child with a file-size limit, let it fail or die there, and
 * look at the disk from the parent. The StorageDefaults tests change environment variables, which
 * belong to the whole process, so EnvVar puts the earlier values back.
 */
#include "platform/AppStorage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using plat::AppStorage;
namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Sorted because directory_iterator gives no fixed order and the tests compare whole lists.
std::vector<std::string> entriesOf(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Storage : ::testing::Test {
  TempDir data;
  TempDir assets;
  // The data directory sits one level below the temporary one, so a name that climbed out with
  // "../" would land where a test can look for it. Both TempDirs must be declared first, as their
  // paths are used here.
  AppStorage storage{data.path() / "mossbank", assets.path()};
  const fs::path& dir() const { return storage.dataDirectory(); }

  // Runs body in a child process limited to `limit` bytes per file; returns its wait status.
  int inChildWithFileLimit(rlim_t limit, bool signalKills, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      // No core dump, since some children are meant to die from a signal.
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      // Going over RLIMIT_FSIZE raises SIGXFSZ. Its default action kills the process; when it is
      // ignored, the write call fails with an error instead, much as on a full disk.
      signal(SIGXFSZ, signalKills ? SIG_DFL : SIG_IGN);
      const rlimit fileLimit{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileLimit);
      // _exit runs no destructors or exit handlers, so the child neither removes the temporary
      // directories the parent still uses nor goes on with the test.
      _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(Storage, NamesThatLeaveTheDirectoryAreRefused) {
  // Each name is paired with its expected path below the data directory, or nullopt if refused.
  // "cache/../levelBitmap.png" stays inside and is shortened, while "cache/../../outside.png" ends
  // one level above. Names for the directory itself, a trailing slash and an embedded NUL are
  // refused too; the NUL needs the explicit length of 3, or the string would stop after "a".
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"background.png", "background.png"},
      {"cache/main_menu1.png", "cache/main_menu1.png"},
      {"cache/../levelBitmap.png", "levelBitmap.png"},
      {"./x.png", "x.png"},
      {"../outside.png", std::nullopt},
      {"cache/../../outside.png", std::nullopt},
      {"..", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"cache/", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
  };
  for (const auto& [name, relative] : cases) {
    const auto path = storage.pathOf(name);
    if (relative) {
      EXPECT_EQ(path, dir() / *relative) << name;
    } else {
      EXPECT_EQ(path, std::nullopt) << name;
      EXPECT_FALSE(storage.write(name, bytesOf("x"))) << name;
      EXPECT_FALSE(storage.read(name)) << name;
      EXPECT_FALSE(storage.exists(name)) << name;
    }
  }
  EXPECT_EQ(storage.assetPathOf("images/3.jpg"), assets.path() / "images/3.jpg");
  EXPECT_EQ(storage.assetPathOf("../images/3.jpg"), std::nullopt);
  // This is where the two "outside.png" names would have led from the data directory.
  EXPECT_FALSE(fs::exists(data.path() / "outside.png"));
}

TEST_F(Storage, WriteReplacesWholeFileAndLeavesNoTemporary) {
  EXPECT_FALSE(storage.exists("background.png"));
  ASSERT_TRUE(storage.write("background.png", bytesOf("a much longer first version")));
  // Shorter than the first version, so writing over the old bytes in place would leave a tail of
  // them behind.
  ASSERT_TRUE(storage.write("background.png", bytesOf("short")));
  EXPECT_TRUE(storage.exists("background.png"));
  EXPECT_EQ(storage.read("background.png"), bytesOf("short"));
  EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"background.png"});

  ASSERT_TRUE(storage.write("empty.xml", {}));
  // An empty file reads as an empty vector, which differs from the nullopt of a missing one.
  EXPECT_EQ(storage.read("empty.xml"), std::vector<uint8_t>{});
  // No test code makes "pages"; write() has to create it.
  ASSERT_TRUE(storage.write("pages/main_menu1.xml", bytesOf("<TextureAtlas/>")));
  EXPECT_EQ(storage.read("pages/main_menu1.xml"), bytesOf("<TextureAtlas/>"));
}

TEST_F(Storage, ExistsAndReadSeeOnlyFiles) {
  fs::create_directories(dir() / "levelBitmap.png");
  EXPECT_FALSE(storage.exists("levelBitmap.png"));
  EXPECT_FALSE(storage.read("levelBitmap.png"));
  EXPECT_FALSE(storage.read("missing.png"));
}

TEST_F(Storage, WriterKilledMidWriteLeavesTheOldFile) {
  const std::vector<uint8_t> old = bytesOf("old atlas page");
  ASSERT_TRUE(storage.write("main_menu1.png", old));
  // The file-size limit kills the writer with SIGXFSZ part way through its temporary file.
  const int status = inChildWithFileLimit(4096, true, [&] {
    // 1 MiB against a limit of 4096 bytes, so the signal arrives long before the data is complete.
    storage.write("main_menu1.png", std::vector<uint8_t>(1 << 20, 0xAB));
    return 0;
  });
  // Makes sure the child really was killed; had it returned, the checks below would prove nothing
  // about an interrupted write.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(storage.read("main_menu1.png"), old);

  // The next write of that name clears what the killed writer left.
  EXPECT_EQ(entriesOf(dir()).size(), 2u);
  ASSERT_TRUE(storage.write("main_menu1.png", bytesOf("new")));
  EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"main_menu1.png"});
}

TEST_F(Storage, FailedWriteIsReportedAndLeavesTheOldFile) {
  const std::vector<uint8_t> old = bytesOf("old");
  ASSERT_TRUE(storage.write("main_menu1.png", old));
  // Disk full, as far as the writer can tell.
  const int status = inChildWithFileLimit(4096, false, [&] {
    const plat::WriteResult result = storage.write("main_menu1.png", std::vector<uint8_t>(1 << 20, 0xAB));
    // A failed expectation in the child would not reach the parent's test result, so the verdict
    // travels as the exit status: 0 when the failure was reported with a message.
    return !result.ok && !result.error.empty() ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw the write succeed";
  EXPECT_EQ(storage.read("main_menu1.png"), old);
  // A writer that survives its failure removes its own temporary file, unlike the killed one
  // above, whose file waits for the next write.
  EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"main_menu1.png"});
}

TEST_F(Storage, WriteThatCannotPlaceItsFileIsReported) {
  // A directory with something in it can't be replaced by a file, so the last step of the write
  // fails, and its contents must survive.
  fs::create_directories(dir() / "taken.png" / "inside");
  EXPECT_FALSE(storage.write("taken.png", bytesOf("x")));
  EXPECT_TRUE(fs::is_directory(dir() / "taken.png" / "inside"));

  ASSERT_TRUE(storage.write("plain", bytesOf("x")));
  // "plain" is a file, so the directory this name needs can't be made.
  const plat::WriteResult under = storage.write("plain/child.png", bytesOf("y"));
  EXPECT_FALSE(under);
  EXPECT_FALSE(under.error.empty());
  // Neither failed write leaves a temporary file.
  EXPECT_EQ(entriesOf(dir()), (std::vector<std::string>{"plain", "taken.png"}));
}

TEST(DataDirectoryCheck, TellsWritableReadOnlyAndUnusablePaths) {
  using State = plat::DataDirectoryCheck::State;
  TempDir temp;
  fs::create_directories(temp.path() / "there");
  std::ofstream(temp.path() / "file") << "x";
  struct Case {
    fs::path path;
    State state;
  };
  const Case cases[] = {
      {temp.path() / "there", State::Writable},
      {temp.path() / "missing" / "deeper", State::Writable},  // made
      {temp.path() / "file", State::Unusable},
      {temp.path() / "file" / "under", State::Unusable},
      {"/proc", State::ReadOnly},  // not writable even for root
  };
  for (const Case& c : cases) {
    const plat::DataDirectoryCheck check = AppStorage::checkDataDirectory(c.path);
    EXPECT_EQ(check.state, c.state) << c.path << ": " << check.problem;
    // The problem text is empty exactly when the directory is writable, so callers can show it for
    // both other states.
    EXPECT_EQ(check.problem.empty(), c.state == State::Writable) << c.path;
  }
  // The check isn't read-only: it makes the missing directories on the way.
  EXPECT_TRUE(fs::is_directory(temp.path() / "missing" / "deeper"));
  EXPECT_EQ(entriesOf(temp.path() / "there"), std::vector<std::string>{}) << "the probe is removed";
}

// Remembers a variable when constructed and restores it when destroyed. Unset is kept apart from
// empty, because getenv tells them apart and restoring the wrong one would change what later tests
// see.
struct EnvVar {
  std::string name;
  std::optional<std::string> saved;
  explicit EnvVar(std::string n) : name(std::move(n)) {
    if (const char* v = std::getenv(name.c_str())) saved = v;
  }
  ~EnvVar() {
    if (saved) setenv(name.c_str(), saved->c_str(), 1);
    else unsetenv(name.c_str());
  }
  // Const because it changes the process environment and not this object, which lets tests declare
  // their variables const.
  void set(const std::optional<std::string>& v) const {
    if (v) setenv(name.c_str(), v->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

const plat::AppNames kNames{.title = "Sheepfold", .name = "sheepfold", .assetsVariable = "SHEEPFOLD_ASSETS"};

TEST(StorageDefaults, DataDirectoryIsNamedAfterTheAppUnderXdgThenHome) {
  const EnvVar xdg("XDG_DATA_HOME"), home("HOME");
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  // An absolute XDG_DATA_HOME wins. When it is unset or relative, the path is built from HOME with
  // .local/share.
  const Case cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/sheepfold"},
      {std::nullopt, "/home/u", "/home/u/.local/share/sheepfold"},
      {"relative/ignored", "/home/u", "/home/u/.local/share/sheepfold"},
  };
  for (const Case& c : cases) {
    xdg.set(c.xdg);
    home.set(c.home);
    EXPECT_EQ(AppStorage::defaultDataDirectory(kNames), c.expected);
    EXPECT_EQ(AppStorage::defaultDataDirectory({}), fs::path()) << "an app without a name keeps no data";
  }
}

TEST(StorageDefaults, AssetsComeFromTheAppsVariableElseTheBuildOrSourceTree) {
  const EnvVar env(kNames.assetsVariable);
  env.set("/somewhere/assets");
  EXPECT_EQ(AppStorage::defaultAssetsDirectory(kNames), "/somewhere/assets");
  // The variable is still set here, so this shows that it is ignored without the app's names.
  // fs::equivalent compares the directories themselves, so a different spelling or a symlink
  // passes.
  EXPECT_TRUE(fs::equivalent(AppStorage::defaultAssetsDirectory(), MOSSBANK_SOURCE_ASSETS))
      << "an app without a name has no variable";
  env.set(std::nullopt);
  const fs::path found = AppStorage::defaultAssetsDirectory(kNames);
  EXPECT_TRUE(fs::is_directory(found)) << found;
  EXPECT_TRUE(fs::equivalent(found, MOSSBANK_SOURCE_ASSETS)) << found;
}

TEST(StorageDefaults, AnAppWithoutANameReadsAndWritesNoDataFile) {
  const AppStorage unnamed{plat::AppNames{}};
  EXPECT_TRUE(unnamed.dataDirectory().empty());
  // Joining the name to an empty directory would give a path relative to the working directory, so
  // no path is given at all.
  EXPECT_EQ(unnamed.pathOf("progress.bin"), std::nullopt);
  const std::vector<uint8_t> bytes{1, 2, 3};
  EXPECT_FALSE(unnamed.write("progress.bin", bytes));
  EXPECT_FALSE(fs::exists("progress.bin")) << "nothing lands in the working directory";
  EXPECT_TRUE(unnamed.assetPathOf("art")) << "the assets are still found";
}

TEST(StorageDefaults, NamingTheAppGivesTheProcessItsDirectories) {
  const EnvVar xdg("XDG_DATA_HOME"), env(kNames.assetsVariable);
  xdg.set("/xdg/data");
  env.set("/somewhere/assets");
  // instance() is shared by the whole process, so its state is copied here and assigned back at
  // the end. The checks between are EXPECTs, which let the test reach that last line even after a
  // mismatch.
  const AppStorage kept = AppStorage::instance();
  AppStorage::nameApp(kNames);
  EXPECT_EQ(AppStorage::instance().names().name, "sheepfold");
  EXPECT_EQ(AppStorage::instance().dataDirectory(), "/xdg/data/sheepfold");
  EXPECT_EQ(AppStorage::instance().assetsDirectory(), "/somewhere/assets");
  AppStorage::instance() = kept;
}

TEST(StorageDefaults, AnAssetsDirectoryNeedsItsArtFontsAndSounds) {
  const TempDir scratch;
  const fs::path dir = scratch / "assets";
  struct Case {
    std::vector<const char*> parts;
    bool holds;
  };
  for (const Case& c : {Case{{"art", "fonts", "sounds"}, true}, Case{{"art", "fonts"}, false},
                        Case{{"fonts", "sounds"}, false}, Case{{}, false}}) {
    // Starts each case from an empty directory; parts left from the case before would otherwise
    // count.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* part : c.parts) fs::create_directories(dir / part);
    EXPECT_EQ(AppStorage::holdsAssets(dir), c.holds) << c.parts.size() << " parts";
  }
  fs::remove_all(dir);
  EXPECT_FALSE(AppStorage::holdsAssets(dir)) << "a missing directory";
  EXPECT_TRUE(AppStorage::holdsAssets(MOSSBANK_SOURCE_ASSETS));
}

}  // namespace

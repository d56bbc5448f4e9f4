/*
 * Tests two jobs of MobileUtils: turning key presses and activation into signals and application
 * state, which depends on the processor architecture, and writing byte buffers to files in app
 * storage. The application is a single shared instance, so it is reset around each test, while
 * files go to a temporary directory. Keys are fed in with pressKey, and the returned event shows
 * what the handlers did to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Application.h"
#include "game/utils/MobileUtils.h"
#include "platform/AppStorage.h"

namespace {

namespace fs = std::filesystem;
using game::MobileUtils;

class MobileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.reset();
    storage.setDataDirectory(dir);
  }
  void TearDown() override { app.reset(); }

  // Read as binary so that the bytes come back unchanged. A file that cannot be opened gives an
  // empty string.
  std::string contents(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  core::Application& app = core::Application::instance();
  const TempDir scratch;
  // Refers to the path inside scratch, so scratch has to be declared before it.
  const fs::path& dir = scratch.path();
  plat::AppStorage storage{{}, {}};
};

TEST_F(MobileUtilsTest, KeysBecomeSignalsOnlyOnArm) {
  struct Case {
    const char* arch;
    int backSignals;
    bool exitsOnBack;
    bool exitsOnExitKey;
    bool keepAwakeOnActivate;
  };
  // Elsewhere the keys keep the platform's handling: on a desktop nothing closes.
  for (const Case c : {Case{"ARM", 2, false, true, true}, Case{"x86", 0, false, false, false}}) {
    // The ARM case ends with an exit requested. Without the reset the x86 case would start with
    // that request and fail.
    app.reset();
    app.overrideCpuArchitecture(c.arch);
    MobileUtils utils(app, storage);
    int backs = 0;
    utils.onBack.add([&] { ++backs; });

    const core::KeyEvent back = app.pressKey(core::keys::Back);
    app.pressKey(core::keys::Back);
    EXPECT_EQ(backs, c.backSignals) << c.arch;
    EXPECT_EQ(back.defaultPrevented, c.backSignals > 0) << c.arch;
    EXPECT_EQ(app.exitRequested(), c.exitsOnBack) << c.arch;

    const core::KeyEvent other = app.pressKey('A');
    EXPECT_EQ(other.defaultPrevented, c.backSignals > 0) << "every key's default is suppressed on " << c.arch;
    EXPECT_EQ(other.propagationStopped, c.backSignals > 0) << c.arch;

    // Set to Normal first, so that KeepAwake afterwards can only come from the activation.
    app.setIdleMode(core::IdleMode::Normal);
    app.notifyActivated();
    EXPECT_EQ(app.idleMode() == core::IdleMode::KeepAwake, c.keepAwakeOnActivate) << c.arch;

    app.pressKey(core::keys::Exit);
    EXPECT_EQ(app.exitRequested(), c.exitsOnExitKey) << c.arch;
  }
}

TEST_F(MobileUtilsTest, AnInstanceThatIsGoneHearsNoMoreKeys) {
  app.overrideCpuArchitecture("ARM");
  int backs = 0;
  {
    MobileUtils utils(app, storage);
    utils.onBack.add([&] { ++backs; });
  }
  // The untouched default shows that the key handler itself is gone, not just the signal's
  // listener.
  const core::KeyEvent back = app.pressKey(core::keys::Back);
  EXPECT_EQ(backs, 0);
  EXPECT_FALSE(back.defaultPrevented);
}

TEST_F(MobileUtilsTest, SaveReplacesTheWholeFileAndEmptiesTheBuffer) {
  MobileUtils utils(app, storage);
  EXPECT_FALSE(utils.doesFileExist("background.png"));
  std::vector<uint8_t> longer(1000, 'a');
  ASSERT_TRUE(utils.saveToFile(longer, "background.png"));
  EXPECT_TRUE(longer.empty());
  EXPECT_TRUE(utils.doesFileExist("background.png"));

  std::vector<uint8_t> shorter = {'x', 'y', 'z'};
  ASSERT_TRUE(utils.saveToFile(shorter, "background.png"));
  EXPECT_EQ(contents("background.png"), "xyz") << "no tail of the longer file is left";
  EXPECT_TRUE(shorter.empty());

  // Without a name the bytes go to out.png, and doesFileExist falls back on the same name.
  std::vector<uint8_t> unnamed = {'1'};
  ASSERT_TRUE(utils.saveToFile(unnamed));
  EXPECT_TRUE(utils.doesFileExist());
  EXPECT_EQ(contents("out.png"), "1");
}

TEST_F(MobileUtilsTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  MobileUtils utils(app, storage);
  std::vector<uint8_t> first = {'o', 'l', 'd'};
  ASSERT_TRUE(utils.saveToFile(first, "main_menu1.png"));
  // The file can no longer be replaced: its name now needs a directory that is a file.
  std::vector<uint8_t> bytes = {'n', 'e', 'w'};
  // A failed write returns a false result with an error text, and empties the buffer just as a
  // successful one does; a caller who wants to try again needs a copy.
  const plat::WriteResult underFile = utils.saveToFile(bytes, "main_menu1.png/page.png");
  EXPECT_FALSE(underFile);
  EXPECT_FALSE(underFile.error.empty());
  EXPECT_TRUE(bytes.empty());

  EXPECT_EQ(contents("main_menu1.png"), "old");

  std::vector<uint8_t> outside = {'x'};
  EXPECT_FALSE(utils.saveToFile(outside, "../escape.png")) << "a name leading out of app storage";
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.png"));
}

}  // namespace

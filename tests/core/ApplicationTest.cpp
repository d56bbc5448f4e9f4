/*
 * Checks the application object's answers about the processor, its key events and their default
 * action, exit requests, the idle mode and optional services. The tests share one process-wide
 * instance, so the fixture resets it on both sides of each test. Key presses go through the
 * keyDown and keyUp signals, and the event that comes back tells whether a listener prevented the
 * default or stopped propagation.
 */
#include "core/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Keys.h"
#include "core/Loop.h"

namespace {

using core::Application;
namespace keys = core::keys;

// Resetting before and after keeps an override, a listener or an exit request of one test out of
// the next.
struct App : ::testing::Test {
  Application& app = Application::instance();
  void SetUp() override { app.reset(); }
  void TearDown() override { app.reset(); }
};

TEST_F(App, ArchitectureOverrideForcesEitherBranch) {
#if defined(__arm__) || defined(__aarch64__)
  // The expected native name is chosen at compile time from the target, so the test holds on
  // either kind of machine.
  const std::string native = "ARM";
#else
  const std::string native = "x86";
#endif
  EXPECT_EQ(app.cpuArchitecture(), native);
  app.overrideCpuArchitecture("ARM");
  EXPECT_EQ(app.cpuArchitecture(), "ARM");
  app.overrideCpuArchitecture("x86");
  EXPECT_EQ(app.cpuArchitecture(), "x86");
  // An empty optional lifts the override and brings back the native answer.
  app.overrideCpuArchitecture(std::nullopt);
  EXPECT_EQ(app.cpuArchitecture(), native);
}

TEST_F(App, BackKeyClosesTheAppOnADeviceUnlessAListenerPreventsIt) {
  struct Case {
    const char* arch;
    uint32_t key;
    bool prevent;
    bool exits;
  };
  // Only one row exits: Back, on ARM, with no listener preventing it. The same key on x86, the
  // Exit key and an ordinary letter all leave the application running.
  const Case cases[] = {
      {"ARM", keys::Back, false, true},  {"ARM", keys::Back, true, false}, {"ARM", keys::Exit, false, false},
      {"ARM", 'A', false, false},        {"x86", keys::Back, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arch) + " key " + std::to_string(c.key) + (c.prevent ? " prevented" : ""));
    // The listener added below captures this turn's `seen` by reference, so listeners of the
    // previous case have to be gone before the next key is pressed. The exit request of the first
    // case must be cleared as well.
    app.reset();
    app.overrideCpuArchitecture(c.arch);
    std::vector<uint32_t> seen;
    app.keyDown.add([&](core::KeyEvent& e) {
      seen.push_back(e.code);
      if (c.prevent) {
        e.preventDefault();
        e.stopPropagation();
      }
    });
    const core::KeyEvent result = app.pressKey(c.key);
    EXPECT_EQ(seen, std::vector<uint32_t>{c.key});
    EXPECT_EQ(result.defaultPrevented, c.prevent);
    EXPECT_EQ(result.propagationStopped, c.prevent);
    EXPECT_EQ(app.exitRequested(), c.exits);
  }
}

TEST_F(App, AKeyWhosePropagationIsStoppedReachesNoLaterListener) {
  std::vector<std::string> log;
  for (auto* signal : {&app.keyDown, &app.keyUp}) {
    // `kind` belongs to this turn of the loop and is therefore captured by value, while `log`
    // outlives the listeners' calls and is captured by reference.
    const std::string kind = signal == &app.keyDown ? "down" : "up";
    signal->add([&log, kind](core::KeyEvent& e) {
      log.push_back(kind + " stopper");
      if (e.code == keys::Back) e.stopPropagation();
    });
    signal->add([&log, kind](core::KeyEvent&) { log.push_back(kind + " later"); });
  }
  EXPECT_TRUE(app.pressKey(keys::Back).propagationStopped);
  EXPECT_TRUE(app.releaseKey(keys::Back).propagationStopped);
  app.pressKey('A');
  // Back stops at the first listener on both signals, giving one entry each. 'A' is not stopped,
  // so its press reaches both listeners.
  const std::vector<std::string> expected = {"down stopper", "up stopper", "down stopper", "down later"};
  EXPECT_EQ(log, expected);
}

TEST_F(App, ExitStopsTheCurrentLoopAfterThisTurn) {
  core::Loop loop(std::make_shared<core::VirtualClock>());
  int frames = 0;
  loop.addHook(core::Phase::Frame, [&] {
    // run() gets no frame limit here, so only this request ends it. The counter is 3 in the turn
    // that asks, and no fourth turn may follow.
    if (++frames == 3) app.exit();
  });
  loop.run();
  EXPECT_EQ(frames, 3);
}

TEST_F(App, IdleModeReachesThePlatform) {
  std::vector<core::IdleMode> applied;
  // The backend must be told of each change in order, while idleMode() reports only the latest
  // one.
  app.setIdleModeBackend([&](core::IdleMode m) { applied.push_back(m); });
  app.setIdleMode(core::IdleMode::KeepAwake);
  app.setIdleMode(core::IdleMode::Normal);
  EXPECT_EQ(applied, (std::vector<core::IdleMode>{core::IdleMode::KeepAwake, core::IdleMode::Normal}));
  EXPECT_EQ(app.idleMode(), core::IdleMode::Normal);
}

TEST_F(App, OptionalServicesAreAbsentUntilInjected) {
  // The application takes ownership of the service, so the fake writes through a pointer to the
  // test's own vector, which stays readable afterwards.
  struct FakeVibration : core::VibrationService {
    std::vector<int>* log;
    explicit FakeVibration(std::vector<int>* l) : log(l) {}
    bool isSupported() const override { return true; }
    void vibrate(int ms) override { log->push_back(ms); }
  };
  EXPECT_EQ(app.vibration(), nullptr);
  EXPECT_EQ(app.ratingPrompt(), nullptr);
  std::vector<int> log;
  app.setVibration(std::make_unique<FakeVibration>(&log));
  app.vibration()->vibrate(400);
  EXPECT_EQ(log, std::vector<int>{400});
}

}  // namespace

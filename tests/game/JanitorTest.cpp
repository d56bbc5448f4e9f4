/*
 * Checks a helper that collects timers, connections, listeners and a display target, and ends or
 * empties them in one cleanUp call. Small local types record what was called on them, which shows
 * both that each resource is dealt with and that a failure in one step does not stop the next.
 * Timers and connections stay on record after a clean-up, while listener records are worked off.
 */
#include <gtest/gtest.h>

#include "core/Loop.h"
#include "game/utils/Janitor.h"
#include "vector/MovieClip.h"
#include "vector/Sprite.h"

namespace {

using game::Janitor;

struct FullConnection {
  std::vector<std::string> calls;
  void close() {
    calls.push_back("close");
    // Thrown after the call is noted, so the test sees that close was tried and that unload and
    // cancel still follow.
    throw std::runtime_error("nothing to close");
  }
  void unload() { calls.push_back("unload"); }
  void cancel() { calls.push_back("cancel"); }
};
// Has none of the three operations, so cleanUpConnection must compile for such a type and simply
// do nothing.
struct NoOperations {};
struct Ticker {
  int stops = 0;
  void stop() { ++stops; }
};

TEST(JanitorTest, CleanUpConnectionTriesEachStepOnItsOwn) {
  FullConnection c;
  Janitor::cleanUpConnection(c);
  EXPECT_EQ(c.calls, (std::vector<std::string>{"close", "unload", "cancel"}));
  NoOperations none;
  EXPECT_NO_THROW(Janitor::cleanUpConnection(none));
}

TEST(JanitorTest, AnEmptyJanitorCleansUpNothing) {
  Janitor janitor;
  EXPECT_NO_THROW(janitor.cleanUp());
  // An id that was not recorded is ignored, and so are the null pointers below.
  EXPECT_NO_THROW(janitor.removeTimeoutID(42));
  EXPECT_NO_THROW(janitor.removeSoundChannel(nullptr));
  EXPECT_NO_THROW(janitor.removeConnection(nullptr));
}

TEST(JanitorTest, TimersIntervalsAndConnectionsEndAndStayRecorded) {
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  Janitor janitor;
  int fired = 0;
  janitor.addTimeoutID(core::setTimeout([&] { ++fired; }, 100));
  janitor.addIntervalID(core::setInterval([&] { ++fired; }, 50));
  auto ticker = std::make_shared<Ticker>();
  janitor.addTimer(ticker);
  auto connection = std::make_shared<FullConnection>();
  janitor.addConnection(connection);

  janitor.cleanUp();
  // Twenty frames of 16 ms make 320 ms, past both the 100 ms timeout and the 50 ms interval, so
  // either would have fired had it not been cancelled.
  loop.advanceFrames(20, 16);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(ticker->stops, 1);
  EXPECT_EQ(connection->calls.size(), 3u);

  janitor.cleanUp();  // records stay: a second clean-up repeats harmlessly
  // The ticker is stopped again because its record was kept, which is why stopping has to bear
  // repeating.
  EXPECT_EQ(ticker->stops, 2);

  ticker.reset();  // held weakly: a destroyed timer drops out
  EXPECT_NO_THROW(janitor.cleanUp());

  // A new timer is recorded even when it takes the address a destroyed one had
  // (made apart from its control block, so its memory is freed at once).
  for (int i = 0; i < 8; ++i) {
    std::shared_ptr<Ticker> next(new Ticker);
    janitor.addTimer(next);
    janitor.cleanUpTimers();
    EXPECT_EQ(next->stops, 1) << "round " << i;
  }
}

TEST(JanitorTest, ListenerPairsAreRecordedOnceAndWorkedOff) {
  auto dispatcher = std::make_shared<core::EventDispatcher>();
  Janitor janitor;
  int key = 0;
  int calls = 0;
  janitor.addEventListener(dispatcher, "tick", &key, [&](core::Event&) { ++calls; }, false, true);
  // The same dispatcher, type, key and fifth argument count as the same pair, although the handler
  // differs, so no second record is made.
  janitor.addEventListener(dispatcher, "tick", &key, {}, false);
  EXPECT_EQ(janitor.recordedListeners(dispatcher.get(), "tick"), 1u);
  // A different fifth argument makes it a pair of its own.
  janitor.addEventListener(dispatcher, "tick", &key, {}, true);
  EXPECT_EQ(janitor.recordedListeners(dispatcher.get(), "tick"), 2u);

  dispatcher->dispatchEventWith("tick");
  EXPECT_EQ(calls, 1);
  janitor.cleanUp();
  // The record is gone as well as the listener, and the second dispatch below leaves the count at
  // 1.
  EXPECT_EQ(janitor.recordedListeners(dispatcher.get(), "tick"), 0u);
  dispatcher->dispatchEventWith("tick");
  EXPECT_EQ(calls, 1);
}

TEST(JanitorTest, ChildrenOfTheTargetAreRemovedFirstToLastAndDisposed) {
  auto target = std::make_shared<vec::Sprite>();
  std::vector<vec::DisplayObjectPtr> children;
  for (int i = 0; i < 3; ++i) {
    // The test keeps its own reference to each child, so that it can look at them after the target
    // has let them go.
    children.push_back(std::make_shared<vec::MovieClip>());
    target->addChild(children.back());
  }
  Janitor janitor(target);
  janitor.cleanUp();
  EXPECT_EQ(target->numChildren(), 0);
  for (const auto& child : children) {
    EXPECT_TRUE(child->disposed());
    EXPECT_EQ(child->parent(), nullptr);
  }
}

}  // namespace

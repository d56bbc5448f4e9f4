/*
 * Checks the typed signal: when listeners added or removed during a dispatch take effect, one-time
 * listeners, owner keys that prevent duplicates, and stopping early. A listener is named either by
 * the Connection that add returns or by an owner address. Most tests record calls in order and
 * compare the whole list, so a missing, extra or misplaced call shows up.
 */
#include "core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Joins listener and payload into one entry, so tag('a', 1) gives "a1" and shows which dispatch
// made the call.
std::string tag(char name, int value) {
  std::string s(1, name);
  s += std::to_string(value);
  return s;
}

using core::Connection;
using core::Signal;

TEST(Signal, ListenerAddedDuringDispatchIsFirstCalledByTheNextOne) {
  Signal<int> signal;
  std::vector<std::string> calls;
  bool added = false;
  signal.add([&](int v) {
    calls.push_back(tag('a', v));
    // Adds the second listener only once. It misses payload 1 and first sees 2.
    if (!added) {
      added = true;
      signal.add([&](int w) { calls.push_back(tag('b', w)); });
    }
  });
  signal.dispatch(1);
  signal.dispatch(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST(Signal, ListenerRemovedDuringDispatchIsNotCalledAfterItsRemoval) {
  Signal<> signal;
  std::vector<std::string> calls;
  // Captured by reference, because the listeners need connections that are assigned only after the
  // lambdas are made.
  Connection second, third;
  signal.add([&] {
    calls.push_back("first");
    signal.remove(third);
  });
  second = signal.add([&] {
    calls.push_back("second");
    signal.remove(second);  // itself, while running
  });
  third = signal.add([&] { calls.push_back("third"); });
  signal.dispatch();
  signal.dispatch();
  // In the first dispatch `first` removes the waiting third, and `second` runs and removes itself.
  // Only `first` is left for the second dispatch.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
  Signal<> signal;
  int later = 0;
  signal.add([&] { signal.removeAll(); });
  signal.add([&] { ++later; });
  signal.dispatch();
  EXPECT_EQ(later, 0);
  // The listener that cleared the signal is gone too, although it was running at the time.
  EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, AddOnceListenerIsRemovedBeforeItRunsSoItCanAddItselfAgain) {
  Signal<int> signal;
  std::vector<int> seen;
  // A named std::function can refer to itself by reference and so subscribe again from inside its
  // own call.
  std::function<void(int)> reAdding = [&](int v) {
    seen.push_back(v);
    // Removed already: this adds a fresh subscription, not a duplicate.
    EXPECT_EQ(signal.numListeners(), 0u);
    // Payloads 1 and 2 subscribe again and 3 does not, so the dispatch of 4 finds no listener.
    if (v < 3) signal.addOnce(reAdding);
  };
  signal.addOnce(reAdding);
  signal.dispatch(1);
  signal.dispatch(2);
  signal.dispatch(3);
  signal.dispatch(4);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Signal, SameOwnerKeyKeepsOneSubscription) {
  Signal<> signal;
  int owner = 0, other = 0;
  int calls = 0;
  const Connection first = signal.add(&owner, [&] { ++calls; });
  // The owner already has a subscription, so this add returns the existing connection and drops
  // the new callback. The addOnce below is ignored in the same way, which leaves one call for each
  // owner and a total of 2.
  const Connection again = signal.add(&owner, [&] { calls += 100; });
  signal.addOnce(&owner, [&] { calls += 1000; });
  signal.add(&other, [&] { ++calls; });
  EXPECT_EQ(first.id, again.id);
  signal.dispatch();
  EXPECT_EQ(calls, 2);

  signal.remove(&owner);
  signal.dispatch();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(signal.has(&owner));
}

// A button's handler closes the popup that owns the button.
TEST(Signal, OwnerDestroyedByAListenerCallsNoOneAfter) {
  struct Button {
    Signal<int> triggered;
  };
  auto button = std::make_unique<Button>();
  std::vector<std::string> calls;
  button->triggered.add([&](int v) {
    calls.push_back(tag('a', v));
    // Destroys the signal during its own dispatch. Neither the ordinary nor the one-time listener
    // still waiting may be called.
    button.reset();
  });
  button->triggered.add([&](int v) { calls.push_back(tag('b', v)); });
  button->triggered.addOnce([&](int v) { calls.push_back(tag('c', v)); });
  button->triggered.dispatch(1);
  EXPECT_EQ(calls, std::vector<std::string>{"a1"});
}

TEST(Signal, DispatchUntilStopsAfterTheListenerThatAskedForIt) {
  // The payload is a reference, so the listeners append to the caller's own vector.
  Signal<std::vector<std::string>&> signal;
  signal.add([](std::vector<std::string>& seen) { seen.push_back("first"); });
  signal.add([](std::vector<std::string>& seen) { seen.push_back("stopper"); });
  signal.add([](std::vector<std::string>& seen) { seen.push_back("last"); });
  std::vector<std::string> seen;
  // The condition is asked after a listener has run: the size is 1 after "first" and 2 after
  // "stopper", so "last" is not reached.
  signal.dispatchUntil([&] { return seen.size() == 2; }, seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "stopper"}));
}

TEST(Signal, ListenerMayIgnoreThePayload) {
  Signal<int, const std::string&> signal;
  int calls = 0;
  signal.add([&] { ++calls; });
  signal.addOnce([&] { ++calls; });
  signal.dispatch(1, "x");
  signal.dispatch(2, "y");
  // Two calls from the first dispatch, then one from the second, because the one-time listener is
  // gone.
  EXPECT_EQ(calls, 3);
}

}  // namespace

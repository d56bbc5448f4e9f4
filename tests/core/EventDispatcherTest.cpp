/*
 * Checks how listeners are added, removed and called for events named by a string. A subscription
 * is identified by its event type together with a key address, so the tests use the addresses of
 * local integers and ignore their values. Several cases change the listener list, or destroy the
 * dispatcher, from inside a running dispatch, where the effect on the remaining listeners matters.
 */
#include "core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using core::Event;
using core::EventDispatcher;

TEST(EventDispatcher, SubscribingTheSameKeyTwiceKeepsOne) {
  EventDispatcher d;
  int key = 0;
  int calls = 0;
  d.addEventListener("enterFrame", &key, [&](Event&) { ++calls; });
  // The first callback wins: a replacement would make the count 100, and keeping both would make
  // it 101.
  d.addEventListener("enterFrame", &key, [&](Event&) { calls += 100; });
  d.dispatchEventWith("enterFrame");
  EXPECT_EQ(calls, 1);

  // One removal is enough, since the second add left nothing behind.
  d.removeEventListener("enterFrame", &key);
  d.dispatchEventWith("enterFrame");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(d.hasEventListener("enterFrame"));
}

TEST(EventDispatcher, RemovalDuringDispatchIsSafeAndTakesEffectAtOnce) {
  EventDispatcher d;
  int self = 0, victim = 0, bystander = 0;
  std::vector<std::string> calls;
  // The running listener removes itself and one that is still waiting in the same dispatch. The
  // first tick therefore gives self and bystander, the second only bystander.
  d.addEventListener("tick", &self, [&](Event&) {
    calls.push_back("self");
    d.removeEventListener("tick", &self);
    d.removeEventListener("tick", &victim);
  });
  d.addEventListener("tick", &victim, [&](Event&) { calls.push_back("victim"); });
  d.addEventListener("tick", &bystander, [&](Event&) { calls.push_back("bystander"); });
  d.dispatchEventWith("tick");
  d.dispatchEventWith("tick");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "bystander", "bystander"}));
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextEvent) {
  EventDispatcher d;
  int first = 0, second = 0;
  int secondCalls = 0;
  d.addEventListener("tick", &first, [&](Event&) {
    // This runs on both ticks, but the second add meets the same key and changes nothing. The new
    // listener is called once, on the second tick.
    d.addEventListener("tick", &second, [&](Event&) { ++secondCalls; });
  });
  d.dispatchEventWith("tick");
  EXPECT_EQ(secondCalls, 0);
  d.dispatchEventWith("tick");
  EXPECT_EQ(secondCalls, 1);
}

// An effect that removes and releases itself from its own per-frame listener.
TEST(EventDispatcher, DispatcherDestroyedByAListenerCallsNoOneAfter) {
  auto effect = std::make_unique<EventDispatcher>();
  int self = 0, other = 0;
  std::vector<std::string> calls;
  effect->addEventListener("enterFrame", &self, [&](Event&) {
    calls.push_back("self");
    // The dispatcher is destroyed while its own dispatchEventWith is still on the stack. That call
    // has to end without reaching `other` or using the dispatcher's members again.
    effect.reset();
  });
  effect->addEventListener("enterFrame", &other, [&](Event&) { calls.push_back("other"); });
  effect->dispatchEventWith("enterFrame");
  EXPECT_EQ(calls, std::vector<std::string>{"self"});
}

TEST(EventDispatcher, ListenersAreKeptPerTypeAndSeeTheirTarget) {
  EventDispatcher d;
  int key = 0;
  std::vector<std::string> seen;
  d.addEventListener("time_ticking", &key, [&](Event& e) {
    EXPECT_EQ(e.target, &d);
    EXPECT_EQ(e.currentTarget, &d);
    seen.push_back(e.type);
  });
  // The same key under two types makes two independent subscriptions, so removing this one must
  // leave the "time_ticking" listener in place.
  d.addEventListener("time_finished", &key, [&](Event& e) { seen.push_back(e.type); });
  d.removeEventListener("time_finished", &key);
  d.dispatchEventWith("time_ticking");
  d.dispatchEventWith("time_finished");
  EXPECT_EQ(seen, (std::vector<std::string>{"time_ticking"}));
  EXPECT_TRUE(d.hasEventListener("time_ticking", &key));
}

}  // namespace

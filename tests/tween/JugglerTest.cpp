/*
 * Runs tweens on a virtual clock, frame by frame, and checks the values, the order of callbacks
 * and the number of tweens left. tween::to and tween::removeTweens name no juggler and work on the
 * current one, which is the fixture's unless a test creates a newer one. Callbacks append words to
 * a shared log, so order is compared as a list. As no real time is read, a 0.4 s tween takes four
 * 100 ms frames on any machine.
 */
#include "tween/Juggler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tween/To.h"

namespace {

using tween::Ease;
using tween::Options;

// A stand-in for a display object: named numeric properties.
struct Box {
  std::map<std::string, double> values{{"x", 0}, {"y", 0}, {"alpha", 1}};
  double tweenProperty(const std::string& name) const {
    const auto found = values.find(name);
    // This exception type is what a caller of tween::to sees when it names an unknown property.
    if (found == values.end()) throw std::invalid_argument("no property " + name);
    return found->second;
  }
  // at() throws for an unknown name, so a stray write cannot quietly create a property.
  void setTweenProperty(const std::string& name, double v) { values.at(name) = v; }
  double operator[](const std::string& name) const { return values.at(name); }
};

// Frames of 100 ms, so that tween times in seconds land on frames exactly.
constexpr double kFrameMs = 100;

struct Tweens : ::testing::Test {
  // Clock, loop and juggler each depend on the one before, which fixes the order of these members.
  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  core::Loop loop{clock};
  tween::Juggler juggler{loop};
  std::shared_ptr<Box> box = std::make_shared<Box>();
  std::vector<std::string> log;

  void frames(int n) { loop.advanceFrames(n, kFrameMs); }
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(Tweens, ProgressFollowsTheEasingAndEndsExactlyOnTheTarget) {
  struct Case {
    Ease ease;
    std::vector<double> expected;  // x after each 100 ms frame, going 0 -> 100 in 0.4 s
  };
  // After one frame of four, t is 0.25: linear gives 25, and ease-out 0.25 x 1.75 = 0.4375, so
  // 43.75.
  const Case cases[] = {
      {Ease::Linear, {25, 50, 75, 100}},
      // Quadratic ease-out: t(2 - t).
      {Ease::Default, {43.75, 75, 93.75, 100}},
  };
  for (const Case& c : cases) {
    // The case before left x at 100, from where this tween would have nothing to do.
    box->values["x"] = 0;
    tween::to(box, {{"x", 100}}, {.duration = 0.4, .ease = c.ease});
    std::vector<double> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      frames(1);
      seen.push_back((*box)["x"]);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_DOUBLE_EQ(seen[i], c.expected[i]) << i;
    // A finished tween is gone by the end of the frame that completes it.
    EXPECT_FALSE(juggler.hasTweens(box.get()));
  }
}

TEST_F(Tweens, EndValueIsSetExactlyBeforeTheCompletionRuns) {
  box->values["alpha"] = 0.7;
  double atCompletion = -1;
  // 0.35 s on frames of 1000/60 ms: the last step overshoots the end.
  tween::to(box, {{"alpha", 0.1 + 0.2}}, {.duration = 0.35, .onComplete = [&] { atCompletion = (*box)["alpha"]; }});
  loop.advanceFrames(30, 1000.0 / 60.0);
  // Compared bit for bit: 0.1 + 0.2 is not exactly 0.3, and interpolating from 0.7 could round to
  // a neighbour, so the target itself has to be stored, and before the callback reads it.
  EXPECT_EQ(atCompletion, 0.1 + 0.2);
  EXPECT_EQ((*box)["alpha"], 0.1 + 0.2);
}

TEST_F(Tweens, CallbacksRunInOrderWithUpdatesAfterEachStep) {
  std::vector<double> updates;
  tween::to(box, {{"x", 30}}, {.duration = 0.3, .delay = 0.2, .ease = Ease::Linear,
                               .onStart = [&] { log.push_back("start at " + std::to_string(int(loop.nowMillis()))); },
                               .onUpdate = [&] { updates.push_back((*box)["x"]); },
                               .onComplete = note("complete")});
  frames(1);
  EXPECT_TRUE(log.empty());
  frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"start at 200", "complete"}));
  // The delay ends on the frame at 200 ms, which already counts as a step with no progress. Hence
  // four updates for three frames of movement: 0 at 200 ms, then 10, 20 and 30.
  EXPECT_EQ(updates, (std::vector<double>{0, 10, 20, 30}));
}

TEST_F(Tweens, ZeroDurationCompletesOnItsFirstStep) {
  // The duration is left at its default of zero. The call itself changes nothing; the value and
  // all three callbacks come with the next frame.
  tween::to(box, {{"y", 5}}, {.onStart = note("start"), .onUpdate = note("update"), .onComplete = note("complete")});
  EXPECT_EQ((*box)["y"], 0);
  frames(1);
  EXPECT_EQ((*box)["y"], 5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "complete"}));
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
  box->values["x"] = 0;
  tween::to(box, {{"x", 100}}, {.duration = 0.4, .delay = 0.4, .ease = Ease::Linear});
  frames(2);
  box->values["x"] = 60;  // moved by someone else while the tween waits
  frames(2);              // t = 0.4: the tween starts from 60
  EXPECT_EQ((*box)["x"], 60);
  frames(2);
  // Halfway from 60 to 100; a start value read at the call would give 50.
  EXPECT_DOUBLE_EQ((*box)["x"], 80);
}

TEST_F(Tweens, TweensEndingInTheSameFrameCompleteInCreationOrder) {
  auto other = std::make_shared<Box>();
  // Each ends within the fifth frame; their exact end times are in the opposite order.
  tween::to(box, {{"alpha", 0}}, {.duration = 0.5, .onComplete = note("old screen")});
  // Alpha is already 1 here: a tween that changes nothing still lasts its time and completes.
  tween::to(other, {{"alpha", 1}}, {.duration = 0.45, .onComplete = note("new screen")});
  tween::to(box, {{"x", 9}}, {.duration = 0.02, .delay = 0.4, .onComplete = note("late short")});
  // The ends lie at 500, 450 and 420 ms, so nothing is complete at 400 ms and all three are at 500
  // ms.
  frames(4);
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"old screen", "new screen", "late short"}));
}

TEST_F(Tweens, NewTweenTakesOverOverlappingTweensOfTheSameProperty) {
  struct Case {
    const char* what;
    Options first;
    std::string secondProperty;
    bool secondOnOtherObject;
    double secondDelay;
    std::vector<std::string> expectedLog;
  };
  // The second call comes at 100 ms, so without a delay its tween spans 100 to 400 ms. A first
  // tween waiting for 300 to 800 ms overlaps that and is dropped, while one due from 500 to 1000
  // ms does not and still runs, after the second.
  const Case cases[] = {
      {"running tween replaced", {.duration = 1.0}, "x", false, 0, {"second"}},
      {"pending tween replaced", {.duration = 0.5, .delay = 0.3}, "x", false, 0, {"second"}},
      {"pending tween after the new one kept", {.duration = 0.5, .delay = 0.5}, "x", false, 0, {"second", "first"}},
      {"later span overlapping the new one", {.duration = 0.5, .delay = 0.2}, "x", false, 0.4, {"second"}},
      {"spans that only touch both run", {.duration = 0.3}, "x", false, 0.3, {"first", "second"}},
      {"another property is untouched", {.duration = 1.0}, "y", false, 0, {"second", "first"}},
      {"another object is untouched", {.duration = 1.0}, "x", true, 0, {"second", "first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto other = std::make_shared<Box>();
    // The table is const, so the callbacks go into a copy.
    Options first = c.first;
    first.onStart = note("first started");
    first.onComplete = note("first");
    tween::to(box, {{"x", 50}}, first);
    frames(1);
    tween::to(c.secondOnOtherObject ? other : box, {{c.secondProperty, 7}},
              {.duration = 0.3, .delay = c.secondDelay, .onComplete = note("second")});
    // Two seconds, well past the latest end of any case.
    frames(20);
    // Whether the first tween got as far as starting differs between the cases; only completions
    // are compared.
    std::erase(log, std::string("first started"));
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_EQ(juggler.size(), 0u);
  }
}

TEST_F(Tweens, ReplacedPendingTweenNeverStarts) {
  tween::to(box, {{"alpha", 1}}, {.duration = 0.4, .delay = 0.4, .onStart = note("fade in started"),
                                  .onComplete = note("fade in done")});
  frames(2);
  // This one spans 200 to 600 ms and the waiting one 400 to 800 ms. The overlap removes the
  // waiting tween at once, so not even its onStart runs.
  tween::to(box, {{"alpha", 0}}, {.duration = 0.4, .onComplete = note("fade out done")});
  frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"fade out done"}));
  EXPECT_EQ((*box)["alpha"], 0);
}

TEST_F(Tweens, TweenThatLosesSomePropertiesRunsOnAndCompletes) {
  tween::to(box, {{"x", 100}, {"y", 100}}, {.duration = 1.0, .ease = Ease::Linear, .onComplete = note("xy")});
  frames(2);
  tween::to(box, {{"x", -10}}, {.duration = 0.2, .onComplete = note("x")});
  frames(4);
  EXPECT_EQ((*box)["x"], -10);  // the old tween no longer writes x
  // y is at 600 of 1000 ms, undisturbed by the loss of x. The old tween later completes as usual,
  // with one property left.
  EXPECT_DOUBLE_EQ((*box)["y"], 60);
  frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "xy"}));
  EXPECT_EQ((*box)["x"], -10);
  EXPECT_EQ((*box)["y"], 100);
}

TEST_F(Tweens, RemoveTweensDropsEveryTweenOfTheObjectWithoutCallbacks) {
  auto other = std::make_shared<Box>();
  tween::to(box, {{"x", 100}}, {.duration = 1.0, .onUpdate = note("x update"), .onComplete = note("x")});
  tween::to(box, {{"alpha", 0}}, {.duration = 1.0, .delay = 0.5, .onStart = note("alpha start")});
  tween::to(other, {{"x", 5}}, {.duration = 0.3, .onComplete = note("other")});
  frames(1);
  // Takes both the running tween and the one still waiting for its delay, but leaves the other
  // object alone.
  juggler.removeTweens(box.get());
  // The first frame has already logged an x update.
  log.clear();
  const double xWhenRemoved = (*box)["x"];
  frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"other"}));
  EXPECT_EQ((*box)["x"], xWhenRemoved);
  EXPECT_EQ((*box)["alpha"], 1);
}

// A scrolling strip restarts itself from its own completion.
TEST_F(Tweens, RemoveTweensInsideOwnCompletionKeepsATweenAddedThere) {
  int laps = 0;
  // A std::function, because the completion has to call it again by name; it is captured by
  // reference and so must live as long as the laps run.
  std::function<void()> scroll = [&] {
    box->values["x"] = 100;
    tween::to(box, {{"x", 0}}, {.duration = 0.5, .ease = Ease::Linear, .onComplete = [&] {
                                  ++laps;
                                  // The order matters: removing first clears the alpha tween and
                                  // the finished lap, and the lap added afterwards stays. The
                                  // other way round the new lap would be removed too.
                                  tween::removeTweens(box.get());
                                  if (laps < 3) scroll();
                                }});
  };
  tween::to(box, {{"alpha", 0.5}}, {.duration = 5, .onComplete = note("alpha")});
  scroll();
  frames(5);
  EXPECT_EQ(laps, 1);
  EXPECT_TRUE(juggler.hasTweens(box.get()));
  frames(2);
  // The second lap began at 500 ms, so 200 of its 500 ms are over: 100 - 40 = 60.
  EXPECT_DOUBLE_EQ((*box)["x"], 60);
  frames(20);
  EXPECT_EQ(laps, 3);
  EXPECT_TRUE(log.empty());  // the alpha tween went with the first removal
}

TEST_F(Tweens, TweenAddedByACallbackTakesItsFirstStepNextFrame) {
  tween::to(box, {{"x", 1}}, {.onComplete = [&] {
                                tween::to(box, {{"y", 1}}, {.onComplete = note("added")});
                              }});
  frames(1);
  // The added tween has no duration either, yet it waits for the next frame. Otherwise a
  // completion that keeps adding such tweens could hold up a single frame for good.
  EXPECT_EQ((*box)["y"], 0);
  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"added"});
}

TEST_F(Tweens, DestroyedObjectIsNeverTouchedAndItsTweenIsDropped) {
  auto doomed = std::make_shared<double>(0.0);
  int writes = 0;
  double* raw = doomed.get();
  // Adds a tween below the level of tween::to: a key, the owner whose life is watched, and for
  // each property a name, getter, setter and target.
  juggler.add(raw, doomed,
              {{"alpha", [raw] { return *raw; },
                [raw, &writes](double v) {
                  ++writes;
                  *raw = v;
                },
                1.0}},
              {.duration = 1.0, .onUpdate = note("update"), .onComplete = note("complete")});
  frames(2);
  EXPECT_EQ(writes, 2);
  // Drops the test's only owning pointer. The setter writes through a raw pointer, so one more
  // call would touch freed memory; the count has to stay at 2.
  doomed.reset();
  log.clear();
  frames(20);
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(Tweens, ObjectDestroyedByAnEarlierCompletionInTheSameFrame) {
  auto victim = std::make_shared<Box>();
  // Both tweens end in the same frame and the first to complete destroys the object of the second,
  // so the object's life has to be checked for each tween as its turn comes, not once per frame.
  tween::to(box, {{"x", 1}}, {.duration = 0.1, .onComplete = [&] { victim.reset(); }});
  tween::to(victim, {{"x", 1}}, {.duration = 0.1, .onComplete = note("victim")});
  frames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(Tweens, UnknownPropertyFailsAtTheCall) {
  EXPECT_THROW(tween::to(box, {{"rotation", 1}}, {.duration = 1}), std::invalid_argument);
  EXPECT_EQ(juggler.size(), 0u);
  // A null object is no error, unlike an unknown name: the call returns 0.
  EXPECT_EQ(tween::to(std::shared_ptr<Box>(), {{"x", 1}}, {.duration = 1}), 0u);
}

TEST_F(Tweens, LatestJugglerIsCurrentUntilItGoes) {
  {
    tween::Juggler inner(loop);
    EXPECT_EQ(&tween::Juggler::current(), &inner);
    // Goes to the inner juggler and ends with it at the closing brace, long before its 100 ms are
    // over.
    tween::to(box, {{"x", 1}}, {.duration = 0.1});
    EXPECT_EQ(inner.size(), 1u);
  }
  // The juggler that was current before takes over again when the newer one is destroyed.
  EXPECT_EQ(&tween::Juggler::current(), &juggler);
  frames(2);  // the gone juggler's hook no longer runs
  EXPECT_EQ((*box)["x"], 0);
}

}  // namespace

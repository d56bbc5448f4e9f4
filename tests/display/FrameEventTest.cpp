/*
 * Checks which frame listeners a stage calls on advanceFrame, in what order, and what happens when
 * the display tree or the listeners change during the call. Handlers count or append letters to a
 * log, so one string shows both who ran and when. A listener stays with its object while that is
 * off stage, and being on stage at the time of the frame decides whether it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/Quad.h"
#include "display/Stage.h"

namespace {

using gpu::Quad;
using gpu::Sprite;
using gpu::Stage;

struct FrameEvent : testing::Test {
  // A new stage for each test, so no listener is carried over from another.
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
};

TEST_F(FrameEvent, ReachesOnlyObjectsOnStageAndResumesWhereItStopped) {
  auto holder = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(1, 1);
  holder->addChild(q);
  int steps = 0;
  // The pointer is only a key that names the subscriber: removal uses it, and so does the check
  // for duplicates.
  q->addFrameListener(&steps, [&] { ++steps; });

  stage->advanceFrame();
  EXPECT_EQ(steps, 0);  // holder is not on stage yet
  stage->addChild(holder);
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(steps, 2);
  holder->removeFromParent();
  stage->advanceFrame();
  EXPECT_EQ(steps, 2);
  stage->addChild(holder);
  stage->advanceFrame();
  EXPECT_EQ(steps, 3);
}

TEST_F(FrameEvent, SubscribingTwiceKeepsOne) {
  int steps = 0;
  auto listener = [&] { ++steps; };
  stage->addFrameListener(&steps, listener);
  // Function objects cannot be compared, so it is the equal key that makes this the same
  // subscription.
  stage->addFrameListener(&steps, listener);
  stage->advanceFrame();
  EXPECT_EQ(steps, 1);
}

TEST_F(FrameEvent, RemovalInsideTheHandlerAndOfLaterEntriesIsSafe) {
  auto a = std::make_shared<Quad>(1, 1);
  auto b = std::make_shared<Quad>(1, 1);
  auto c = std::make_shared<Quad>(1, 1);
  stage->addChild(a);
  stage->addChild(b);
  stage->addChild(c);
  std::string log;
  // Being the lowest child, a runs first, while b and c are still waiting for their turn in the
  // same frame.
  a->addFrameListener(&log, [&] {
    log += "a";
    a->removeFrameListener(&log);  // itself
    b->removeFromParent(true);     // a later one, disposed
    c->removeFromParent();         // a later one, off stage
  });
  b->addFrameListener(&log, [&] { log += "b"; });
  c->addFrameListener(&log, [&] { log += "c"; });
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(log, "a");
}

TEST_F(FrameEvent, ListenersAddedDuringAFrameStartWithTheNext) {
  auto a = std::make_shared<Quad>(1, 1);
  auto b = std::make_shared<Quad>(1, 1);
  stage->addChild(a);
  stage->addChild(b);
  std::string log;
  // The keys &b and &log differ, so the listener added to b later stands beside this one and does
  // not count as a duplicate.
  b->addFrameListener(&b, [&] { log += "b"; });
  a->addFrameListener(&a, [&] {
    log += "a";
    b->addFrameListener(&log, [&] { log += "B"; });
    auto late = std::make_shared<Quad>(1, 1);
    late->addFrameListener(&log, [&] { log += "L"; });
    stage->addChild(late);
  });
  stage->advanceFrame();
  EXPECT_EQ(log, "ab");
  log.clear();
  stage->advanceFrame();
  // The handler of a runs again in this frame: its second "B" is a duplicate, and the second late
  // quad waits for the next frame, so there is one B and one L.
  EXPECT_EQ(log, "abBL");
}

TEST_F(FrameEvent, ParentsComeBeforeTheirChildren) {
  auto parent = std::make_shared<Sprite>();
  auto child = std::make_shared<Quad>(1, 1);
  parent->addChild(child);
  stage->addChild(parent);
  std::string log;
  // Subscribed from the child upwards, the reverse of the expected order, so the order must come
  // from the tree.
  child->addFrameListener(&log, [&] { log += "child "; });
  parent->addFrameListener(&log, [&] { log += "parent "; });
  stage->addFrameListener(&log, [&] { log += "stage "; });
  stage->advanceFrame();
  EXPECT_EQ(log, "stage parent child ");
}

}  // namespace

/*
 * Checks how a sprite keeps its list of children: their order, the link back to the parent,
 * removal, disposal and the errors for bad arguments. Children are small named quads, and the
 * order helper joins their names from the bottom to the top, so a whole list compares as one
 * string such as "bca". Steps within a test build on the list the steps before them left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Stage.h"

namespace {

using gpu::Quad;
using gpu::Sprite;

std::shared_ptr<Quad> named(const char* name) {
  auto q = std::make_shared<Quad>(1, 1);
  q->setName(name);
  return q;
}

std::string order(const Sprite& s) {
  std::string out;
  for (const auto& c : s.children()) out += c->name();
  return out;
}

TEST(Container, AddingPutsOnTopAndReAddingMovesToTheTop) {
  Sprite s;
  auto a = named("a"), b = named("b"), c = named("c");
  s.addChild(a);
  s.addChild(b);
  s.addChild(c);
  EXPECT_EQ(order(s), "abc");
  s.addChild(a);
  EXPECT_EQ(order(s), "bca");
  s.addChildAt(a, 0);
  EXPECT_EQ(order(s), "abc");
  // With three children, index 3 is one past the last and still valid: it appends.
  s.addChildAt(named("d"), 3);
  EXPECT_EQ(order(s), "abcd");
  // Taking a out first leaves only three children, yet 4 was in range for the list as it stood and
  // must still mean the top.
  s.addChildAt(a, 4);  // a child already here, to the index past the end: the top
  EXPECT_EQ(order(s), "bcda");
  s.addChildAt(a, 0);
  // The index is the place the child ends up in: a leaves "abcd", and the remaining "bcd" takes it
  // in at 2, giving "bcad".
  s.setChildIndex(a.get(), 2);
  EXPECT_EQ(order(s), "bcad");
  EXPECT_EQ(s.childIndex(c.get()), 1);
  EXPECT_EQ(s.childByName("d")->name(), "d");
  EXPECT_EQ(s.childAt(0), b);
  EXPECT_EQ(s.childAt(9), nullptr);
  EXPECT_EQ(s.childByName("zz"), nullptr);
}

TEST(Container, AddingElsewhereReParents) {
  Sprite first, second;
  auto q = named("q");
  first.addChild(q);
  // No removal from the first parent is needed beforehand; adding does it, so a child is not
  // listed twice.
  second.addChild(q);
  EXPECT_EQ(first.numChildren(), 0);
  EXPECT_EQ(q->parent(), &second);
  EXPECT_TRUE(second.contains(q.get()));
  EXPECT_FALSE(first.contains(q.get()));
}

TEST(Container, ContainsCoversItselfAndEveryDescendant) {
  auto top = std::make_shared<Sprite>();
  auto mid = std::make_shared<Sprite>();
  auto leaf = named("leaf");
  top->addChild(mid);
  mid->addChild(leaf);
  EXPECT_TRUE(top->contains(top.get()));
  EXPECT_TRUE(top->contains(leaf.get()));
  EXPECT_FALSE(mid->contains(top.get()));
  // The leaf's parent is mid, which sits inside top, so this would put top beneath its own
  // descendant.
  EXPECT_THROW(leaf->parent()->addChild(top), std::invalid_argument);  // a cycle
}

TEST(Container, RemovingByObjectIndexOrAll) {
  Sprite s;
  auto a = named("a"), b = named("b"), c = named("c");
  for (auto& q : {a, b, c}) s.addChild(q);
  EXPECT_EQ(s.removeChild(b.get()), b);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(s.removeChild(b.get()), nullptr);  // no longer a child
  // With b gone, index 0 is a. The second argument also disposes the child; without it, as for c
  // below, the child stays usable.
  EXPECT_EQ(s.removeChildAt(0, true), a);
  EXPECT_TRUE(a->disposed());
  s.removeChildren();
  EXPECT_EQ(s.numChildren(), 0);
  EXPECT_FALSE(c->disposed());
  c->removeFromParent();  // nothing to leave
}

TEST(Container, BadIndicesThrow) {
  Sprite s;
  s.addChild(named("a"));
  EXPECT_THROW(s.addChildAt(named("b"), 2), std::out_of_range);
  EXPECT_THROW(s.addChildAt(named("b"), -1), std::out_of_range);
  EXPECT_THROW(s.removeChildAt(1), std::out_of_range);
  EXPECT_THROW(s.setChildIndex(s.childAt(0).get(), 1), std::out_of_range);
  Quad stranger(1, 1);
  // Index 0 is in range here, so it is the object that is refused, with a different exception from
  // a bad index.
  EXPECT_THROW(s.setChildIndex(&stranger, 0), std::invalid_argument);
  // The failed calls must leave the list as it was, with no half-added child.
  EXPECT_EQ(s.numChildren(), 1);
}

TEST(Container, DisposeReleasesChildrenAndListenersOnceAndLeavesAValidObject) {
  auto stage = std::make_shared<gpu::Stage>(100, 100);
  auto box = std::make_shared<Sprite>();
  auto child = named("child");
  box->addChild(child);
  stage->addChild(box);
  int calls = 0;
  box->addEventListener("ping", &calls, [&](core::Event&) { ++calls; });
  child->addFrameListener(&calls, [&] { ++calls; });

  box->dispose();
  box->dispose();  // again: nothing more happens
  EXPECT_TRUE(box->disposed());
  EXPECT_TRUE(child->disposed());
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_EQ(child->parent(), nullptr);
  // Both listeners get their chance: the box by a direct dispatch and the child by a frame of the
  // stage. A count still at zero shows that disposal dropped them.
  box->dispatchEventWith("ping");
  stage->advanceFrame();
  EXPECT_EQ(calls, 0);
  // Still usable as a plain object: properties, bounds, removal.
  box->setX(3);
  EXPECT_EQ(box->bounds(nullptr).width, 0);
  box->removeFromParent();
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST(Container, AChildOutlivingItsParentForgetsIt) {
  auto child = named("c");
  {
    // This block holds the only owner of the parent, while the child has a second one outside. The
    // parent must clear the child's link as it dies, or parent() would return a dangling pointer.
    auto parent = std::make_shared<Sprite>();
    parent->addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(child->onStage());
}

}  // namespace

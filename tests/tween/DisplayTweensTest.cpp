// Tweens by property name on both display trees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/Quad.h"
#include "tween/To.h"
#include "vector/Shape.h"

namespace {

// A 10 x 20 box on each tree, so that "width" and "height" have something to measure.
struct GpuTree {
  using Object = gpu::Quad;
  // Spelled as in the error text for an unknown property, which the last test compares in full.
  static constexpr const char* name = "GPU";
  static std::shared_ptr<Object> box() { return std::make_shared<gpu::Quad>(10, 20); }
};

struct ClassicTree {
  using Object = vec::Shape;
  static constexpr const char* name = "classic";
  static std::shared_ptr<Object> box() {
    // The drawn rectangle is what gives the shape its 10 x 20 size.
    auto shape = std::make_shared<vec::Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(0, 0, 10, 20);
    return shape;
  }
};

template <class Tree>
struct DisplayTweens : ::testing::Test {
  using Object = typename Tree::Object;
  // The loop runs on this clock and the juggler on the loop, so the members have to be declared in
  // this order; they are destroyed in reverse.
  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  core::Loop loop{clock};
  tween::Juggler juggler{loop};
  std::vector<std::string> log;

  // Each frame lasts 100 ms, so a tween of 0.4 s takes four frames.
  void frames(int n) { loop.advanceFrames(n, 100); }
  std::function<void()> note(std::string what) {
    // The callback holds the fixture by pointer and its text by value, so it may outlive the
    // caller's string but not the fixture.
    return [this, what] { log.push_back(what); };
  }
};

using Trees = ::testing::Types<GpuTree, ClassicTree>;
TYPED_TEST_SUITE(DisplayTweens, Trees);

TYPED_TEST(DisplayTweens, EachNameMovesItsOwnProperty) {
  using Object = typename TypeParam::Object;
  struct Case {
    std::string name;
    double target;
    std::function<double(const Object&)> read;
  };
  // The targets all differ, so a name wired to the wrong property shows up in the reading.
  const Case cases[] = {
      {"x", 30, [](const Object& o) { return o.x(); }},
      {"y", -12, [](const Object& o) { return o.y(); }},
      {"scaleX", 2, [](const Object& o) { return o.scaleX(); }},
      {"scaleY", 0.5, [](const Object& o) { return o.scaleY(); }},
      {"rotation", 0.75, [](const Object& o) { return o.rotation(); }},
      {"alpha", 0.25, [](const Object& o) { return o.alpha(); }},
      {"width", 40, [](const Object& o) { return o.width(); }},
      {"height", 60, [](const Object& o) { return o.height(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto box = TypeParam::box();
    const double start = c.read(*box);
    tween::to(box, {{c.name, c.target}}, {.duration = 0.4, .ease = tween::Ease::Linear});
    this->frames(2);
    // With linear easing two of four frames are exactly half the way: width goes from 10 to 25 and
    // then to 40.
    EXPECT_NEAR(c.read(*box), (start + c.target) / 2, 1e-9) << "halfway";
    this->frames(2);
    EXPECT_NEAR(c.read(*box), c.target, 1e-9);
    EXPECT_DOUBLE_EQ(box->tweenProperty(c.name), c.read(*box));
  }
}

TYPED_TEST(DisplayTweens, ASecondTweenOfTheSamePropertyTakesOverAndOthersCoexist) {
  struct Case {
    const char* what;
    std::string secondProperty;
    std::vector<std::string> expectedLog;
    double x, alpha;
  };
  // The first tween would end at 1000 ms and the second runs from 100 to 400 ms. On the same
  // property the second drops the first, whose completion never runs; on another property both
  // finish, the shorter one first.
  const Case cases[] = {
      {"same property", "x", {"second"}, 0.5, 1},
      {"another property", "alpha", {"second", "first"}, 50, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    this->log.clear();
    const auto box = TypeParam::box();
    tween::to(box, {{"x", 50}}, {.duration = 1.0, .onComplete = this->note("first")});
    this->frames(1);
    tween::to(box, {{c.secondProperty, 0.5}}, {.duration = 0.3, .onComplete = this->note("second")});
    this->frames(20);
    EXPECT_EQ(this->log, c.expectedLog);
    EXPECT_DOUBLE_EQ(box->x(), c.x);
    EXPECT_DOUBLE_EQ(box->alpha(), c.alpha);
    EXPECT_EQ(this->juggler.size(), 0u);
  }
}

TYPED_TEST(DisplayTweens, AnUnknownNameFailsAtTheCallNamingItAndTheTree) {
  const auto box = TypeParam::box();
  const std::string expected =
      std::string("no tweenable property \"skewX\" on a ") + TypeParam::name + " display object";
  try {
    // The valid name comes first on purpose: x must stay at 0 even though only the second name is
    // wrong.
    tween::to(box, {{"x", 5}, {"skewX", 1}}, {.duration = 0.1});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(e.what(), expected);
  }
  // Names are case-sensitive, and a direct write is refused in the same way as a tween.
  EXPECT_THROW(box->setTweenProperty("Alpha", 1), std::invalid_argument);
  EXPECT_EQ(this->juggler.size(), 0u) << "no part of a faulty tween runs";
  this->frames(2);
  EXPECT_EQ(box->x(), 0);
}

}  // namespace

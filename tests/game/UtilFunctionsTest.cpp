/*
 * Tests random intervals, date checks, and the describing, cloning and copying of objects through
 * their own member lists. Sample stands in for a described class: its describeMembers gives names,
 * kinds and accessor functions, which Describer searches and which clone and copyData use to move
 * values. One test swaps a getter to make a copy break off halfway.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/utils/Describer.h"
#include "game/utils/UtilFunctions.h"

namespace {

using game::UtilFunctions;

TEST(UtilFunctionsTest, RandomFromIntervalCoversTheWholeRangeAndNothingElse) {
  std::map<double, int> seen;
  for (int i = 0; i < 5000; ++i) ++seen[UtilFunctions::randomFromInterval(1, 5)];
  // The values are map keys, so a fraction or an out-of-range result would show up as an extra
  // entry.
  ASSERT_EQ(seen.size(), 5u);
  for (const auto& [value, count] : seen) {
    EXPECT_TRUE(value == 1 || value == 2 || value == 3 || value == 4 || value == 5) << value;
    // The bound also catches rounding that gives the two end values half a share: they would come
    // up about 5000 / 8 = 625 times.
    EXPECT_GT(count, 700) << value;  // about 1000 each
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(UtilFunctions::randomFromInterval(7, 7), 7);
  for (int i = 0; i < 100; ++i) {
    const double r = UtilFunctions::randomFromInterval(-3, 3);
    EXPECT_GE(r, -3);
    EXPECT_LE(r, 3);
  }
}

TEST(UtilFunctionsTest, DatesInThePastHavePassedAndFutureOnesHaveNot) {
  // Both dates lie centuries or decades away from the present, so time zones cannot sway the
  // result. The month counts from 0.
  EXPECT_TRUE(UtilFunctions::checkIfDateHasPassed(2000, 0, 1));
  EXPECT_FALSE(UtilFunctions::checkIfDateHasPassed(2200, 11, 31));
}

// A small described class: a variable, a read-write accessor, a method, a constant.
class Sample : public game::Describable {
 public:
  int count = 0;
  std::string label() const { return label_; }
  void setLabel(std::string l) {
    // Gives the copy test a setter that can fail on demand.
    if (l == "refuse") throw std::runtime_error("refused");
    label_ = std::move(l);
  }

  std::vector<game::MemberDescription> describeMembers() override {
    using K = game::MemberDescription::Kind;
    // The functions capture this, so a list must not be used after its object is gone. The order
    // matters as well: the copy test replaces entry 1 and relies on count coming before label.
    return {
        {"count", K::Variable, [this] { return std::any(count); }, [this](const std::any& v) { count = std::any_cast<int>(v); }},
        {"label", K::Accessor, [this] { return std::any(label_); },
         [this](const std::any& v) { setLabel(std::any_cast<std::string>(v)); }},
        {"reset", K::Method, nullptr, nullptr},
        {"LIMIT", K::Constant, [] { return std::any(3); }, nullptr},
    };
  }
  // Supplies the fresh, default-valued object that clone fills.
  std::shared_ptr<Describable> makeSibling() const override { return std::make_shared<Sample>(); }

 private:
  std::string label_;
};

TEST(UtilFunctionsTest, DescriberTellsMembersByKind) {
  Sample s;
  EXPECT_TRUE(game::Describer::doesFunctionExist(&s, "reset"));
  EXPECT_FALSE(game::Describer::doesVariableExist(&s, "reset"));
  EXPECT_TRUE(game::Describer::doesMemberExist(&s, "reset"));
  EXPECT_TRUE(game::Describer::doesVariableExist(&s, "count"));
  // A constant does not count as a variable, and a null object has no members rather than being an
  // error.
  EXPECT_FALSE(game::Describer::doesVariableExist(&s, "LIMIT"));
  EXPECT_TRUE(game::Describer::doesAccessorExist(&s, "label"));
  EXPECT_FALSE(game::Describer::doesMemberExist(&s, "missing"));
  EXPECT_FALSE(game::Describer::doesMemberExist(nullptr, "count"));
}

TEST(UtilFunctionsTest, CloneCopiesVariablesAndAccessorsUnlessTold) {
  Sample s;
  s.count = 4;
  s.setLabel("wool");
  auto full = std::static_pointer_cast<Sample>(UtilFunctions::clone(&s));
  EXPECT_EQ(full->count, 4);
  EXPECT_EQ(full->label(), "wool");
  // The flag leaves accessors out, so label keeps the sibling's empty default while the variable
  // is still copied.
  auto bare = std::static_pointer_cast<Sample>(UtilFunctions::clone(&s, true));
  EXPECT_EQ(bare->count, 4);
  EXPECT_EQ(bare->label(), "");
  EXPECT_EQ(UtilFunctions::clone(nullptr), nullptr);
}

TEST(UtilFunctionsTest, CopyStopsSilentlyAtTheFirstFailure) {
  Sample to;
  // Make the accessor copy fail after the variable was copied.
  struct Refusing : Sample {
    std::vector<game::MemberDescription> describeMembers() override {
      auto members = Sample::describeMembers();
      // The value read for label becomes "refuse", which setLabel throws on. By then count has
      // been copied, and it stays copied: there is no rollback, and the caller gets no exception.
      members[1].get = [] { return std::any(std::string("refuse")); };
      return members;
    }
  } source;
  source.count = 9;
  EXPECT_NO_THROW(UtilFunctions::copyData(&source, &to));
  EXPECT_EQ(to.count, 9);
  EXPECT_EQ(to.label(), "");
}

}  // namespace

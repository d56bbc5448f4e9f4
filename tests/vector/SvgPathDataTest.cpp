#include <gtest/gtest.h>

#include "vector/SvgPathData.h"

namespace {

TEST(SvgPathData, EveryCommandFormLandsWhereItShould) {
  struct Case {
    const char* d;
    core::Rect bounds;
  } cases[] = {
      {"M10,20 L30,40", {10, 20, 20, 20}},
      {"m10 20 l20 20 h-30 v-40 z", {0, 0, 30, 40}},
      {"M0-5.5.5.5l1e1,0", {0, -5.5, 10.5, 6}},                // packed numbers and an exponent
      {"M0,0 H100 V50 H0 Z m10,10 l5,5", {0, 0, 100, 50}},  // a move after Z starts at the subpath start
      {"M0,0 A50,50 0 0 1 100,0", {0, -50, 100, 50}},       // half circle over the top
      {"M0,0 A50,50 0 0 0 100,0", {0, 0, 100, 50}},         // and under
      {"M0,0 a10,10 0 1,1 0,1e-9", {0, -10, 20, 20}},     // nearly a full turn
      {"M0,0 A5 5 0 0110 0", {0, -5, 10, 5}},             // flags without separators
      {"M0,0 A1,1 0 0 1 100,0", {0, -50, 100, 50}},       // radii too small grow to fit
      {"M0,0 Q50,100 100,0", {0, 0, 100, 50}},
      {"M0,0 Q50,100 100,0 T200,0", {0, -50, 200, 100}},  // T mirrors the last control point
      {"M0,0 C0,100 100,100 100,0 S200,-100 200,0", {0, -75, 200, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    vec::VectorShape s;
    std::string error;
    ASSERT_TRUE(vec::parsePathData(c.d, s, error)) << error;
    const core::Rect b = s.bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-6);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-6);
    EXPECT_NEAR(b.width, c.bounds.width, 1e-6);
    EXPECT_NEAR(b.height, c.bounds.height, 1e-6);
  }
}

TEST(SvgPathData, MalformedDataSaysWhatIsWrong) {
  for (const char* d : {"M0,0 L5", "L5,5", "M0,0 X3", "M0,0 A5,5 0 2 1 3,3", "M0,0 L5,abc", "5,5"}) {
    SCOPED_TRACE(d);
    vec::VectorShape s;
    std::string error;
    EXPECT_FALSE(vec::parsePathData(d, s, error));
    EXPECT_NE(error.find("path data"), std::string::npos);
  }
}

}  // namespace

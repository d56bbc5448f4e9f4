/*
 * Checks how a display object turns its position, scale, rotation, skew and pivot into a matrix
 * and back, and how sizes, bounds and points carry over between coordinate spaces. The
 * decomposition cases set a whole matrix, read the separate properties, then compose them again
 * and compare. The later tests write single properties and look at the matrix or the bounds that
 * result. Since y points down, a positive rotation is clockwise on screen. Comparisons allow a
 * small tolerance wherever sines and cosines are involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/Quad.h"
#include "display/Sprite.h"

namespace {

using gpu::Matrix;
using gpu::Point;
using gpu::Quad;
using gpu::Sprite;

constexpr double pi = std::numbers::pi;

void expectMatrixNear(const Matrix& a, const Matrix& b) {
  EXPECT_NEAR(a.a, b.a, 1e-9);
  EXPECT_NEAR(a.b, b.b, 1e-9);
  EXPECT_NEAR(a.c, b.c, 1e-9);
  EXPECT_NEAR(a.d, b.d, 1e-9);
  EXPECT_NEAR(a.tx, b.tx, 1e-9);
  EXPECT_NEAR(a.ty, b.ty, 1e-9);
}

// Holds a matrix as a, b, c, d, tx, ty with the properties it must split into. An angle shared by
// both axes counts as rotation; otherwise the rotation is 0 and the skews hold the angles.
struct Decomposition {
  const char* what;
  Matrix m;
  double scaleX, scaleY, rotation, skewX, skewY;
  friend void PrintTo(const Decomposition& c, std::ostream* os) { *os << c.what; }
};

class MatrixDecomposition : public testing::TestWithParam<Decomposition> {};

TEST_P(MatrixDecomposition, SplitsIntoPropertiesThatComposeBack) {
  const Decomposition& c = GetParam();
  Quad q(10, 10);
  q.setTransformationMatrix(c.m);
  EXPECT_NEAR(q.scaleX(), c.scaleX, 1e-9) << c.what;
  EXPECT_NEAR(q.scaleY(), c.scaleY, 1e-9) << c.what;
  EXPECT_NEAR(q.rotation(), c.rotation, 1e-9) << c.what;
  EXPECT_NEAR(q.skewX(), c.skewX, 1e-9) << c.what;
  EXPECT_NEAR(q.skewY(), c.skewY, 1e-9) << c.what;
  // Position equals the matrix translation here only because the pivot is at its default of zero.
  EXPECT_NEAR(q.x(), c.m.tx, 1e-12);
  EXPECT_NEAR(q.y(), c.m.ty, 1e-12);
  expectMatrixNear(q.transformationMatrix(), c.m);
}

// A mirror shows as a negative scaleX, not as a half turn. For the mirrored shear the x axis is
// (-1, 0.4): with scaleX at -hypot(1, 0.4), the remaining angle is atan(0.4 / -1) = atan(-0.4).
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixDecomposition,
    testing::Values(
        Decomposition{"identity moved", {1, 0, 0, 1, 5, -7}, 1, 1, 0, 0, 0},
        Decomposition{"mirror", {-1, 0, 0, 1, 3, 4}, -1, 1, 0, 0, 0},
        Decomposition{"quarter turn anticlockwise", {0, -1, 1, 0, 0, 0}, 1, 1, -pi / 2, 0, 0},
        Decomposition{"scaled turn", {2 * std::cos(0.3), 2 * std::sin(0.3), -3 * std::sin(0.3), 3 * std::cos(0.3), 1, 2},
                      2, 3, 0.3, 0, 0},
        Decomposition{"vertical shear only", {1, 0.5, 0, 1, 0, 0}, std::hypot(1, 0.5), 1, 0, 0, std::atan(0.5)},
        Decomposition{"mirrored shear", {-1, 0.4, 0, 1, 10, 0}, -std::hypot(1, 0.4), 1, 0, 0, std::atan(-0.4)}),
    [](const testing::TestParamInfo<Decomposition>& info) { return "case" + std::to_string(info.index); });

TEST(Transform, LaterPropertyWritesKeepTheRestOfASetMatrix) {
  Quad q(10, 10);
  q.setTransformationMatrix({1, 0.5, 0, 1, 0, 0});  // real shear
  q.setX(20);
  q.setY(30);
  q.setRotation(pi / 2);
  // The axes start as (1, 0.5) and (0, 1), with a dot product of 0.5. A turn keeps that value,
  // while a lost shear would bring it to 0.
  const Matrix m = q.transformationMatrix();
  EXPECT_NEAR(m.tx, 20, 1e-12);
  EXPECT_NEAR(m.ty, 30, 1e-12);
  // The shear is still there: the axes are not perpendicular.
  EXPECT_GT(std::fabs(m.a * m.c + m.b * m.d), 0.1);
  EXPECT_NEAR(q.skewY(), std::atan(0.5), 1e-12);
}

TEST(Transform, PivotIsTheTurningPointAndSurvivesASetMatrix) {
  Quad q(10, 10);
  q.setPivotX(5);
  q.setPivotY(5);
  q.setX(100);
  q.setY(100);
  q.setRotation(pi / 2);
  // The pivot point always lands on the object's position, whatever the rotation.
  const Point centre = q.transformationMatrix().transform({5, 5});
  EXPECT_NEAR(centre.x, 100, 1e-9);
  EXPECT_NEAR(centre.y, 100, 1e-9);

  const Matrix wanted{0, 1, -1, 0, 7, 8};
  // With the pivot at (5, 5) the translation of the matrix is no longer the position, so the
  // setter has to allow for the pivot to give back (7, 8).
  q.setTransformationMatrix(wanted);
  EXPECT_EQ(q.pivotX(), 5);
  expectMatrixNear(q.transformationMatrix(), wanted);
}

TEST(Transform, AlphaIsClampedWhenSetAndKeptAsADouble) {
  Quad q(1, 1);
  q.setAlpha(1.7);
  EXPECT_EQ(q.alpha(), 1.0);
  q.setAlpha(-0.2);
  EXPECT_EQ(q.alpha(), 0.0);
  double a = 1;
  q.setAlpha(a);
  for (int i = 0; i < 5; ++i) {
    a -= 0.2;
    // Reads the stored value back at each step, so rounding to a narrower type would drift away
    // from the double kept beside it.
    q.setAlpha(q.alpha() - 0.2);
  }
  // Five steps of 0.2 in doubles leave a little above zero; a float would not.
  EXPECT_EQ(q.alpha(), a);
  EXPECT_GT(q.alpha(), 0.0);
}

TEST(Transform, WidthAndHeightAreBoundsInTheParentAndSettingThemScales) {
  auto parent = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(40, 20);
  parent->addChild(q);
  parent->setScale(3);  // the parent's scale plays no part
  q->setRotation(pi / 2);
  EXPECT_NEAR(q->width(), 20, 1e-9);
  EXPECT_NEAR(q->height(), 40, 1e-9);

  q->setRotation(0);
  q->setScaleX(-1);  // mirrored
  // The current width is 40, so the scale doubles and keeps its sign: -1 becomes -2.
  q->setWidth(80);
  EXPECT_NEAR(q->scaleX(), -2, 1e-12);
  EXPECT_NEAR(q->width(), 80, 1e-9);

  // At scale 0 the height is 0 and cannot serve as a ratio. The unscaled height of 20 has to be
  // used: 10 / 20 = 0.5.
  q->setScaleY(0);
  q->setHeight(10);
  EXPECT_NEAR(q->scaleY(), 0.5, 1e-12);
}

TEST(Transform, BoundsAndPointsConvertBetweenAnySpaces) {
  auto root = std::make_shared<Sprite>();
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  auto q = std::make_shared<Quad>(10, 10);
  root->addChild(a);
  root->addChild(b);
  a->addChild(q);
  a->setX(100);
  a->setScale(2);
  b->setY(50);
  b->setRotation(pi / 2);
  q->setX(5);

  EXPECT_EQ(q->bounds(a.get()), (gpu::Rect{5, 0, 10, 10}));
  // A null space means the root: x is 100 + 2 * 5 = 110 and the sides double to 20.
  EXPECT_EQ(q->bounds(nullptr), (gpu::Rect{110, 0, 20, 20}));
  // A root point (x, y) becomes (y - 50, -x) in b. The box spans x 110 to 130 and y 0 to 20, so it
  // comes out as -50 to -30 and -130 to -110.
  const gpu::Rect inB = q->bounds(b.get());  // b is turned a quarter clockwise at (0, 50)
  EXPECT_NEAR(inB.x, -50, 1e-9);
  EXPECT_NEAR(inB.y, -130, 1e-9);
  EXPECT_NEAR(inB.width, 20, 1e-9);
  EXPECT_NEAR(inB.height, 20, 1e-9);
  EXPECT_EQ(a->bounds(root.get()), (gpu::Rect{110, 0, 20, 20}));

  // (1 + 5) * 2 + 100 = 112 and 2 * 2 = 4.
  const Point g = q->localToGlobal({1, 2});
  EXPECT_NEAR(g.x, 112, 1e-9);
  EXPECT_NEAR(g.y, 4, 1e-9);
  const Point back = q->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 2, 1e-9);
}

}  // namespace

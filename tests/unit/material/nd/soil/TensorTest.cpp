// The tensor helpers of the multi-yield soils: the split of a six-component tensor, the double-dot
// and tensor products with shear entries counted twice, and the root finder of the surface motion.
#include <gtest/gtest.h>

#include <cmath>

#include "SoilDriver.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

using soiltest::vec;

TEST(T2VectorTest, EngineeringShearIsHalvedOnTheWayInAndDoubledOnTheWayOut) {
    T2Vector strain(vec({0.01, 0.0, 0.0, 0.02, 0.0, 0.0}), 1);
    EXPECT_DOUBLE_EQ(strain.tensorValue()(3), 0.01);
    EXPECT_DOUBLE_EQ(strain.tensorValue(1)(3), 0.02);
    EXPECT_NEAR(strain.volume(), 0.01 / 3.0, 1e-15);
    EXPECT_NEAR(strain.deviator()(0), 0.02 / 3.0, 1e-15);
    EXPECT_NEAR(strain.deviator()(1) + strain.deviator()(2) + strain.deviator()(0), 0.0, 1e-15);
    // lengths: |t|^2 = 1e-4 + 2 (1e-4); |s|^2 = (2/3)^2 1e-4 + 2 (1/3)^2 1e-4 + 2e-4
    EXPECT_NEAR(strain.tensorLength(), std::sqrt(3e-4), 1e-15);
    double dev2 = (4.0 / 9.0 + 2.0 / 9.0) * 1e-4 + 2e-4;
    EXPECT_NEAR(strain.deviatorLength(), std::sqrt(dev2), 1e-15);
    EXPECT_NEAR(strain.octahedralShear(1), 2.0 * std::sqrt(dev2 / 3.0), 1e-15);
}

TEST(T2VectorTest, DeviatorAndVolumeSetter) {
    T2Vector t;
    t.setData(vec({3, 3, 3, 0, 0, 0}), 5.0);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(t.deviator()(i), 0.0);
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(t.tensorValue()(i), 5.0);
    EXPECT_EQ(t.isZero(), 0);
    // a copy is independent of its source
    T2Vector copy(t);
    t.reset();
    EXPECT_EQ(t.isZero(), 1);
    EXPECT_DOUBLE_EQ(copy.tensorValue()(0), 5.0);
}

// deviator(1) and tensorValue(1) fill the same work vector: the later call wins.
TEST(T2VectorTest, EngineeringFormsShareOneWorkVector) {
    T2Vector a(vec({1, 2, 3, 4, 5, 6}));
    const Vector &d = a.deviator(1);
    const Vector &t = a.tensorValue(1);
    EXPECT_EQ(&d, &t);
    EXPECT_DOUBLE_EQ(d(0), 1.0);
    EXPECT_DOUBLE_EQ(d(3), 8.0);
}

TEST(T2VectorTest, RatioAndUnitTensorOfVanishingTensorsStayFinite) {
    T2Vector hydrostatic(vec({-2, -2, -2, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(hydrostatic.deviatorRatio(), 0.0);
    T2Vector shear(vec({0, 0, 0, 1, 0, 0}));
    EXPECT_NEAR(shear.deviatorRatio(1.0), std::sqrt(3.0), 1e-14);  // sqrt(1.5 * 2) / 1
    // zero volume and no residual pressure: divided by the limit, not ended
    EXPECT_NEAR(shear.deviatorRatio(0.0), std::sqrt(3.0) / T2_LOW_LIMIT, 1.0);
    T2Vector zero;
    const Vector &u = zero.unitT2Vector();
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(u(i), 0.0);
    EXPECT_NEAR(shear.unitT2Vector()(3), 1.0 / std::sqrt(2.0), 1e-15);
}

TEST(T2VectorTest, ProductsCountShearTwice) {
    Vector ones = vec({1, 1, 1, 1, 1, 1});
    EXPECT_DOUBLE_EQ(ones && ones, 9.0);
    Matrix M(6, 6), R(6, 6);
    tensorProduct(M, vec({1, 0, 0, 0, 0, 0}), vec({0, 0, 0, 1, 0, 0}));
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_DOUBLE_EQ(M(i, j), (i == 0 && j == 3) ? 1.0 : 0.0);
    Vector r(6);
    doubledotproduct(r, vec({0, 0, 0, 0.5, 0, 0}), M);  // 2 * 0.5 * M(3, j) = 0
    EXPECT_DOUBLE_EQ(r(3), 0.0);
    doubledotproduct(r, vec({2, 0, 0, 0, 0, 0}), M);
    EXPECT_DOUBLE_EQ(r(3), 2.0);
    Matrix I(6, 6);
    for (int i = 0; i < 6; i++)
        I(i, i) = 1.0;
    doubledotproduct(R, M, I);  // R(0,3) = 2 M(0,3) I(3,3)
    EXPECT_DOUBLE_EQ(R(0, 3), 2.0);
}

TEST(T2VectorBadInputTest, WrongSizesGiveZeroTensorsOrNaN) {
    T2Vector t(vec({1, 2, 3}));
    EXPECT_EQ(t.isZero(), 1);
    t.setData(vec({1, 2}), 4.0);
    EXPECT_EQ(t.isZero(), 1);
    EXPECT_TRUE(std::isnan(vec({1, 2, 3}) && vec({1, 2, 3, 4, 5, 6})));
    Vector r(3);
    Matrix M(6, 6);
    doubledotproduct(r, vec({1, 2, 3, 4, 5, 6}), M);
    EXPECT_TRUE(std::isnan(r(0)));
    MultiYieldSurface s;
    EXPECT_EQ(s.setCenter(vec({1, 2, 3})), -1);
    EXPECT_EQ(s.getCenter().Size(), 6);
    s.setData(vec({1, 2, 3}), 2.0, 3.0);  // the setter takes the vector as given
    EXPECT_EQ(s.getCenter().Size(), 3);
}

TEST(SecondOrderEquationTest, SmallerNonNegativeRootOrRefusal) {
    struct Case {
        double A, B, C, root;
    } cases[] = {{1, -3, 2, 1}, {1, 1, -2, 1}, {1, 0, -4, 2}, {1, 5, 0, 0}, {1, 1 + 1e-16, 1e-16, 0},
                 {2, -6, 4, 1}, {1, -1e8, 1, 1e-8}};
    for (const Case &c : cases)
        EXPECT_NEAR(second_order_eqn(c.A, c.B, c.C, 0), c.root, 1e-12 * (1 + c.root)) << c.A << " " << c.B << " " << c.C;
    EXPECT_EQ(second_order_eqn(1, 0, 4, 1), -1.0);  // complex
    EXPECT_EQ(second_order_eqn(1, 1, 4, 1), -1.0);  // complex
    EXPECT_EQ(second_order_eqn(1, 3, 2, 0), -1.0);  // both roots negative
    EXPECT_EQ(second_order_eqn(0, 3, 2, 0), -1.0);  // not a quadratic
}

// A discriminant below 0 by the rounding of its terms is the 0 of a double root -B / 2A; one below it
// by more is still refused. The terms of C count: C = P - Q carries the rounding of P and Q.
TEST(SecondOrderEquationTest, DiscriminantNegativeByRoundingIsADoubleRoot) {
    // a (x - r)^2 with the coefficients rounded: B^2 - 4AC = -1.1e-13, 2e-16 of B^2
    const double A = 8.489593995678604, B = -24.283736824136327, C = 17.36537325707464;
    ASSERT_LT(B * B - 4.0 * A * C, 0.0);
    EXPECT_DOUBLE_EQ(second_order_eqn(A, B, C, 1), -B / (2.0 * A));
    // the motion of a sand's first surface at rest on the stress: C = t1.t1 - 2/3 r^2 p^2 with both
    // terms 55.19, so C = 3.8e-13 is rounding and the discriminant (-3.7 % of B^2) with it
    const double a = 1.94428e-09, b = -5.31479e-11, c = 3.76588e-13;
    ASSERT_LT(b * b - 4.0 * a * c, 0.0);
    EXPECT_DOUBLE_EQ(second_order_eqn(a, b, c, 1, 2.0 * 55.1892), -b / (2.0 * a));
    EXPECT_EQ(second_order_eqn(a, b, c, 1), -1.0);  // as exact coefficients: complex roots
    // B = 0: a C of rounding size is a double root at 0; a real one still gives complex roots
    EXPECT_EQ(second_order_eqn(1.0, 0.0, 5e-15, 1, 2.0), 0.0);
    EXPECT_EQ(second_order_eqn(1.0, 0.0, 1e-6, 1, 2.0), -1.0);
    // the roots of an equation with a real gap stay as they were: (x - 1)(x - 2), (x + 1)(x + 2)
    EXPECT_DOUBLE_EQ(second_order_eqn(1.0, -3.0, 2.0, 0, 1e3), 1.0);
    EXPECT_EQ(second_order_eqn(1.0, 3.0, 2.0, 0, 1e3), -1.0);
}

// What the helpers write where they cannot give their result: the zero tensor's ratio is 0 and its
// unit tensor zero, each after its warning; a quadratic without an admissible root is named with
// its suffix (none for B = 0) and values; a centre of the wrong size is named and refused.
TEST(TensorHelpersBadInput, RefusalsAreNamed) {
    auto written = [](auto &&call) {
        ErrorStreamCapture capture;
        call();
        return capture.text();
    };
    T2Vector zero;
    double ratio = -1.0;
    std::string said = written([&] { ratio = zero.deviatorRatio(0.0); });
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(said.rfind("WARNING:T2Vector::deviatorRatio(): volume <=4.44089e-15\n", 0), 0u) << said;
    said = written([&] { zero.unitT2Vector(); });
    EXPECT_EQ(said, "WARNING:T2Vector::unitT2Vector(): vector length <=4.44089e-15\n");
    said = written([] { EXPECT_EQ(second_order_eqn(1, 0, 4, 1), -1.0); });
    EXPECT_EQ(said, "FATAL:second_order_eqn: Complex roots.\n");
    said = written([] { EXPECT_EQ(second_order_eqn(1, 3, 2, 1), -1.0); });
    EXPECT_EQ(said, "FATAL:second_order_eqn: Negative roots.\n when moving active surface.\n"
                    "A=1 B=3 C=2 det=1 x1=-2 x2=-1\n");
    said = written([] { EXPECT_EQ(second_order_eqn(1, 3, 5, 0), -1.0); });
    EXPECT_EQ(said, "FATAL:second_order_eqn: Complex roots.\n when finding reference point on outer surface.\n"
                    "B2=9 4AC=20\n");
    said = written([] { EXPECT_EQ(second_order_eqn(0, 3, 5, 0), -1.0); });
    EXPECT_EQ(said, "FATAL:second_order_eqn: A=0.\n when finding reference point on outer surface.\n");
    // C = 0 is the root 0 for any A and B
    for (double B : {-7.0, 0.0, 3.0})
        EXPECT_EQ(second_order_eqn(-2.5, B, 0.0, 1), 0.0);
    MultiYieldSurface s;
    said = written([&] { EXPECT_EQ(s.setCenter(vec({1, 2, 3})), -1); });
    EXPECT_EQ(said, "FATAL:MultiYieldSurface::setCenter(Vector &): vector size not equal 6\n");
}

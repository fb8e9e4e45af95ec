#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "element/ElementalUtilities.h"

// Hand values: ls = L^2 l G^-1 for small point sets.
TEST(CBDIinfluenceMatrixTest, SmallPointSetsMatchHandValues) {
    struct Case {
        int n;
        double xi[3];
        double L;
        double ls[3][3];
    };
    const Case cases[] = {
        {1, {0.5}, 2.0, {{-0.5}}},
        {2, {0.25, 0.75}, 1.0, {{-1.0 / 16, -1.0 / 32}, {-1.0 / 32, -1.0 / 16}}},
        {3, {0.0, 0.5, 1.0}, 1.0, {{0, 0, 0}, {-1.0 / 96, -10.0 / 96, -1.0 / 96}, {0, 0, 0}}},
    };
    for (const Case &c : cases) {
        Matrix ls(c.n, c.n);
        ls(0, 0) = 99.0; // previous contents must not survive
        getCBDIinfluenceMatrix(c.n, c.xi, c.L, ls);
        for (int i = 0; i < c.n; i++)
            for (int j = 0; j < c.n; j++)
                EXPECT_NEAR(ls(i, j), c.ls[i][j], 1e-14) << "n " << c.n << " (" << i << "," << j << ")";
    }
}

// Curvatures of a polynomial of degree below n are integrated exactly: w'' = kappa, w(0) = w(L) = 0.
TEST(CBDIinfluenceMatrixTest, IntegratesPolynomialCurvatureExactly) {
    const double L = 3.0;
    const double xi[4] = {0.0, 0.2763932022500210, 0.7236067977499790, 1.0}; // Lobatto, 4 points
    Matrix ls(4, 4);
    getCBDIinfluenceMatrix(4, xi, L, ls);

    // constant curvature k: sagging parabola w = -k L^2 xi (1 - xi) / 2
    // kappa(xi) = 1 + 2 xi + 3 xi^2 over x = xi L: w = L^2 [(xi^2-xi)/2 + (xi^3-xi)/3 + (xi^4-xi)/4]
    for (int shape = 0; shape < 2; shape++) {
        for (int i = 0; i < 4; i++) {
            double w = 0.0;
            for (int j = 0; j < 4; j++) {
                const double x = xi[j];
                const double kappa = shape == 0 ? 0.01 : 1.0 + 2.0 * x + 3.0 * x * x;
                w += ls(i, j) * kappa;
            }
            const double x = xi[i];
            const double expected = shape == 0 ? -0.01 * L * L * x * (1.0 - x) / 2.0
                                               : L * L * ((x * x - x) / 2 + (x * x * x - x) / 3 + (x * x * x * x - x) / 4);
            EXPECT_NEAR(w, expected, 1e-12) << "shape " << shape << " point " << i;
        }
    }
}

// Two equal locations make the fitting matrix singular: the failure is reported and ls is zero,
// whatever it held before.
TEST(CBDIinfluenceMatrixTest, BadInputEqualPointsGiveZeroInfluence) {
    const double xi[3] = {0.2, 0.2, 0.8};
    Matrix ls(3, 3);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            ls(i, j) = 7.0;
    getCBDIinfluenceMatrix(3, xi, 2.0, ls);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(ls(i, j), 0.0);
}

TEST(SmallMatrixTest, CrossProductOfTheFirstThreeEntries) {
    Vector x(4), y(3);
    x(0) = 1.0; x(1) = 2.0; x(2) = 3.0; x(3) = 99.0;
    y(0) = -2.0; y(1) = 0.5; y(2) = 4.0;
    const Vector w = crossProduct3(x, y);
    ASSERT_EQ(w.Size(), 3);
    EXPECT_DOUBLE_EQ(w(0), 2.0 * 4.0 - 3.0 * 0.5);
    EXPECT_DOUBLE_EQ(w(1), 3.0 * -2.0 - 1.0 * 4.0);
    EXPECT_DOUBLE_EQ(w(2), 1.0 * 0.5 - 2.0 * -2.0);
}

// Jacobi eigenvalues: the hand case (3, 1, 5), and a full symmetric matrix whose eigenvalues must keep
// the trace, the sum of the principal 2x2 minors and the determinant.
TEST(SmallMatrixTest, SymmetricEigenvaluesOfThreeByThree) {
    Matrix A(3, 3);
    A(0, 0) = 2; A(0, 1) = 1; A(1, 0) = 1; A(1, 1) = 2; A(2, 2) = 5;
    Vector e = symmetricEigenvalues3(A);
    double sorted[3] = {e(0), e(1), e(2)};
    std::sort(sorted, sorted + 3);
    EXPECT_NEAR(sorted[0], 1.0, 1e-10);
    EXPECT_NEAR(sorted[1], 3.0, 1e-10);
    EXPECT_NEAR(sorted[2], 5.0, 1e-10);
    Matrix B(3, 3);
    const double b[3][3] = {{4.0, -1.5, 0.7}, {-1.5, 2.0, 0.3}, {0.7, 0.3, -1.0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            B(i, j) = b[i][j];
    e = symmetricEigenvalues3(B);
    const double trace = 4.0 + 2.0 - 1.0;
    const double minors = (4.0 * 2.0 - 1.5 * 1.5) + (4.0 * -1.0 - 0.7 * 0.7) + (2.0 * -1.0 - 0.3 * 0.3);
    const double det = 4.0 * (2.0 * -1.0 - 0.3 * 0.3) + 1.5 * (-1.5 * -1.0 - 0.3 * 0.7) + 0.7 * (-1.5 * 0.3 - 2.0 * 0.7);
    EXPECT_NEAR(e(0) + e(1) + e(2), trace, 1e-7);
    EXPECT_NEAR(e(0) * e(1) + e(1) * e(2) + e(2) * e(0), minors, 1e-7);
    EXPECT_NEAR(e(0) * e(1) * e(2), det, 1e-7);
}

TEST(SmallMatrixTest, InversesAndTheSingularCode) {
    Matrix a(3, 3), b(3, 3);
    const double v[3][3] = {{4.0, 1.0, 0.5}, {1.0, 3.0, -1.0}, {0.5, -1.0, 2.0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            a(i, j) = v[i][j];
    ASSERT_EQ(invert3by3Matrix(a, b), 0.0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double s = 0.0;
            for (int k = 0; k < 3; k++)
                s += a(i, k) * b(k, j);
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
        }
    Matrix c(2, 2), d(2, 2);
    c(0, 0) = 2; c(0, 1) = 1; c(1, 0) = 1; c(1, 1) = 3;
    ASSERT_EQ(invert2by2Matrix(c, d), 0.0);
    EXPECT_NEAR(d(0, 0), 0.6, 1e-15);
    EXPECT_NEAR(d(0, 1), -0.2, 1e-15);
    EXPECT_EQ(invertMatrix(3, a, b), 0);
    Matrix singular(3, 3);
    singular(0, 0) = 1.0; singular(1, 1) = 1.0;  // third row and column zero
    EXPECT_LT(invertMatrix(3, singular, b), 0);
    EXPECT_LT(invert3by3Matrix(singular, b), 0.0);
}

// The Jacobi routine's cases as they come back, unsorted: a diagonal matrix and off-diagonal
// entries adding up to 1e-8 or less leave the diagonal; the coupled pair (2, 1; 1, 2) beside 5
// comes back as (3, 1, 5). The cross product of the unit axes, both ways; the inverse of diag(2, 4).
TEST(SmallMatrixTest, EigenvalueCrossProductAndInverseCases) {
    struct Case {
        double a[3][3];
        double expected[3];
    } cases[] = {
        {{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}, {1, 2, 3}},
        {{{1, 0, 0}, {0, 2, 5e-9}, {0, 5e-9, 3}}, {1, 2, 3}},
        {{{2, 1, 0}, {1, 2, 0}, {0, 0, 5}}, {3, 1, 5}},
    };
    for (const Case &c : cases) {
        Matrix A(3, 3);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                A(i, j) = c.a[i][j];
        const Vector e = symmetricEigenvalues3(A);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(e(i), c.expected[i], 1e-12) << "eigenvalue " << i << " of case with (0,1) = " << c.a[0][1];
    }
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    const Vector xy = crossProduct3(x, y), yx = crossProduct3(y, x);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(xy(i), i == 2 ? 1.0 : 0.0);
        EXPECT_EQ(yx(i), i == 2 ? -1.0 : 0.0);
    }
    Matrix a(2, 2), b(2, 2);
    a(0, 0) = 2.0;
    a(1, 1) = 4.0;
    EXPECT_EQ(invert2by2Matrix(a, b), 0.0);
    EXPECT_EQ(b(0, 0), 0.5);
    EXPECT_EQ(b(1, 1), 0.25);
    EXPECT_EQ(b(0, 1), 0.0);
    EXPECT_EQ(b(1, 0), 0.0);
}

// A NaN off-diagonal entry ends the sweeps at once (its sum is no number above the tolerance): the
// diagonal comes back.
TEST(SmallMatrixBadInput, NanOffDiagonalLeavesTheDiagonal) {
    Matrix A(3, 3);
    A(0, 0) = 1.0;
    A(1, 1) = 2.0;
    A(2, 2) = 3.0;
    A(0, 1) = A(1, 0) = std::nan("");
    const Vector e = symmetricEigenvalues3(A);
    EXPECT_EQ(e(0), 1.0);
    EXPECT_EQ(e(1), 2.0);
    EXPECT_EQ(e(2), 3.0);
}

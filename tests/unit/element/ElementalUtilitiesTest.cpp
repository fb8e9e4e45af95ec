#include <gtest/gtest.h>

#include <cmath>

#include "core/Matrix.h"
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

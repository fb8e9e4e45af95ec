// The shape-function tables of the bricks and the plain-array helpers of the solids.
#include <gtest/gtest.h>

#include <cmath>

#include "element/solid/BrickShapeFunctions.h"
#include "element/solid/SolidElementSupport.h"
#include "element/solid/TwentyNodeShapeFunctions.h"

namespace {
double entry(const double *shape, int c, int node, int point) { return shape[540 * c + 27 * node + point]; }
}  // namespace

// Twenty nodes at the centre: corners -1/4, mid-edges 1/4; the 27-point rule's first point and the
// weights of both rules.
TEST(TwentyNodeShapeFunctionsTest, CentreValuesAndGaussTables) {
    const double centre[3] = {0.0, 0.0, 0.0};
    int flags[27] = {0};
    for (int p = 0; p < 20; p++)
        flags[p] = 1;
    double r[27][4];
    computeVariableNodeBrickShape(centre, flags, r);
    for (int p = 0; p < 8; p++)
        EXPECT_NEAR(r[p][3], -0.25, 1e-15) << "corner " << p + 1;
    for (int p = 8; p < 20; p++)
        EXPECT_NEAR(r[p][3], 0.25, 1e-15) << "edge node " << p + 1;
    for (int p = 20; p < 27; p++)
        EXPECT_EQ(r[p][3], 0.0);

    static double shape[4 * 20 * 27];
    double weight[27];
    ASSERT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 27, 20), 0);
    EXPECT_NEAR(entry(shape, 3, 0, 0), 0.2261895003862226, 1e-15);
    EXPECT_NEAR(entry(shape, 0, 0, 0), -0.8260281680828161, 1e-15);
    double sum = 0.0;
    for (int j = 0; j < 27; j++) {
        sum += weight[j];
        // partition of unity and zero derivative sums at every point
        double n = 0.0, d[3] = {0, 0, 0};
        for (int k = 0; k < 20; k++) {
            n += entry(shape, 3, k, j);
            for (int c = 0; c < 3; c++)
                d[c] += entry(shape, c, k, j);
        }
        EXPECT_NEAR(n, 1.0, 1e-14);
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(d[c], 0.0, 1e-14);
    }
    EXPECT_NEAR(sum, 8.0, 1e-13);
    ASSERT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 8, 20), 0);
    for (int j = 0; j < 8; j++)
        EXPECT_NEAR(weight[j], 1.0, 1e-15);
}

TEST(TwentyNodeShapeFunctionsTest, BadInputCountsAreRefused) {
    static double shape[4 * 20 * 27];
    double weight[27];
    EXPECT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 27, 7), -1);
    EXPECT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 27, 21), -1);
    EXPECT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 12, 20), -1);
}

// Fewer nodes: the eight-node values equal the trilinear functions, the derivatives of the trilinear
// brick interpolate a linear field exactly on a distorted element.
TEST(BrickShapeFunctionsTest, TrilinearValuesAndExactLinearGradient) {
    const double point[3] = {0.3, -0.6, 0.2};
    int flags[27] = {0};
    double r[27][4];
    computeVariableNodeBrickShape(point, flags, r);
    const double sign[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    for (int a = 0; a < 8; a++)
        EXPECT_NEAR(r[a][3], (1 + sign[a][0] * 0.3) * (1 - sign[a][1] * 0.6) * (1 + sign[a][2] * 0.2) / 8, 1e-15);

    double xyz[3][8];
    for (int a = 0; a < 8; a++)
        for (int d = 0; d < 3; d++)
            xyz[d][a] = 0.5 * (sign[a][d] + 1) * (1.0 + 0.2 * d) + 0.07 * std::sin(a + 3.0 * d);
    double det, shape[4][8];
    computeBrickShapeFunctions(point, det, shape, xyz);
    EXPECT_GT(det, 0.0);
    // f = 2x - 3y + 0.5z: sum_a dN_a/dx_k f_a is the gradient
    const double g[3] = {2.0, -3.0, 0.5};
    for (int k = 0; k < 3; k++) {
        double s = 0.0;
        for (int a = 0; a < 8; a++)
            s += shape[k][a] * (g[0] * xyz[0][a] + g[1] * xyz[1][a] + g[2] * xyz[2][a]);
        EXPECT_NEAR(s, g[k], 1e-13);
    }
    // a left-handed numbering (top and bottom exchanged) turns the determinant negative
    double flipped[3][8];
    for (int a = 0; a < 8; a++)
        for (int d = 0; d < 3; d++)
            flipped[d][a] = xyz[d][(a + 4) % 8];
    double det2;
    computeBrickShapeFunctions(point, det2, shape, flipped);
    EXPECT_LT(det2, 0.0);
}

// Edge pressure: a unit square under p gives every corner p/2 outward along both axes, a force per
// unit edge length of p with t left out.
TEST(SolidElementSupportTest, EdgePressurePushesOutward) {
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    double load[8];
    formEdgePressureLoad(4, xy, 2.0, load);
    const double expected[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(load[i], expected[i], 1e-15) << i;
}

TEST(SolidElementSupportTest, PlaneWordsAndSmallSolves) {
    for (const char *w : {"PlaneStrain", "PlaneStress", "PlaneStrain2D", "PlaneStress2D"})
        EXPECT_TRUE(isPlaneTypeWord(w)) << w;
    for (const char *w : {"planestress", "PlaneStress3D", "ThreeDimensional", "", "Plane"})
        EXPECT_FALSE(isPlaneTypeWord(w)) << w;
    double A[9] = {0, 2, 1, 1, 1, 0, 3, 0, 1};
    double B[3] = {5, 2, 6};  // x = (1, 1, 3)
    ASSERT_EQ(solveSmallSystem(3, A, B, 1), 0);
    EXPECT_NEAR(B[0], 1.0, 1e-14);
    EXPECT_NEAR(B[1], 1.0, 1e-14);
    EXPECT_NEAR(B[2], 3.0, 1e-14);
    double S[4] = {1, 2, 2, 4};
    double C[2] = {1, 1};
    EXPECT_EQ(solveSmallSystem(2, S, C, 1), -1);
    EXPECT_EQ(C[0], 1.0);
}

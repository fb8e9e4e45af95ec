// Experimental-point rules, principal axes with their Lagrange basis, the plane point map and
// the curvature selection of the principal-plane visualization.

#include <cmath>
#include <vector>

#include "LimitStateFixture.h"
#include "reliability/responsesurface/GridPlane.h"
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/PrincipalPlane.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

using namespace limitstatefixture;

// The origin index is that of the point nearest zero. Eleven points on [-1, 1] have step 0.2 and
// hit zero at index 5. Ten points straddle it at -1/9 and 1/9, and the tie goes to the lower
// index, 4. On an interval above zero, such as [0.5, 2], it is the first point.
TEST(UniformExperimentalPointRule1D, CoordinatesAndOriginIndex) {
    struct Case {
        int n;
        double lower, upper;
        int origin;
    } cases[] = {{11, -1.0, 1.0, 5}, {10, -1.0, 1.0, 4}, {4, 0.5, 2.0, 0}, {4, 1.5, 3.0, 0}, {5, -2.0, 2.0, 2}};
    for (const Case &c : cases) {
        UniformExperimentalPointRule1D rule;
        rule.setRule(c.n, c.lower, c.upper);
        EXPECT_EQ(rule.getOriginIndex(), c.origin) << c.n << " on [" << c.lower << ", " << c.upper << "]";
        Vector *t = rule.getPointCoordinates();
        ASSERT_EQ(t->Size(), c.n);
        EXPECT_DOUBLE_EQ((*t)(0), c.lower);
        EXPECT_NEAR((*t)(c.n - 1), c.upper, 1e-15);
    }
    // Without setRule() the second point lies at -0.8, as with eleven points on [-1, 1]; index 11
    // is then one past the last.
    UniformExperimentalPointRule1D standard;
    EXPECT_NEAR(standard.getPointCoord(1), -0.8, 1e-15);
    EXPECT_THROW(standard.getPointCoord(11), ResponseSurfaceError);
}

// Points -1, 0, 1: L0 = t(t - 1)/2, L1 = 1 - t^2, L2 = t(t + 1)/2, highest power first; the
// values 2, 0, 2 interpolate to 2 t^2.
TEST(PrincipalAxis, LagrangeBasisAndValues) {
    UniformExperimentalPointRule1D rule;
    rule.setRule(3, -1.0, 1.0);
    PrincipalAxis axis(1, &rule);
    rule.setRule(5, -2.0, 2.0);  // the axis keeps its own copy
    ASSERT_EQ(axis.getExperimentalPointRule()->getNumberOfPoints(), 3);
    // One row per basis function, with the columns t^2, t and 1.
    const double expected[3][3] = {{0.5, -0.5, 0.0}, {-1.0, 0.0, 1.0}, {0.5, 0.5, 0.0}};
    for (int i = 0; i < 3; i++) {
        Vector *c = axis.getShapeFuncCoeff(i);  // computed on first use
        ASSERT_EQ(c->Size(), 3);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR((*c)(j), expected[i][j], 1e-15) << i << "," << j;
    }
    // Summing value times coefficients gives 2 * 0.5 + 0 * (-1) + 2 * 0.5 = 2 for t^2 and 2 *
    // (-0.5) + 2 * 0.5 = 0 for t.
    double values[3] = {2.0, 0.0, 2.0}, poly[3] = {0, 0, 0};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            poly[j] += values[i] * (*axis.getShapeFuncCoeff(i))(j);
    EXPECT_NEAR(poly[0], 2.0, 1e-15);
    EXPECT_NEAR(poly[1], 0.0, 1e-15);
    EXPECT_NEAR(poly[2], 0.0, 1e-15);

    EXPECT_THROW(axis.getValueOnAxis(0), ResponseSurfaceError);  // nothing stored yet
    // The first store makes room for all the points, so index 0, which threw a moment ago, now
    // reads as 0.
    axis.setValueOnAxis(2, 4.5);
    EXPECT_EQ(axis.getValueOnAxis(2), 4.5);
    EXPECT_EQ(axis.getValueOnAxis(0), 0.0);
    EXPECT_THROW(axis.setValueOnAxis(3, 1.0), ResponseSurfaceError);
    PrincipalAxis other(2, &rule);
    other.setCurvature(0.3);
    other.setAxisDirection(vec({0.0, 1.0}));
    axis.copyFrom(other);
    EXPECT_EQ(axis.getCurvature(), 0.3);
    EXPECT_EQ((*axis.getAxisDirection())(1), 1.0);
    // Index 2 is in range for three points and for five, so the throw comes from the missing
    // values and not from the index.
    EXPECT_THROW(axis.getValueOnAxis(2), ResponseSurfaceError);  // cleared by the copy
}

namespace {
// x1, x2 ~ N(0, 1), g = 3 - u2 + 0.1 u1^2: u* = (0, 3), kappa = 0.2.
class PlaneCaseA : public Fixture {
  protected:
    // At u* the limit state is 3 - 3 + 0 = 0 and its gradient is (0, -1), so the second plane
    // coordinate of the tests below runs along u2.
    void SetUp() override {
        Fixture::SetUp();
        build({0.0, 0.0}, {1.0, 1.0}, [](const Vector &u) { return 3.0 - u(1) + 0.1 * u(0) * u(0); },
              [](const Vector &u) { return vec({0.2 * u(0), -1.0}); });
    }
    Vector uStar = vec({0.0, 3.0});
};
}  // namespace

TEST_F(PlaneCaseA, PointMapAndEvaluation) {
    Vector direction = vec({3.0, 0.0});  // length 3: a moves a units, not 3a
    PrincipalPlane plane(1, &uStar, &direction, nullptr, transformation.get(), evaluator.get(), 0.2, rd.get());
    // u = u* + a e + b n with the unit vectors e = (1, 0) and n = (0, 1): (0, 3) + 2 (1, 0) - 1
    // (0, 1) = (2, 2).
    Vector u = plane.getValueOnGrid(2.0, -1.0);
    EXPECT_DOUBLE_EQ(u(0), 2.0);
    EXPECT_DOUBLE_EQ(u(1), 2.0);
    EXPECT_EQ(plane.getGFunValueOnGrid(0.0, 0.0), 0.0);
    EXPECT_EQ(evaluator->analyses, 0);  // the design point is on the surface: no analysis
    EXPECT_NEAR(plane.getGFunValueOnGrid(0.0, 0.5), -0.5, 1e-12);
    // At u = (2, 2) the limit state is 3 - 2 + 0.1 * 4 = 1.4.
    EXPECT_NEAR(plane.getGFunValueOnGrid(2.0, -1.0), 1.0 + 0.4, 1e-12);
    EXPECT_EQ(evaluator->analyses, 2);
    // The second function is g away from u*, and g itself (analysed) at u*.
    EXPECT_EQ(plane.getValueG2OnGrid(1.0, 1.0, 7.0, 0.01), 7.0);
    EXPECT_NEAR(plane.getValueG2OnGrid(0.0, 0.0, 0.0, 0.01), 0.0, 1e-12);
    // The count rises by one over both calls: the first hands back the 7.0 it was given without an
    // analysis.
    EXPECT_EQ(evaluator->analyses, 3);

    plane.setValueOnGrid(9, 9, 1.0);  // 10 x 10 by default
    EXPECT_THROW(plane.setValueOnGrid(10, 0, 1.0), ResponseSurfaceError);
    // A zero vector has no direction to normalize. It is accepted when set and refused when a
    // point is mapped.
    Vector zero = vec({0.0, 0.0});
    plane.setEigenVector(zero);
    EXPECT_THROW(plane.getValueOnGrid(1.0, 0.0), ResponseSurfaceError);
}

TEST_F(PlaneCaseA, GridPlaneOfTwoAxes) {
    UniformExperimentalPointRule1D rule;
    rule.setRule(3, -1.0, 1.0);
    // The plane is given pointers to these axes, so they have to outlive it.
    PrincipalAxis first(1, &rule), second(2, &rule);
    first.setAxisDirection(vec({0.0, 1.0}));
    second.setAxisDirection(vec({2.0, 0.0}));
    GridPlane plane(1, &uStar, &first, &second, nullptr, transformation.get(), evaluator.get(), rd.get());
    EXPECT_EQ(plane.getNumPointsAxis1(), 3);
    // The second axis has length 2 and is normalized as well; unscaled, the point would be (2, 4)
    // and g would be -0.6.
    EXPECT_NEAR(plane.getGFunValueOnGrid(1.0, 1.0), -1.0 + 0.1, 1e-12);  // u = (1, 4)
    // Evaluating g has stored nothing: the saved grid stays unreadable until the first
    // setValueOnGrid().
    EXPECT_THROW(plane.getSavedValueOnGrid(0, 0), ResponseSurfaceError);
    plane.setValueOnGrid(2, 2, 5.0);
    EXPECT_EQ(plane.getSavedValueOnGrid(2, 2), 5.0);
    EXPECT_THROW(plane.setValueOnGrid(3, 0, 1.0), ResponseSurfaceError);
    // Axes are numbered from 1, and the plane returns the caller's own object, not a copy.
    EXPECT_EQ(plane.getAxisPtr(2), &second);
    EXPECT_THROW(plane.getAxisPtr(3), ResponseSurfaceError);
}

// The m curvatures of largest magnitude, as the planes are filled (values ascending).
TEST(MultiDimVisPrincPlane, CurvatureSelection) {
    struct Case {
        std::vector<double> eig;
        int m;
        std::vector<double> expected;
    } cases[] = {{{-3, -1, 0.5, 2}, 1, {-3}},
                 {{-1, 0.5, 2, 3}, 1, {3}},
                 {{-3, -1, 0.5, 2}, 2, {-3, 2}},
                 {{-3, -2.5, -2, -1}, 2, {-3, -2.5}},
                 {{-0.1, 0.2}, 1, {0.2}},
                 {{-0.2, 0.1}, 1, {-0.2}},
                 {{-0.1, 0.05, 0.3}, 2, {0.3, -0.1}}};
    for (const Case &c : cases) {
        // Modes are numbered from 1 and ordered by falling magnitude. For {-0.1, 0.05, 0.3} and m
        // = 2 the result is 3, 1: 0.3 wins first, then -0.1 beats 0.05.
        std::vector<int> modes = MultiDimVisPrincPlane::selectModes(c.eig, c.m);
        ASSERT_EQ(modes.size(), c.expected.size());
        for (size_t i = 0; i < modes.size(); i++)
            EXPECT_EQ(c.eig[modes[i] - 1], c.expected[i]) << "case with m " << c.m << ", plane " << i + 1;
    }
}

// The plane number goes before the extension, with _dt ahead of it for the second function, and a
// name without an extension gets .out. For a.b.c only the first two parts are kept, giving a3.b. A
// dot in a directory name does not count as the start of an extension.
TEST(MultiDimVisPrincPlane, PlaneFileNames) {
    struct Case {
        const char *output;
        int plane;
        bool second;
        const char *expected;
    } cases[] = {{"grid.txt", 2, false, "grid2.txt"}, {"grid", 1, false, "grid1.out"},
                 {"grid", 1, true, "grid_dt1.out"}, {"a.b.c", 3, false, "a3.b"},
                 {"out.d/grid.txt", 1, false, "out.d/grid1.txt"}};
    for (const Case &c : cases)
        EXPECT_EQ(MultiDimVisPrincPlane::planeFileName(c.output, c.plane, c.second), c.expected);
}

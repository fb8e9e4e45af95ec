// The time-variant response-surface analysis on an axis point whose analysis fails.
// x1, x2 ~ N(0, 1) (u = x), g = 3 - u2 + 0.35 u1^2, design point u* = (0, 3.2) off the surface:
// g(u*) = -0.2. Five points on [-2, 2] along both axes; axis 1 runs along u1, where
// G(t) = -0.2 + 0.35 t^2 off the origin, G(0) = 0 and G2(0) = g(u*) = -0.2 (G2 = G elsewhere).

#include <cmath>

#include "LimitStateFixture.h"
#include "reliability/numerics/CStdLibRandGenerator.h"
#include "reliability/responsesurface/DP_RSM_Sim_TimeVariant.h"
#include "reliability/responsesurface/PrincipalAxis.h"

using namespace limitstatefixture;

namespace {
class TimeVariantAxes : public Fixture {};
}  // namespace

// A failed point is extrapolated from its two inner neighbours, G and G2 alike. On axis 1 at
// t = +-2 (from t = 0 and +-1) that gives G = 0.3, G2 = 0.5: G is on the safe side, so it is stored
// as -1e-14 and G2 lowered by G + 1e-14 to 0.2 - 1e-14, keeping G2 - G. On axis 0 at t = 2 (from
// the origin and t = 1, G = 0 and -1.2, G2 = -0.2 and -1.2) the extrapolations G = -2.4,
// G2 = -2.2 are on the failure side and stored as they are.
TEST_F(TimeVariantAxes, FailedPointsAreExtrapolatedToTheFailureSide) {
    build({0.0, 0.0}, {1.0, 1.0}, [](const Vector &u) { return 3.0 - u(1) + 0.35 * u(0) * u(0); },
          [](const Vector &u) { return vec({0.7 * u(0), -1.0}); });
    evaluator->failAt = [](const Vector &u) {
        bool axis1 = std::fabs(std::fabs(u(0)) - 2.0) < 1e-9 && std::fabs(u(1) - 3.2) < 1e-9;
        bool axis0 = std::fabs(u(0)) < 1e-9 && std::fabs(u(1) - 5.2) < 1e-9;
        return axis1 || axis0;
    };
    Vector xStar = vec({0.0, 3.2});
    for (int i = 0; i < 2; i++)
        rd->getRandomVariablePtrFromIndex(i)->setCurrentValue(xStar(i));
    Vector grid = vec({-1.0, -2.0, 2.0, 5.0});
    CStdLibRandGenerator generator;
    DP_RSM_Sim_TimeVariant analysis(rd.get(), evaluator.get(), transformation.get(), "tv.out", gradient.get(), &xStar,
                                    1, "Uniform", nullptr, nullptr, nullptr, "UnivariateDecomposition",
                                    "ImportanceSampling", &grid, &generator, 0.1, 10, 0.01, 0.02);
    ASSERT_EQ(analysis.analyze(), 0);

    struct Case {
        int axis, point;
        double G, G2;
    } cases[] = {
        {1, 4, -1.0e-14, 0.2 - 1.0e-14}, {1, 0, -1.0e-14, 0.2 - 1.0e-14},  // t = 2 and t = -2
        {0, 4, -2.4, -2.2},                                                // t = 2 along u*
        {1, 2, 0.0, -0.2},               {0, 2, 0.0, -0.2},                // the design point
        {1, 3, 0.15, 0.15},                                                // an analysed point
    };
    for (const Case &c : cases) {
        PrincipalAxis *axis = analysis.getPrincipalAxis(c.axis);
        double G = axis->getValueOnAxis(c.point), G2 = axis->getValueG2OnAxis(c.point);
        EXPECT_NEAR(G, c.G, 1e-15) << "axis " << c.axis << " point " << c.point;
        EXPECT_NEAR(G2, c.G2, 1e-15) << "axis " << c.axis << " point " << c.point;
        if (c.G == -1.0e-14) {
            EXPECT_EQ(G, -1.0e-14);
            EXPECT_NEAR(G2 - G, 0.2, 1e-15);  // the extrapolations' difference is kept
        }
    }
}

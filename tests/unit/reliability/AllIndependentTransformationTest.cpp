/*
 * Checks the transformation that maps each random variable to its own standard normal value,
 * ignoring correlation. The x-to-u direction reads the current values stored in the domain, while
 * the u-to-x direction takes u as an argument, so a test must set the variables before calling the
 * former. Jacobians are compared with central differences, sensitivities with hand values, and bad
 * sizes or values must return an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "reliability/distribution/LognormalRV.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/distribution/UniformRV.h"
#include "reliability/distribution/WeibullRV.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/AllIndependentTransformation.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Normal (tag 3), lognormal (tag 1), uniform (tag 2): positions 0, 1, 2.
struct MixedDomain {
    ReliabilityDomain rd{nullptr};
    MixedDomain() {
        // The order of adding fixes the position in x and u; the tag is only a name. Tag 3
        // therefore sits at position 0.
        rd.addRandomVariable(new NormalRV(3, 5.0, 2.0));
        rd.addRandomVariable(new LognormalRV(1, 10.0, 3.0));
        rd.addRandomVariable(new UniformRV(2, vec({0.0, 1.0})));
        rd.addCorrelationCoefficient(new CorrelationCoefficient(1, 3, 1, 0.8));
        setX(vec({6.0, 12.0, 0.5}));
    }
    void setX(const Vector &x) {
        for (int i = 0; i < 3; i++)
            rd.getRandomVariablePtrFromIndex(i)->setCurrentValue(x(i));
    }
};

TEST(AllIndependentTransformation, RoundTripAndJacobians) {
    MixedDomain m;
    AllIndependentTransformation t(&m.rd, 0);
    Vector u(3), x(3);
    ASSERT_EQ(t.transform_x_to_u(u), 0);
    EXPECT_NEAR(u(0), 0.5, 1e-14);  // (6 - 5)/2: the correlation is not read
    EXPECT_NEAR(u(2), 0.0, 1e-14);
    ASSERT_EQ(t.transform_u_to_x(u, x), 0);
    EXPECT_NEAR(x(0), 6.0, 1e-12);
    EXPECT_NEAR(x(1), 12.0, 1e-10);
    EXPECT_NEAR(x(2), 0.5, 1e-12);
    Vector atMedian(3), xm(3);
    ASSERT_EQ(t.transform_u_to_x(atMedian, xm), 0);
    // Looked up by tag, whereas setX goes by position; the lognormal happens to have 1 for both.
    const double lambda = m.rd.getRandomVariablePtr(1)->getParameters()(0);
    EXPECT_NEAR(xm(1), std::exp(lambda), 1e-12);  // the lognormal's u = 0 is exp(lambda)
    EXPECT_NEAR(xm(0), 5.0, 1e-14);
    Matrix J(3, 3), K(3, 3);
    J(0, 1) = 7.0;  // off-diagonal entries keep what the caller put there
    // The diagonal receives dx/du, so the normal variable gives its standard deviation, 2. No u is
    // passed: the point comes from the stored values 6, 12 and 0.5, the same point as the u handed
    // to the next call, which is why the products below must be 1.
    ASSERT_EQ(t.getJacobian_x_to_u(J), 0);
    ASSERT_EQ(t.getJacobian_u_to_x(u, K), 0);
    EXPECT_EQ(J(0, 1), 7.0);
    EXPECT_NEAR(J(0, 0), 2.0, 1e-14);
    for (int i = 0; i < 3; i++) {
        // Central difference of x(u) on the diagonal; the two Jacobians are inverses.
        Vector up(u), down(u), xu(3), xd(3);
        up(i) += 1e-6;
        down(i) -= 1e-6;
        t.transform_u_to_x(up, xu);
        t.transform_u_to_x(down, xd);
        EXPECT_NEAR(J(i, i), (xu(i) - xd(i)) / 2e-6, 1e-6 * std::fabs(J(i, i)));
        EXPECT_NEAR(J(i, i) * K(i, i), 1.0, 1e-12);
    }
}

TEST(AllIndependentTransformation, MirroredLognormalMapsThroughItsOwnForm) {
    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(new LognormalRV(1, vec({-1.0, 0.5})));
    AllIndependentTransformation t(&rd, 0);
    Vector u(1), x(1);
    u(0) = 0.7;
    ASSERT_EQ(t.transform_u_to_x(u, x), 0);
    // With lambda stored as 1 and zeta 0.5, u = 0.7 gives x = -exp(0.65), about -1.9155. The minus
    // sign on u keeps x rising with u.
    EXPECT_NEAR(x(0), -std::exp(1.0 - 0.5 * 0.7), 1e-14);
    // The way back reads the stored value, so without this line u would not belong to the x just
    // computed.
    rd.getRandomVariablePtr(1)->setCurrentValue(x(0));
    t.transform_x_to_u(u);
    EXPECT_NEAR(u(0), 0.7, 1e-13);
}

TEST(AllIndependentTransformation, SensitivitiesOfUToMeanAndStdv) {
    MixedDomain m;
    AllIndependentTransformation t(&m.rd, 0);
    Vector x = vec({6.0, 12.0, 0.5});
    Vector dm = t.meanSensitivityOf_x_to_u(x, 1), ds = t.stdvSensitivityOf_x_to_u(x, 1);
    ASSERT_EQ(dm.Size(), 3);
    EXPECT_NEAR(dm(1), -0.2952026, 1e-6);
    EXPECT_NEAR(ds(1), -0.1514760, 1e-6);
    EXPECT_EQ(dm(0), 0.0);
    // For the normal, u = (x - mean)/stdv, so du/dmean = -1/2 and du/dstdv = -(6 - 5)/4 = -0.25.
    // The second argument is tag 3, but the result is at position 0.
    EXPECT_NEAR(t.meanSensitivityOf_x_to_u(x, 3)(0), -0.5, 1e-15);
    EXPECT_NEAR(t.stdvSensitivityOf_x_to_u(x, 3)(0), -0.25, 1e-15);
    // Moving the mean shifts the unit interval, so dF/dmean = -1; dividing by the normal density
    // at u = 0, 0.398942, gives -2.506628.
    EXPECT_NEAR(t.meanSensitivityOf_x_to_u(x, 2)(2), -2.506628, 1e-6);
    // A tag that names no variable gives an empty vector, not a write at tag - 1.
    EXPECT_EQ(t.meanSensitivityOf_x_to_u(x, 9).Size(), 0);
}

TEST(AllIndependentTransformation, BadInputFailsWithoutWriting) {
    MixedDomain m;
    AllIndependentTransformation t(&m.rd, 0);
    Vector shortU(2), x(3);
    EXPECT_EQ(t.transform_x_to_u(shortU), -1);
    EXPECT_EQ(t.transform_u_to_x(shortU, x), -1);
    m.rd.addRandomVariable(new WeibullRV(4, 1.0, 0.5));  // the domain changed under it
    Vector u(3);
    u(0) = 42.0;
    // Now u has three entries for four variables; the 42 shows that the refusal comes before the
    // first write.
    EXPECT_EQ(t.transform_x_to_u(u), -1);
    EXPECT_EQ(u(0), 42.0);

    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(new UniformRV(1, vec({0.0, 1.0})));
    rd.getRandomVariablePtr(1)->setCurrentValue(3.0);  // outside: f = 0, dx/du infinite
    AllIndependentTransformation outside(&rd, 0);
    Matrix J(1, 1);
    EXPECT_EQ(outside.getJacobian_x_to_u(J), -1);
    rd.addRandomVariable(new WeibullRV(2, 1.0, 0.5));
    // Built after the second variable was added, so its size matches the domain's two variables.
    AllIndependentTransformation two(&rd, 0);
    EXPECT_EQ(two.meanSensitivityOf_x_to_u(vec({0.5, 0.5}), 2)(1), 0.0);  // warned, zero
}

}  // namespace

/*
 * Checks the map between correlated variables x and independent standard normal variables u.
 * Building a transformation turns the given correlations into those of the normal variates z, R0,
 * and factors that matrix into L; x then maps to z one variable at a time, and u solves L u = z.
 * The forward map reads the current values stored in the domain's variables, so tests set these
 * first. Expected numbers come from closed forms, central differences, a numerical solution and
 * the all-independent transformation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "reliability/distribution/BetaRV.h"
#include "reliability/distribution/ChiSquareRV.h"
#include "reliability/distribution/LaplaceRV.h"
#include "reliability/distribution/ParetoRV.h"
#include "reliability/transformation/AllIndependentTransformation.h"
#include "reliability/distribution/GammaRV.h"
#include "reliability/distribution/LognormalRV.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/distribution/Type2LargestValueRV.h"
#include "reliability/distribution/UniformRV.h"
#include "reliability/distribution/WeibullRV.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/NatafProbabilityTransformation.h"

namespace {

// Lets a parameter list or a point be written inline; the Vector is sized from the list, so the
// running index stays in range.
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Two variables (tags 1, 2) correlated by rho.
std::unique_ptr<ReliabilityDomain> pair(RandomVariable *a, RandomVariable *b, double rho) {
    // The variables passed in must carry tags 1 and 2, because the correlation entry refers to
    // them by tag. Callers hold the returned pointer for as long as they use a transformation
    // built on it.
    auto rd = std::make_unique<ReliabilityDomain>(nullptr);
    rd->addRandomVariable(a);
    rd->addRandomVariable(b);
    // The first argument is the entry's own tag, the next two are the tags of the variables it
    // joins.
    rd->addCorrelationCoefficient(new CorrelationCoefficient(1, 1, 2, rho));
    return rd;
}

TEST(NatafProbabilityTransformation, NormalsMapByTheInverseCholeskyFactor) {
    auto rd = pair(new NormalRV(1, 1.0, 2.0), new NormalRV(2, -3.0, 0.5), 0.5);
    NatafProbabilityTransformation t(rd.get(), 0);
    ASSERT_TRUE(t.isReady());
    // Two normals keep their correlation of 0.5, so the second row of L is 0.5 and sqrt(1 - 0.25)
    // = 0.866.
    const Matrix &L = t.getLowerCholesky();
    EXPECT_NEAR(L(0, 0), 1.0, 1e-15);
    EXPECT_EQ(L(0, 1), 0.0);
    EXPECT_NEAR(L(1, 0), 0.5, 1e-15);
    EXPECT_NEAR(L(1, 1), 0.8660254037844386, 1e-15);
    rd->getRandomVariablePtr(1)->setCurrentValue(2.0);   // z = 0.5
    rd->getRandomVariablePtr(2)->setCurrentValue(-2.5);  // z = 1
    Vector u(2);
    // Only the output is passed, as x comes from the current values set above. Forward
    // substitution gives u_0 = 0.5 and u_1 = 0.75 / 0.866.
    ASSERT_EQ(t.transform_x_to_u(u), 0);
    EXPECT_NEAR(u(0), 0.5, 1e-15);
    EXPECT_NEAR(u(1), (1.0 - 0.5 * 0.5) / 0.8660254037844386, 1e-15);
}

TEST(NatafProbabilityTransformation, CorrelationFactorsOfThePairTable) {
    struct Case { const char *name; RandomVariable *a, *b; double rho, rho0; };
    // For a normal and a lognormal the factor on rho is delta / sqrt(ln(1 + delta^2)), with delta
    // the ratio of standard deviation to mean: 0.3 / 0.29356 = 1.0219, so 0.5 becomes 0.51097.
    const double dLN = 0.3, rhoLN = 0.5 * dLN / std::sqrt(std::log(1 + dLN * dLN));
    // Two plain numbers after the tag are mean and standard deviation, while a Vector holds the
    // distribution's own parameters. Both lognormals of the fourth row have delta 0.3, so rho0 is
    // ln(1 + 0.5*0.09) / ln(1 + 0.09), about 0.5108. The first two rows swap the order of one pair
    // and must agree.
    Case cases[] = {
        {"N-U", new NormalRV(1, 0, 1), new UniformRV(2, vec({0, 1})), 0.5, 0.5115},
        {"U-N", new UniformRV(1, vec({0, 1})), new NormalRV(2, 0, 1), 0.5, 0.5115},
        {"N-LN", new NormalRV(1, 1, 1), new LognormalRV(2, 10, 3), 0.5, rhoLN},
        {"LN-LN", new LognormalRV(1, 10, 3), new LognormalRV(2, 1, 0.3), 0.5,
         std::log(1.045) / std::log(1.09)},
        // A mirrored lognormal: its z is the negative of the ordinary one's.
        {"N-mirrored LN", new NormalRV(1, 1, 1), new LognormalRV(2, -10, 3), 0.5, rhoLN},
    };
    EXPECT_NEAR(rhoLN / 0.5, 1.021936, 1e-6);
    for (Case &c : cases) {
        auto rd = pair(c.a, c.b, c.rho);
        NatafProbabilityTransformation t(rd.get(), 0);
        EXPECT_NEAR(t.getCorrelationMatrix()(0, 1), c.rho0, 1e-7) << c.name;
        // Exact equality: the two halves of the matrix must hold the same number, not two
        // separately rounded ones.
        EXPECT_EQ(t.getCorrelationMatrix()(1, 0), t.getCorrelationMatrix()(0, 1)) << c.name;
    }
    // N-E at rho 0.95 exceeds 1 and is clamped.
    auto rd = pair(new NormalRV(1, 0, 1), new GammaRV(2, vec({1, 1})), 0.95);
    NatafProbabilityTransformation t(rd.get(), 0);
    EXPECT_LT(t.getCorrelationMatrix()(0, 1), 1.0);
}

TEST(NatafProbabilityTransformation, SolveForCorrelationAgreesWithClosedForms) {
    auto ln = pair(new LognormalRV(1, 10, 3), new LognormalRV(2, 1, 0.3), 0.5);
    NatafProbabilityTransformation t(ln.get(), 0);
    // The third argument is the correlation wanted between the variables themselves, and the
    // result is the one their normal variates need. The looser 2e-4 allows for an iterative
    // numerical answer.
    EXPECT_NEAR(t.solveForCorrelation(1, 2, 0.5), std::log(1.045) / std::log(1.09), 2e-4);
    auto normals = pair(new NormalRV(1, 0, 1), new NormalRV(2, 0, 1), 0.5);
    NatafProbabilityTransformation tn(normals.get(), 0);
    // Normal variables are linear in z, so the solver has to hand back the 0.5 it was given.
    EXPECT_NEAR(tn.solveForCorrelation(1, 2, 0.5), 0.5, 2e-4);
}

// Three correlated variables of three families: x -> u -> x, and the two Jacobians inverse.
TEST(NatafProbabilityTransformation, MixedCorrelatedRoundTrip) {
    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(new NormalRV(1, 5.0, 2.0));
    rd.addRandomVariable(new LognormalRV(2, 10.0, 3.0));
    rd.addRandomVariable(new GammaRV(3, 4.0, 1.5));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(1, 1, 2, 0.4));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(2, 2, 3, -0.3));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(3, 1, 3, 0.2));
    NatafProbabilityTransformation t(&rd, 0);
    ASSERT_TRUE(t.isReady());
    const double x0[3] = {6.0, 12.0, 3.1};
    // The index starts at 0 here, whereas the tags start at 1.
    for (int i = 0; i < 3; i++)
        rd.getRandomVariablePtrFromIndex(i)->setCurrentValue(x0[i]);
    Vector u(3), x(3);
    ASSERT_EQ(t.transform_x_to_u(u), 0);
    ASSERT_EQ(t.transform_u_to_x(u, x), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(x(i), x0[i], 1e-8 * x0[i]) << i;
    // Jxu holds dx/du and Jux holds du/dx, as the differences further down confirm, so their
    // product in this order is the identity.
    Matrix Jxu(3, 3), Jux(3, 3), P(3, 3);
    // This call is given no point, while the next one takes u. Both are made before the perturbed
    // maps below, so they belong to the point x0.
    ASSERT_EQ(t.getJacobian_x_to_u(Jxu), 0);
    ASSERT_EQ(t.getJacobian_u_to_x(u, Jux), 0);
    P.addMatrixProduct(0.0, Jxu, Jux, 1.0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(P(i, j), i == j ? 1.0 : 0.0, 1e-10) << i << "," << j;
    // dx/du against central differences of x(u).
    for (int j = 0; j < 3; j++) {
        // Copies of u are shifted, so the base point stays put. Each pass checks column j,
        // dividing by 2e-6 because the two points lie 1e-6 on either side.
        Vector up(u), down(u), xu(3), xd(3);
        up(j) += 1e-6;
        down(j) -= 1e-6;
        t.transform_u_to_x(up, xu);
        t.transform_u_to_x(down, xd);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(Jxu(i, j), (xu(i) - xd(i)) / 2e-6, 1e-6 * (1 + std::fabs(Jxu(i, j))));
    }
}

// du/dmean of a correlated pair against central differences of whole transformations.
TEST(NatafProbabilityTransformation, MeanAndStdvSensitivitiesAgainstReconstruction) {
    // A changed mean or standard deviation needs a new domain and a new transformation, because R0
    // and L depend on the moments. The differences therefore include the change in L as well as
    // the change in z.
    auto build = [](double m, double s) {
        return pair(new LognormalRV(1, m, s), new NormalRV(2, 1.0, 0.5), 0.6);
    };
    // Holds x fixed at (12, 1.3) and varies only the moments of the first variable, which is the
    // derivative the sensitivities claim to give.
    auto uAt = [&](double m, double s) {
        auto rd = build(m, s);
        rd->getRandomVariablePtr(1)->setCurrentValue(12.0);
        rd->getRandomVariablePtr(2)->setCurrentValue(1.3);
        NatafProbabilityTransformation t(rd.get(), 0);
        Vector u(2);
        t.transform_x_to_u(u);
        return u;
    };
    auto rd = build(10.0, 3.0);
    rd->getRandomVariablePtr(1)->setCurrentValue(12.0);
    rd->getRandomVariablePtr(2)->setCurrentValue(1.3);
    NatafProbabilityTransformation t(rd.get(), 0);
    Vector x = vec({12.0, 1.3});
    // The last argument is a variable's tag, not an index, and x is passed in directly. Each
    // result has one entry for every component of u.
    Vector dm = t.meanSensitivityOf_x_to_u(x, 1), ds = t.stdvSensitivityOf_x_to_u(x, 1);
    ASSERT_EQ(dm.Size(), 2);
    const double h = 1e-4;
    Vector fdm = (uAt(10 + h, 3) - uAt(10 - h, 3)) / (2 * h);
    Vector fds = (uAt(10, 3 + h) - uAt(10, 3 - h)) / (2 * h);
    for (int i = 0; i < 2; i++) {
        // R0 is differenced forward with a step of stdv/200 inside the transformation.
        EXPECT_NEAR(dm(i), fdm(i), 2e-3 * (std::fabs(fdm(i)) + 0.1)) << i;
        EXPECT_NEAR(ds(i), fds(i), 2e-3 * (std::fabs(fds(i)) + 0.1)) << i;
    }
    // L(0, 0) is 1, so u_0 = z_0 and no differenced R0 enters, which allows the tighter tolerance.
    // By hand, z_0 = 0.76785, and its derivative is -0.10826 / 0.29356 + 0.76785 * 0.02813 /
    // 0.29356 = -0.2952.
    EXPECT_NEAR(dm(0), -0.2952026, 1e-6);  // the first variable is uncoupled in u_0
}

TEST(NatafProbabilityTransformation, BadInputFails) {
    // rho = 0.9 between each pair and -0.9 between the first and third: not positive definite.
    ReliabilityDomain rd(nullptr);
    for (int tag = 1; tag <= 3; tag++)
        rd.addRandomVariable(new NormalRV(tag, 0.0, 1.0));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(1, 1, 2, 0.9));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(2, 2, 3, 0.9));
    rd.addCorrelationCoefficient(new CorrelationCoefficient(3, 1, 3, -0.9));
    // The determinant is 1 + 2*0.9*0.9*(-0.9) - 3*0.81 = -2.888, so no Cholesky factor exists.
    // Construction still completes; the failure shows in isReady() and in the return code of each
    // later call.
    NatafProbabilityTransformation t(&rd, 0);
    EXPECT_FALSE(t.isReady());
    Vector u(3), x(3);
    Matrix J(3, 3);
    EXPECT_EQ(t.transform_x_to_u(u), -1);
    EXPECT_EQ(t.transform_u_to_x(u, x), -1);
    EXPECT_EQ(t.getJacobian_x_to_u(J), -1);
    // The sensitivities return a Vector and have no status code, so an empty one signals failure.
    EXPECT_EQ(t.meanSensitivityOf_x_to_u(x, 1).Size(), 0);

    auto ok = pair(new NormalRV(1, 0, 1), new NormalRV(2, 0, 1), 0.3);
    NatafProbabilityTransformation good(ok.get(), 0);
    // Three entries for two variables: a wrong size is refused even when the transformation is
    // ready.
    Vector wrong(3);
    EXPECT_EQ(good.transform_x_to_u(wrong), -1);
    EXPECT_EQ(good.meanSensitivityOf_x_to_u(vec({0, 0}), 9).Size(), 0);  // no such variable
    auto weibull = pair(new WeibullRV(1, 1.0, 0.5), new NormalRV(2, 0, 1), 0.3);
    NatafProbabilityTransformation tw(weibull.get(), 0);
    EXPECT_TRUE(tw.isReady());
}

// Without correlations R0 and L are the identity and u is the vector of the variables' own standard
// normal values, as the all-independent transformation gives it.
TEST(NatafProbabilityTransformation, UncorrelatedIsTheAllIndependentMap) {
    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(new NormalRV(1, 1.0, 2.0));
    rd.addRandomVariable(new LognormalRV(2, 10.0, 3.0));
    rd.getRandomVariablePtr(1)->setCurrentValue(4.0);
    rd.getRandomVariablePtr(2)->setCurrentValue(8.0);
    NatafProbabilityTransformation t(&rd, 0);
    AllIndependentTransformation a(&rd, 0);
    ASSERT_TRUE(t.isReady());
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) {
            // Exact comparison is possible because no correlation was added, so nothing is scaled
            // or rounded.
            EXPECT_EQ(t.getCorrelationMatrix()(i, j), i == j ? 1.0 : 0.0);
            EXPECT_EQ(t.getLowerCholesky()(i, j), i == j ? 1.0 : 0.0);
        }
    Vector u(2), v(2);
    ASSERT_EQ(t.transform_x_to_u(u), 0);
    ASSERT_EQ(a.transform_x_to_u(v), 0);
    // (4 - 1) / 2 = 1.5, the first variable's own standardized value.
    EXPECT_NEAR(u(0), 1.5, 1e-15);
    for (int i = 0; i < 2; i++) EXPECT_NEAR(u(i), v(i), 1e-15) << i;
}

// Pairs the table has no row for say so; a normal and an exponential at 0.95 (1.05165) are
// clamped to 0.999999999; a zero mean in a pair is warned about; with the print flag 1 every map
// to x writes its header and a line per variable.
TEST(NatafProbabilityTransformation, PairsWithoutARowClampsZeroMeansAndThePrintFlag) {
    struct Case { const char *name; RandomVariable *a, *b; };
    Case missing[] = {
        {"W-W", new WeibullRV(1, vec({1.0, 2.0})), new WeibullRV(2, vec({1.5, 3.0}))},
        {"N-ChiSquare", new NormalRV(1, 1.0, 1.0), new ChiSquareRV(2, vec({4.0}))},
        {"N-Laplace", new NormalRV(1, 1.0, 1.0), new LaplaceRV(2, vec({1.0, 2.0}))},
        {"N-Pareto", new NormalRV(1, 1.0, 1.0), new ParetoRV(2, vec({3.0, 1.0}))},
    };
    for (Case &c : missing) {
        // The message is written while the transformation is being constructed, so capturing has
        // to start before that.
        testing::internal::CaptureStderr();
        auto rd = pair(c.a, c.b, 0.3);
        NatafProbabilityTransformation t(rd.get(), 0);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(
                      "Did not find the given combination of distributions in CorrelationModifier\n"),
                  std::string::npos)
            << c.name;
    }
    auto ne = pair(new NormalRV(1, 1.0, 1.0), new GammaRV(2, vec({1, 1})), 0.95);
    NatafProbabilityTransformation clamped(ne.get(), 0);
    // The value stays just below 1 because a correlation of exactly 1 would make L(1, 1) = sqrt(1
    // - 1) = 0, which cannot be divided by. Here it is still about 4.5e-5.
    EXPECT_EQ(clamped.getCorrelationMatrix()(0, 1), 0.999999999);

    testing::internal::CaptureStderr();
    auto zero = pair(new NormalRV(1, 0.0, 1.0), new NormalRV(2, 1.0, 1.0), 0.3);
    NatafProbabilityTransformation zt(zero.get(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "WARNING: The Nataf-transformation is currently implemented \n with the assumption of non-zero mean. \n"),
              std::string::npos);

    auto normals = pair(new NormalRV(1, 1.0, 2.0), new NormalRV(2, -3.0, 0.5), 0.5);
    NatafProbabilityTransformation printing(normals.get(), 1);
    Vector u(2), x(2);
    // With u_0 = 1 the first variable is 1 + 2*1 = 3, one standard deviation above its mean, which
    // is the line expected below.
    u(0) = 1.0;
    testing::internal::CaptureStderr();
    ASSERT_EQ(printing.transform_u_to_x(u, x), 0);
    // The second, identical call shows that the header is written on every map and not just on the
    // first.
    ASSERT_EQ(printing.transform_u_to_x(u, x), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string once = " CURRENT REALIZATION OF RANDOM VARIABLES:\n x_1: 3.00e+00 ( 1.00 standard deviations away from the mean)\n";
    EXPECT_EQ(said.substr(0, once.size()), once) << said;
    size_t headers = 0;
    // Searching again from one past the last hit counts each header once and ends when none is
    // left.
    for (size_t at = said.find("CURRENT REALIZATION"); at != std::string::npos; at = said.find("CURRENT REALIZATION", at + 1))
        headers++;
    EXPECT_EQ(headers, 2u);
}

}  // namespace

// The long rows of the pairs with a Beta variable: rho0 against the rows evaluated by hand (q and s
// of the Beta variables 0.4, 0.2 on [0, 1] with shapes 2, 3 and 0.6, 0.2 with shapes 3, 2; delta of
// the other variable 0.3, 0.375, 0.2), and against the numerical solution of the Nataf integral for
// the same pair, which the empirical polynomials fit to about 1 %. The two forms of G-B and B-B are
// chosen on the sign of rho; the pair order does not matter.
TEST(NatafProbabilityTransformation, BetaRowsAgreeWithTheNumericalCorrelation) {
    struct Case { const char *name; RandomVariable *a, *b; double rho, rho0; };
    // Takes the lower and upper bound, then the two shapes. Shapes 2 and 3 give a mean of 2/5 =
    // 0.4 and a deviation of sqrt(6 / (25*6)) = 0.2 on [0, 1]. The rows use these scaled values,
    // so bounds such as [0, 2] or [1, 3] leave q and s unchanged.
    auto beta = [](int tag, double lo, double hi, double q, double r) {
        return new BetaRV(tag, vec({lo, hi, q, r}));
    };
    Case cases[] = {
        {"LN-B", new LognormalRV(1, 10, 3), beta(2, 0, 1, 2, 3), 0.5, 0.5085440000},
        {"B-LN", beta(1, 0, 1, 2, 3), new LognormalRV(2, 10, 3), -0.4, -0.4159108000},
        {"G-B rho > 0", new GammaRV(1, 4.0, 1.5), beta(2, 0, 1, 2, 3), 0.6, 0.6058404844},
        {"G-B rho < 0", new GammaRV(1, 4.0, 1.5), beta(2, 0, 1, 2, 3), -0.5, -0.5164115156},
        {"T2-B", new Type2LargestValueRV(1, 10.0, 2.0), beta(2, 1, 3, 3, 2), 0.5, 0.5686470000},
        {"B-B rho > 0", beta(1, 0, 1, 2, 3), beta(2, 0, 2, 3, 2), 0.7, 0.7071897000},
        {"B-B rho < 0", beta(1, 0, 1, 2, 3), beta(2, 0, 2, 3, 2), -0.6, -0.6031920000},
    };
    for (Case &c : cases) {
        auto rd = pair(c.a, c.b, c.rho);
        testing::internal::CaptureStderr();
        NatafProbabilityTransformation t(rd.get(), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        // Only the message about a missing row is ruled out; other output is tolerated and shown
        // if this fails.
        EXPECT_EQ(err.find("Did not find"), std::string::npos) << c.name << ": " << err;
        const double table = t.getCorrelationMatrix()(0, 1);
        // The tight bound checks the arithmetic of the row, the 1 % bound below checks that the
        // row describes the right pair. For 0.6058 the second allows about 0.006.
        EXPECT_NEAR(table, c.rho0, 1e-9) << c.name;
        const double solved = t.solveForCorrelation(1, 2, c.rho);
        EXPECT_NEAR(table, solved, 0.01 * std::fabs(solved)) << c.name;
    }
}

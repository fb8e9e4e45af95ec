/*
 * Checks the friction laws by giving each model a trial normal force and velocity, then comparing
 * its coefficient, friction force and force slope with values worked out by hand. A query answers
 * for the latest setTrial, so each check must follow the trial it belongs to. Further tests follow
 * that trial state through copies and named responses. The last one uses the shared registry,
 * which it clears at both ends so that no tag carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "domain/Information.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"
#include "recorder/Response.h"

namespace {

// Non-fatal EXPECT is used because gtest's ASSERT macros need a void function. After a null
// response the NAN result also fails the caller's comparison, since NaN equals nothing.
double responseValue(FrictionModel &model, const char *word) {
    const char *argv[] = {word};
    std::unique_ptr<Response> r(model.setResponse(argv, 1));
    EXPECT_NE(r, nullptr) << word;
    if (r == nullptr)
        return NAN;
    EXPECT_EQ(r->getResponse(), 0);
    return r->getInformation().getDouble();
}

TEST(FrictionModel, CoulombIsConstantAndVanishesInUplift) {
    CoulombFriction f(1, 0.05);
    f.setTrial(1000.0, 0.3);
    EXPECT_DOUBLE_EQ(f.getFrictionForce(), 50.0);
    EXPECT_DOUBLE_EQ(f.getFrictionCoeff(), 0.05);
    EXPECT_DOUBLE_EQ(f.getFrictionForceSlope(), 0.05);
    // A negative normal force means uplift: force, coefficient and slope must all drop to zero,
    // not just the force.
    f.setTrial(-10.0, 0.3);
    EXPECT_EQ(f.getFrictionForce(), 0.0);
    EXPECT_EQ(f.getFrictionCoeff(), 0.0);
    EXPECT_EQ(f.getFrictionForceSlope(), 0.0);
}

// mu(v) = muFast - (muFast - muSlow) exp(-transRate |v|) with 0.04, 0.10, 25.
TEST(FrictionModel, VDependentCoefficientAtGivenVelocities) {
    VDependentFriction f(2, 0.04, 0.10, 25.0);
    EXPECT_EQ(f.getFrictionCoeff(), 0.0);  // nothing before the first trial
    // At |v| = 0.04 the exponent is 25 * 0.04 = 1, and the negative entry shows that only the
    // speed counts. At 0.1 it is 2.5, and at 100 the exponential underflows, leaving muFast.
    const struct {
        double v, mu;
    } cases[] = {{0.0, 0.04},
                 {0.04, 0.10 - 0.06 * std::exp(-1.0)},
                 {-0.04, 0.10 - 0.06 * std::exp(-1.0)},
                 {0.1, 0.0950749001},
                 {100.0, 0.10}};
    for (const auto &c : cases) {
        f.setTrial(1000.0, c.v);
        EXPECT_NEAR(f.getFrictionCoeff(), c.mu, 1e-10) << "v " << c.v;
        EXPECT_NEAR(f.getFrictionForce(), 1000.0 * c.mu, 1e-7) << "v " << c.v;
        EXPECT_NEAR(f.getFrictionForceSlope(), c.mu, 1e-10) << "v " << c.v;
    }
    EXPECT_NEAR(0.10 - 0.06 * std::exp(-1.0), 0.0779272335, 1e-10);
    // With a zero rate the exponential stays 1, so the coefficient is muSlow even at velocity 5.
    VDependentFriction still(3, 0.04, 0.10, 0.0);
    still.setTrial(1000.0, 5.0);
    EXPECT_DOUBLE_EQ(still.getFrictionCoeff(), 0.04);
    f.revertToStart();
    EXPECT_EQ(f.getFrictionCoeff(), 0.0);
    EXPECT_EQ(f.getNormalForce(), 0.0);
}

// VPDependent 0.04 0.12 1.0 0.05 0.001 25 at N 1000, v 0.04: x = 1, muFast = 0.12 - 0.05 tanh(1).
TEST(FrictionModel, VPDependentCoefficientAndSlopeAtGivenPressure) {
    VPDependentFriction f(3, 0.04, 0.12, 1.0, 0.05, 0.001, 25.0);
    f.setTrial(1000.0, 0.04);
    const double muFast = 0.12 - 0.05 * std::tanh(1.0);
    EXPECT_NEAR(muFast, 0.0819202922, 1e-10);
    EXPECT_NEAR(f.getFrictionCoeff(), 0.0664986785, 1e-10);
    EXPECT_NEAR(f.getFrictionForce(), 66.4986785, 1e-7);
    // The slope is below the coefficient because muFast falls as N grows: 0.0664987 - 1000 * 0.05
    // * 0.001 * (1 - tanh(1)^2) * (1 - exp(-1)) = 0.053225.
    EXPECT_NEAR(f.getFrictionForceSlope(), 0.0532249578, 1e-10);
    // the slope is dF/dN with the velocity held: a central difference of N mu(N)
    const double dN = 1e-3;
    VPDependentFriction g(4, 0.04, 0.12, 1.0, 0.05, 0.001, 25.0);
    g.setTrial(1000.0 + dN, 0.04);
    const double up = g.getFrictionForce();
    g.setTrial(1000.0 - dN, 0.04);
    const double down = g.getFrictionForce();
    EXPECT_NEAR((up - down) / (2 * dN), 0.0532249578, 1e-8);
    // Zero normal force already counts as no contact, so the slope vanishes along with the force.
    f.setTrial(0.0, 0.04);
    EXPECT_EQ(f.getFrictionForce(), 0.0);
    EXPECT_EQ(f.getFrictionForceSlope(), 0.0);
    // without the pressure term it is the velocity-dependent law
    VPDependentFriction flat(5, 0.04, 0.10, 1.0, 0.0, 0.001, 25.0);
    flat.setTrial(1000.0, 0.04);
    EXPECT_NEAR(flat.getFrictionCoeff(), 0.0779272335, 1e-10);
    EXPECT_DOUBLE_EQ(flat.getFrictionForceSlope(), flat.getFrictionCoeff());
}

TEST(FrictionModel, CopiesKeepParametersAndTrialState) {
    VPDependentFriction f(7, 0.04, 0.12, 1.0, 0.05, 0.001, 25.0);
    f.setTrial(1000.0, 0.04);
    std::unique_ptr<FrictionModel> c(f.getCopy());
    EXPECT_EQ(c->getTag(), 7);
    EXPECT_EQ(c->getClassTag(), 3);
    EXPECT_DOUBLE_EQ(c->getFrictionCoeff(), f.getFrictionCoeff());
    // The copy must still work as a full model: at zero velocity the exponential is 1 and the
    // coefficient returns to 0.04.
    c->setTrial(1000.0, 0.0);
    EXPECT_NEAR(c->getFrictionCoeff(), 0.04, 1e-14);
}

TEST(FrictionModel, ResponsesReadTheTrialValues) {
    CoulombFriction f(1, 0.05);
    f.setTrial(500.0, 0.2);
    EXPECT_DOUBLE_EQ(responseValue(f, "velocity"), 0.2);
    EXPECT_DOUBLE_EQ(responseValue(f, "normalForce"), 500.0);
    EXPECT_DOUBLE_EQ(responseValue(f, "frictionForce"), 25.0);
    EXPECT_DOUBLE_EQ(responseValue(f, "frictionCoeff"), 0.05);
    // Keywords are case-sensitive, and an argument count of 0 gives null whatever the array holds.
    const char *other[] = {"Velocity"};
    EXPECT_EQ(f.setResponse(other, 1), nullptr);
    EXPECT_EQ(f.setResponse(other, 0), nullptr);
    Information info;
    EXPECT_EQ(f.getResponse(5, info), -1);
}

TEST(FrictionModelBadInput, RegistryRefusesDuplicatesAndForgetsOnClear) {
    clearAllFrictionModels();
    auto *first = new CoulombFriction(1, 0.05);
    ASSERT_TRUE(addFrictionModel(*first));
    // This one lives on the stack, so the refused add must not keep it; the pointer comparison
    // below shows that the first entry stays in place.
    CoulombFriction second(1, 0.07);
    EXPECT_FALSE(addFrictionModel(second));
    EXPECT_EQ(getFrictionModel(1), first);
    clearAllFrictionModels();
    EXPECT_EQ(getFrictionModel(1), nullptr);
    EXPECT_FALSE(CoulombFriction::checkParameters(0.0));
    EXPECT_FALSE(VDependentFriction::checkParameters(0.04, -0.1, 25.0));
    // A zero slow coefficient is refused, while zeros in the last three parameters are accepted,
    // as the next line shows.
    EXPECT_FALSE(VPDependentFriction::checkParameters(0.0, 0.1, 1.0, 0.0, 0.0, 0.0));
    EXPECT_TRUE(VPDependentFriction::checkParameters(0.04, 0.1, 1.0, 0.0, 0.0, 0.0));
}

}  // namespace

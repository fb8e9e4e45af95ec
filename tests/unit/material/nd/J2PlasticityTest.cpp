// J2 plasticity through its dimension variants and the reductions: uniaxial stress paths against the
// closed forms of linear and saturation hardening, plane-stress condensation, and the viscous limit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/StepState.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/PlaneStressMaterial.h"

namespace {

const double E = 2.0e5, nu = 0.3;
const double K = E / (3.0 * (1.0 - 2.0 * nu)), G = E / (2.0 * (1.0 + nu));

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// Uniaxial stress in 3-D through the beam-fiber reduction (sigma22 = sigma33 = sigma23 = 0).
TEST(J2PlasticityTest, UniaxialStressWithLinearHardening) {
    J2Plasticity proto(1, 0, K, G, 250.0, 250.0, 0.0, 1000.0);
    std::unique_ptr<NDMaterial> fiber(proto.getCopy("BeamFiber"));
    ASSERT_NE(fiber, nullptr);
    EXPECT_STREQ(fiber->getType(), "BeamFiber");
    // elastic up to the yield stress
    ASSERT_EQ(fiber->setTrialStrain(vec({1.24e-3, 0.0, 0.0})), 0);
    EXPECT_NEAR(fiber->getStress()(0), E * 1.24e-3, 1e-6);
    EXPECT_NEAR(fiber->getTangent()(0, 0), E, 1e-3);
    ASSERT_EQ(fiber->setTrialStrain(vec({0.01, 0.0, 0.0})), 0);
    double ep = (E * 0.01 - 250.0) / (E + 1000.0);
    EXPECT_NEAR(fiber->getStress()(0), 250.0 + 1000.0 * ep, 1e-4);
    EXPECT_NEAR(fiber->getTangent()(0, 0), E * 1000.0 / (E + 1000.0), 1e-2);
    auto *beam = static_cast<BeamFiberMaterial *>(fiber.get());
    double lateral = -nu * (250.0 + 1000.0 * ep) / E - 0.5 * ep;
    EXPECT_NEAR(beam->getCondensedStrain(0), lateral, 1e-8);
    EXPECT_NEAR(beam->getCondensedStrain(1), lateral, 1e-8);
}

TEST(J2PlasticityTest, SaturationHardeningLaw) {
    J2Plasticity proto(1, 0, K, G, 250.0, 350.0, 100.0, 0.0);
    std::unique_ptr<NDMaterial> fiber(proto.getCopy("BeamFiber"));
    double sig = 350.0 - 100.0 * std::exp(-1.0);  // at eps_p = 0.01
    ASSERT_EQ(fiber->setTrialStrain(vec({sig / E + 0.01, 0.0, 0.0})), 0);
    EXPECT_NEAR(fiber->getStress()(0), sig, 1e-4);
    double qp = 100.0 * 100.0 * std::exp(-1.0);
    EXPECT_NEAR(fiber->getTangent()(0, 0), E * qp / (E + qp), 1e-2);
}

// Pure shear yields at tau = sigma0 / sqrt(3).
TEST(J2PlasticityTest, PureShearYieldsAtTheVonMisesStress) {
    J2ThreeDimensional m(1, K, G, 250.0, 250.0, 0.0, 0.0);
    double tauY = 250.0 / std::sqrt(3.0);
    m.setTrialStrain(vec({0, 0, 0, 0.99 * tauY / G, 0, 0}));
    EXPECT_NEAR(m.getStress()(3), 0.99 * tauY, 1e-9);
    m.setTrialStrain(vec({0, 0, 0, 3.0 * tauY / G, 0, 0}));
    EXPECT_NEAR(m.getStress()(3), tauY, 1e-4);
}

// With eta > 0 a zero time step must not give NaN: the answer is the rate-independent one.
TEST(J2PlasticityTest, ZeroTimeStepGivesTheRateIndependentAnswer) {
    double saved = ops_Dt;
    ops_Dt = 0.0;
    J2ThreeDimensional viscous(1, K, G, 250.0, 250.0, 0.0, 1000.0, 50.0);
    J2ThreeDimensional plain(2, K, G, 250.0, 250.0, 0.0, 1000.0, 0.0);
    Vector e = vec({0.01, -0.003, -0.003, 0.002, 0, 0});
    viscous.setTrialStrain(e);
    plain.setTrialStrain(e);
    for (int i = 0; i < 6; i++) {
        EXPECT_TRUE(std::isfinite(viscous.getStress()(i)));
        EXPECT_NEAR(viscous.getStress()(i), plain.getStress()(i), 1e-9);
    }
    ops_Dt = saved;
}

// The generic plane-stress reduction around the 3-D law and the dedicated J2PlaneStress agree, and the
// out-of-plane stress vanishes at the strain the reduction found.
TEST(J2PlasticityTest, PlaneStressReductionMatchesJ2PlaneStress) {
    J2Plasticity proto(1, 0, K, G, 250.0, 250.0, 0.0, 1000.0);
    PlaneStressMaterial reduced(3, proto);
    std::unique_ptr<NDMaterial> direct(proto.getCopy("PlaneStress"));
    // elastic uniaxial in-plane path: sigma = (E eps, 0, 0)
    ASSERT_EQ(reduced.setTrialStrain(vec({1.0e-3, -nu * 1.0e-3, 0.0})), 0);
    EXPECT_NEAR(reduced.getStress()(0), 200.0, 1e-6);
    EXPECT_NEAR(reduced.getStress()(1), 0.0, 1e-6);
    Vector path[] = {vec({0.004, -0.002, 0.001}), vec({0.01, -0.005, 0.003}), vec({-0.002, 0.001, -0.004})};
    // a 3-D law with the same history checks that sigma33 = sigma23 = sigma31 = 0 at the strain found
    J2ThreeDimensional check(9, K, G, 250.0, 250.0, 0.0, 1000.0);
    for (const Vector &e : path) {
        ASSERT_EQ(reduced.setTrialStrain(e), 0);
        ASSERT_EQ(direct->setTrialStrain(e), 0);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(reduced.getStress()(i), direct->getStress()(i), 1e-5);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                EXPECT_NEAR(reduced.getTangent()(i, j), direct->getTangent()(i, j), 1e-2 * E * 1e-5 + 1e-3);
        check.setTrialStrain(vec({e(0), e(1), reduced.getCondensedStrain(0), e(2), reduced.getCondensedStrain(1),
                                  reduced.getCondensedStrain(2)}));
        EXPECT_LT(std::fabs(check.getStress()(2)), 1e-6);
        EXPECT_LT(std::fabs(check.getStress()(4)), 1e-6);
        check.commitState();
        reduced.commitState();
        direct->commitState();
    }
}

// The plane-stress initial tangent is the condensed elastic matrix E/(1-nu^2) [1 nu 0; nu 1 0; 0 0 (1-nu)/2].
TEST(J2PlasticityTest, PlaneStressInitialTangentIsCondensed) {
    J2PlaneStress m(1, K, G, 250.0, 250.0, 0.0, 0.0);
    const Matrix &D = m.getInitialTangent();
    double d = E / (1.0 - nu * nu);
    EXPECT_NEAR(D(0, 0), d, 1e-6 * d);
    EXPECT_NEAR(D(0, 1), nu * d, 1e-6 * d);
    EXPECT_NEAR(D(2, 2), G, 1e-6 * d);
}

// SI magnitudes: the out-of-plane iteration converges with a tolerance relative to the stress scale.
TEST(J2PlasticityTest, PlaneStressAtSIMagnitudes) {
    double Es = 2.0e11, Ks = Es / (3.0 * (1.0 - 2.0 * nu)), Gs = Es / (2.0 * (1.0 + nu));
    J2PlaneStress m(1, Ks, Gs, 2.5e8, 2.5e8, 0.0, 1.0e9);
    EXPECT_EQ(m.setTrialStrain(vec({0.001, -0.0003, 0.0})), 0);
    EXPECT_NEAR(m.getStress()(0), 2.0e8, 1e-2);
    EXPECT_EQ(m.setTrialStrain(vec({0.01, -0.004, 0.002})), 0);
    EXPECT_TRUE(std::isfinite(m.getStress()(0)));
}

}  // namespace

#include "../../core/AllocationCounter.h"

namespace {

TEST(J2PlasticityTest, PlasticStepsAllocateNothing) {
    J2Plasticity proto(1, 0, K, G, 250.0, 300.0, 10.0, 1000.0);
    std::unique_ptr<NDMaterial> ps(proto.getCopy("PlaneStress"));
    std::unique_ptr<NDMaterial> reduced(new PlaneStressMaterial(2, proto));
    Vector e = vec({0.01, -0.004, 0.002});
    // first calls create the class-level result objects
    ps->setTrialStrain(e);
    ps->getStress();
    ps->getTangent();
    reduced->setTrialStrain(e);
    reduced->getStress();
    reduced->getTangent();
    long before = allocationCount();
    for (int i = 0; i < 5; i++) {
        ps->setTrialStrain(e);
        ps->getStress();
        ps->getTangent();
        reduced->setTrialStrain(e);
        reduced->getStress();
        reduced->getTangent();
    }
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace

namespace {

// Overstress viscosity: the returned deviatoric stress lies outside the yield surface by (eta/dt) gamma,
// with gamma = (|s_trial| - |s|) / 2G; halving dt doubles the overstress factor.
TEST(J2PlasticityTest, ViscousOverstress) {
    double saved = ops_Dt;
    double over[2];
    double dts[2] = {1.0, 0.5};
    for (int k = 0; k < 2; k++) {
        ops_Dt = dts[k];
        J2ThreeDimensional m(1, K, G, 250.0, 250.0, 0.0, 0.0, 100.0);
        Vector e = vec({0.004, -0.002, -0.002, 0.0, 0.0, 0.0});
        m.setTrialStrain(e);
        const Vector &s = m.getStress();
        double p = (s(0) + s(1) + s(2)) / 3.0;
        double sn = std::sqrt((s(0) - p) * (s(0) - p) + (s(1) - p) * (s(1) - p) + (s(2) - p) * (s(2) - p));
        double en = std::sqrt(0.004 * 0.004 + 2 * 0.002 * 0.002);  // the strain here is purely deviatoric
        double gamma = (2 * G * en - sn) / (2 * G);
        ASSERT_GT(gamma, 0.0);
        over[k] = sn - std::sqrt(2.0 / 3.0) * 250.0;
        // the multiplier is scaled by 0.99999999, which leaves 1e-8 of the trial excess (~5e-6 here)
        EXPECT_NEAR(over[k], 100.0 / dts[k] * gamma, 1e-5);
    }
    EXPECT_GT(over[1], over[0]);
    ops_Dt = saved;
}

}  // namespace

#include "material/nd/J2PlateFiber.h"

namespace {

TEST(J2PlasticityTest, PlateFiberShearAndMembrane) {
    J2PlateFiber m(1, K, G, 250.0, 250.0, 0.0, 1000.0);
    ASSERT_EQ(m.setTrialStrain(vec({0, 0, 0, 1e-4, 0})), 0);
    const Vector &s = m.getStress();
    EXPECT_NEAR(s(3), G * 1e-4, 1e-9);
    EXPECT_NEAR(s(0), 0.0, 1e-9);
    EXPECT_NEAR(s(4), 0.0, 1e-9);
    EXPECT_NEAR(m.getOutOfPlaneStrain(), 0.0, 1e-15);
    // a membrane strain: the condensed normal block is the plane-stress one
    ASSERT_EQ(m.setTrialStrain(vec({1e-4, 0, 0, 0, 0})), 0);
    double d = E / (1 - nu * nu);
    EXPECT_NEAR(m.getTangent()(0, 0), d, 1e-6 * d);
    EXPECT_NEAR(m.getOutOfPlaneStrain(), -nu / (1 - nu) * 1e-4, 1e-12);
    EXPECT_EQ(m.setTrialStrainIncr(vec({1e-4, 0, 0, 0, 0})), -1);
}

}  // namespace

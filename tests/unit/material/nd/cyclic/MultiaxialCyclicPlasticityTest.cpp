// Multiaxial cyclic plasticity (three-dimensional variant) under pure shear against the hardening
// rule written as a scalar recursion: K 1000, G 500, Su 10 (R = sqrt(8/3) Su), Ho 300, h 2000, m 1,
// beta 0. In pure shear the deviatoric tensors are s = sqrt(2) tau and e = gamma / sqrt(2) along one
// direction. The stage is class-wide: every test that changes it restores stage 2.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../../../core/AllocationCounter.h"
#include "../../../core/FloatingPointFlags.h"
#include "../../TrialCount.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"

namespace {
const double K = 1000.0, G = 500.0, Su = 10.0, Ho = 300.0, hh = 2000.0;
const double R = std::sqrt(8.0 / 3.0) * Su;

// the scalar model: stress s, back stress b, unloading point u, kappa, on-surface flag
struct Scalar {
    double s = 0.0, b = 0.0, u = 0.0, kappa = 1e12, psi = 2 * G;
    int flag = 0;
    bool first = true;

    // one committed step of deviatoric increment de
    void step(double de) {
        const double sn = s;
        if (first) {
            first = false;
            b = u = sn;
            s = sn + 2 * G * de;
            kappa = 1e12;
            flag = std::fabs(s - b) >= R ? 1 : 0;
            return;
        }
        const double c = u + (b - u) / (kappa + 1.0);
        const double load = (sn - c) * de / std::fabs(sn - c);
        int fl = std::fabs(sn - b) - R >= 0 ? 1 : 0;
        if (1e-10 * std::fabs(de) > load) {  // reversal: unload with 2G from here
            u = sn;
            kappa = 1e12;
            s = sn + 2 * G * de;
            flag = 0;
            return;
        }
        double alpha = 0.0, psi_split = 0.0;
        bool plastic = false;
        if (fl == 1) {
            plastic = std::fabs(sn + 2 * G * de - b) > R;
        } else {
            const double H = Ho + hh * kappa;
            const double Psi = 2 * G * (1 - G / (H / 3 + G));
            if (std::fabs(sn + Psi * de - b) >= R) {
                psi_split = Psi;
                const double A = (sn - b) * (sn - b), B = (sn - b) * de;
                alpha = (std::sqrt(de * de * (R * R - A) + B * B) - B) / (Psi * de * de);
                plastic = true;
            } else {
                s = sn + Psi * de;
                kappa = ((s - u > 0 ? R : -R) - (s - b)) / (s - u);
                flag = 0;
                return;
            }
        }
        if (!plastic)
            return;
        const double tr = sn + alpha * psi_split * de + (1 - alpha) * 2 * G * de;
        const double chi = tr - b, n = chi > 0 ? 1.0 : -1.0;
        const double dlam = (std::fabs(chi) - R) / (2.0 / 3.0 * Ho + 2 * G) * 0.99999999;
        b += 2.0 / 3.0 * Ho * dlam * n;
        s = sn + alpha * psi_split * de + 2 * G * ((1 - alpha) * de - dlam * n);
        kappa = 0.0;
        flag = 1;
    }
};

Vector shear(double gamma) {
    Vector v(6);
    v(3) = gamma;
    return v;
}
}  // namespace

TEST(MultiaxialCyclicPlasticityTest, PureShearCycleFollowsTheScalarHardeningRule) {
    MultiaxialCyclicPlasticity3D m(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    Scalar ref;
    std::vector<double> path;
    for (int i = 1; i <= 30; i++)
        path.push_back(0.002 * i);
    for (double g = 0.056; g >= -0.06 - 1e-12; g -= 0.004)
        path.push_back(g);
    for (double g = -0.056; g <= 0.06 + 1e-12; g += 0.004)
        path.push_back(g);
    double previous = 0.0;
    for (size_t k = 0; k < path.size(); k++) {
        const double gamma = path[k];
        ref.step((gamma - previous) / std::sqrt(2.0));
        previous = gamma;
        m.setTrialStrain(shear(gamma));
        const double tau = m.getStress()(3);
        ASSERT_NEAR(tau, ref.s / std::sqrt(2.0), 1e-9) << "step " << k << " gamma " << gamma;
        m.commitState();
        if (std::fabs(gamma - 0.002) < 1e-12) EXPECT_NEAR(tau, 1.0, 1e-12);
        if (std::fabs(gamma - 0.004) < 1e-12 && k < 30) EXPECT_NEAR(tau, 2.0, 1e-9);
        if (std::fabs(gamma - 0.006) < 1e-12 && k < 30) EXPECT_NEAR(tau, 2.8678065, 1e-7);
        if (k == 29) EXPECT_NEAR(tau, 12.6930195, 1e-7);
        if (k == 30) EXPECT_NEAR(tau, 10.6930195, 1e-7);
        if (std::fabs(gamma + 0.06) < 1e-12) EXPECT_NEAR(tau, -12.6930196, 1e-7);
    }
    // on the bounding surface the slope is G Ho / (3 G + Ho)
    EXPECT_NEAR(m.getTangent()(3, 3), G * Ho / (3 * G + Ho), 1e-3) << m.getTangent()(3, 3);
}

// Trials within a step all start from the committed state: two trials equal one
TEST(MultiaxialCyclicPlasticityTest, TwoTrialsInOneStepEqualOne) {
    MultiaxialCyclicPlasticity3D a(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5), b(2, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    for (double g = 0.002; g <= 0.010 + 1e-12; g += 0.002) {
        a.setTrialStrain(shear(g));
        a.commitState();
        b.setTrialStrain(shear(g));
        b.commitState();
    }
    a.setTrialStrain(shear(0.008));
    a.setTrialStrain(shear(0.012));
    b.setTrialStrain(shear(0.012));
    EXPECT_NEAR(a.getStress()(3), b.getStress()(3), 1e-12);
    EXPECT_NEAR(a.getStress()(3), 5.1308988, 1e-6);
    const Vector e = shear(0.012);
    a.getTangent();  // the class-wide result objects exist from the first use on
    const long before = allocationCount();
    a.setTrialStrain(e);
    a.getStress();
    a.getTangent();
    EXPECT_EQ(allocationCount() - before, 0);
}

// A strain with the class-wide stage it is reached in.
struct StagedStrain {
    int stage;
    Vector e;
};

// Every step, the first plastic one after construction and after a stage-1 step included, commits
// the same state whether it was reached in one trial, two equal trials or after a detour; the
// first plastic step centres the surfaces in every trial and keeps the centre only at commit.
TEST(MultiaxialCyclicPlasticityTest, CommittedStateDoesNotDependOnTheTrials) {
    auto strain = [](int stage, double e11, double e22, double g12, double g23) {
        Vector v(6);
        v(0) = e11, v(1) = e22, v(3) = g12, v(4) = g23;
        return StagedStrain{stage, v};
    };
    const std::vector<std::vector<StagedStrain>> histories = {
        // from construction in stage 2: loading to the surface, on it, a held step, reversal
        {strain(2, 0, 0, 0.002, 0), strain(2, 0, 0, 0.004, 0), strain(2, 1e-4, 0, 0.010, 1e-3),
         strain(2, 1e-4, 0, 0.010, 1e-3), strain(2, 1e-4, 0, 0.016, 2e-3), strain(2, 0, 0, 0.008, 0),
         strain(2, 0, 0, -0.010, 0), strain(2, 0, -2e-4, -0.002, -1e-3)},
        // a gravity-like elastic stage, then the switch to the plastic one
        {strain(1, -1e-3, -2e-3, 0, 0), strain(1, -2e-3, -4e-3, 0.001, 0), strain(2, -2e-3, -4e-3, 0.006, 0),
         strain(2, -2e-3, -4e-3, 0.012, 0), strain(1, -2e-3, -4e-3, 0.010, 0), strain(2, -2e-3, -4e-3, 0.004, 0),
         strain(2, -2e-3, -4e-3, -0.006, 0)},
    };
    std::function<MultiaxialCyclicPlasticity3D *()> make = [] {
        return new MultiaxialCyclicPlasticity3D(1, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    };
    std::function<int(MultiaxialCyclicPlasticity3D &, const StagedStrain &)> set =
        [](MultiaxialCyclicPlasticity3D &m, const StagedStrain &s) {
            MultiaxialCyclicPlasticity::setStage(s.stage);
            return m.setTrialStrain(s.e);
        };
    std::function<std::vector<double>(MultiaxialCyclicPlasticity3D &)> stress = [](MultiaxialCyclicPlasticity3D &m) {
        const Vector &s = m.getStress();
        const Matrix &D = m.getTangent();
        std::vector<double> r;
        for (int i = 0; i < 6; i++)
            r.push_back(s(i));
        for (int i = 0; i < 6; i++)
            r.push_back(D(i, 3));
        return r;
    };
    // overshoot past the step's strain in another direction
    std::function<StagedStrain(const StagedStrain &, const StagedStrain &)> detour = [](const StagedStrain &from,
                                                                                      const StagedStrain &to) {
        StagedStrain d = to;
        for (int i = 0; i < 6; i++)
            d.e(i) = 2.0 * to.e(i) - from.e(i) + (i == 5 ? 3e-3 : 0.0);
        return d;
    };
    for (const auto &h : histories)
        trialcount::expectSameCommittedState(make, strain(2, 0, 0, 0, 0), h, set, stress, detour);
    MultiaxialCyclicPlasticity::setStage(2);
}

// Stage 1 with KCoeff 0.5: E = 9KG/(3K + G), nu0 = 1/3, G1 = E / (2 (1 + nu0)), K1 = E / (3 (1 - 2 nu0))
TEST(MultiaxialCyclicPlasticityTest, ElasticStageModuliAndStageUpdates) {
    MultiaxialCyclicPlasticity proto(7, 0, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 0.5);
    EXPECT_NEAR(proto.getElasticStageShear(), 482.142857142857, 1e-9);
    EXPECT_NEAR(proto.getElasticStageBulk(), 1285.71428571429, 1e-9);
    EXPECT_EQ(proto.getCopy("PlateFiber"), nullptr);
    EXPECT_EQ(proto.getCopy("PlaneStress"), nullptr);
    EXPECT_EQ(proto.getCopy(), nullptr);
    EXPECT_EQ(proto.getOrder(), 0);
    Information one, two, three;
    one.setInt(1);
    two.setInt(2);
    three.setInt(3);
    ASSERT_EQ(proto.updateParameter(1, one), 0);
    EXPECT_EQ(MultiaxialCyclicPlasticity::getStage(), 1);
    std::unique_ptr<NDMaterial> m(proto.getCopy("3D"));
    ASSERT_NE(m, nullptr);
    Vector e(6);
    e(0) = 1e-3;
    m->setTrialStrain(e);
    EXPECT_NEAR(m->getStress()(0), 1.928571, 1e-6);
    EXPECT_NEAR(m->getStress()(1), 0.964286, 1e-6);
    EXPECT_EQ(proto.updateParameter(1, three), -1);
    EXPECT_EQ(MultiaxialCyclicPlasticity::getStage(), 1);
    EXPECT_EQ(proto.updateParameter(1, two), 0);
    EXPECT_EQ(MultiaxialCyclicPlasticity::getStage(), 2);
    // the copies of the variants continue where their source is
    std::unique_ptr<NDMaterial> p(proto.getCopy("PlaneStrain"));
    Vector ep(3);
    ep(2) = 0.002;
    p->setTrialStrain(ep);
    p->commitState();
    std::unique_ptr<NDMaterial> q(p->getCopy());
    EXPECT_EQ(q->getStrain()(2), 0.002);
    EXPECT_NEAR(q->getStress()(2), 1.0, 1e-12);
    MultiaxialCyclicPlasticity::setStage(2);
}

// KCoeff 1: nu0 = 1/2, the elastic stage is incompressible (K1 infinite). Its tangent is infinite on
// the volumetric entries alone; the shear entry is G1 = E / 3 and the coupling of normal and shear
// components is 0; neither the infinite modulus (1 / 0) nor a NaN (infinity times a zero projector
// entry) is formed by an operation on finite numbers.
TEST(MultiaxialCyclicPlasticityTest, IncompressibleElasticStageTangentIsInfiniteOnlyWhereVolumetric) {
    MultiaxialCyclicPlasticity::setStage(1);
    FloatingPointFlags flags;
    MultiaxialCyclicPlasticityPlaneStrain m(3, 0.0, K, G, Su, Ho, hh, 1.0, 0.0, 1.0);
    const double G1 = 9.0 * K * G / (3.0 * K + G) / 3.0;
    Vector gamma(3);
    gamma(2) = 1e-3;
    for (int trial = 0; trial < 2; trial++) {  // the tangent of the constructor, then of a shear trial
        if (trial == 1)
            ASSERT_EQ(m.setTrialStrain(gamma), 0);
        const Matrix &C = m.getTangent();
        EXPECT_EQ(flags.raised(FE_INVALID | FE_DIVBYZERO), "") << "trial " << trial;
        EXPECT_TRUE(std::isinf(C(0, 0)) && C(0, 0) > 0.0) << "trial " << trial;
        EXPECT_TRUE(std::isinf(C(0, 1)) && C(0, 1) > 0.0) << "trial " << trial;
        // the law forms 2 (E / (2 (1 + nu0))) / 2, a few roundings away from E / 3
        EXPECT_NEAR(C(2, 2), G1, 1e-12 * G1) << "trial " << trial;
        EXPECT_EQ(C(0, 2), 0.0) << "trial " << trial;
        EXPECT_EQ(C(2, 1), 0.0) << "trial " << trial;
    }
    EXPECT_NEAR(m.getStress()(2), G1 * 1e-3, 1e-12 * G1);
    MultiaxialCyclicPlasticity::setStage(2);
}

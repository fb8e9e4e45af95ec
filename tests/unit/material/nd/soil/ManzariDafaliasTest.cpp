// Manzari-Dafalias sand through the NDMaterial interface: the elastic law, the analytic Newton
// Jacobian against central differences of the residual, the critical state reached by undrained and
// drained triaxial paths, frame independence, cyclic liquefaction, the forms, copies and reverts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <memory>

#include "SoilDriver.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/AllocationCounter.h"
#include "core/InvalidOperationTrap.h"
#include "domain/Information.h"
#include "domain/StepState.h"
#include "material/nd/soil/ManzariDafalias.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"

using namespace soiltest;

namespace {

// the command's example: K0 spare nu nK pa A0 h0 cm Me Mc kbe kbc kde kdc ec0 lambda pcRef m0 zMax cz e0 rho
struct Constants {
    double K0 = 8.0e4, spare = 0.0, nu = 0.2, nK = 0.5, pa = 100.0, A0 = 0.7, h0 = 5000.0, cm = 0.01, Me = 0.89,
           Mc = 1.25, kbe = 1.0, kbc = 1.4, kde = 3.1, kdc = 4.4, ec0 = 0.8, lambda = 0.02, pcRef = 100.0, m0 = 0.01,
           zMax = 4.0, cz = 600.0, e0 = 0.8, rho = 2.0;
};

std::unique_ptr<ManzariDafalias3D> make3D(const Constants &c = Constants()) {
    return std::make_unique<ManzariDafalias3D>(1, c.K0, c.spare, c.nu, c.nK, c.pa, c.A0, c.h0, c.cm, c.Me, c.Mc, c.kbe,
                                               c.kbc, c.kde, c.kdc, c.ec0, c.lambda, c.pcRef, c.m0, c.zMax, c.cz, c.e0,
                                               c.rho);
}

// One step of this volumetric strain from zero stress reaches p = 100: the secant law from
// p_n = pa/100 = 1 gives p^0.5 = 1 + 0.5 K0 dv / pa^0.5 and the step adds p - 1.
const double isoStrain = (std::sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4);

double meanOf(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }
double qOf(const Vector &s) {
    double p = meanOf(s), j2 = 0.0;
    for (int i = 0; i < 3; i++)
        j2 += 0.5 * (s(i) - p) * (s(i) - p);
    j2 += s(3) * s(3) + s(4) * s(4) + s(5) * s(5);
    return std::sqrt(3.0 * j2);
}

// A 3-D material consolidated isotropically to p = 100.
std::unique_ptr<ManzariDafalias3D> consolidated(const Constants &c = Constants()) {
    auto m = make3D(c);
    StrainState iso;
    iso.e11 = iso.e22 = iso.e33 = isoStrain / 3.0;
    walk(*m, StrainState(), iso, 1);
    return m;
}

}  // namespace


// The Newton matrix is the exact derivative of the residual, with the moduli frozen and with the
// secant moduli moving: against central differences of computeResidual, block by block, at compression, extension and general states,
// with and without plastic flow, dilation and contraction, a loose and a dense state.
TEST(ManzariDafaliasTest, JacobianMatchesCentralDifferencesOfTheResidual) {
    struct Case {
        const char *name;
        double dev[6], alpha[6], m, z[6], dl, e0;
        int dilatancySign;  // the sign of D at the state
    };
    const Case cases[] = {
        {"compression, dl 0", {1e-3, -5e-4, -5e-4, 0, 0, 0}, {0.1, -0.05, -0.05, 0, 0, 0}, 0.01, {0, 0, 0, 0, 0, 0}, 0.0, 0.8, 1},
        {"extension, dl > 0", {-1e-3, 5e-4, 5e-4, 0, 0, 0}, {-0.1, 0.05, 0.05, 0, 0, 0}, 0.01, {-0.2, 0.1, 0.1, 0, 0, 0}, 1e-3, 0.8, 1},
        {"general, z:n > 0", {8e-4, -3e-4, -5e-4, 6e-4, -2e-4, 3e-4}, {0.05, -0.02, -0.03, 0.04, -0.01, 0.02}, 0.02,
         {0.5, -0.2, -0.3, 0.3, 0.1, -0.1}, 2e-3, 0.8, 1},
        {"dense, dilating, z:n > 0", {8e-4, -4e-4, -4e-4, 6e-4, 0, 2e-4}, {0.8, -0.4, -0.4, 0.3, 0, 0.1}, 0.01,
         {0.4, -0.2, -0.2, 0.2, 0.05, 0.1}, 2e-3, 0.8, -1},
        {"dense, dilating, z:n < 0", {8e-4, -4e-4, -4e-4, 6e-4, 1e-4, 2e-4}, {0.8, -0.4, -0.4, 0.3, 0.02, 0.1}, 0.015,
         {-0.4, 0.2, 0.2, -0.2, 0.05, -0.1}, 1e-3, 0.8, -1},
        {"loose, contracting", {6e-4, -1e-4, -5e-4, 2e-4, 1e-4, -2e-4}, {0.02, 0.01, -0.03, 0.01, 0, 0}, 0.01,
         {0.3, -0.1, -0.2, 0.1, 0.05, 0}, 1e-3, 0.9, 1},
    };
    const int N = ManzariDafalias::numUnknowns;
    const int blockStart[6] = {0, 6, 12, 13, 19, 20};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Constants constants;
        constants.e0 = c.e0;
        auto mat = consolidated(constants);
        double x[N];
        for (int i = 0; i < 6; i++) {
            // a step with a volume change of 1e-4: the secant modulus of a nearly isochoric step
            // is a difference of nearly equal numbers, too rough for differences of 1e-8
            x[i] = (i < 3 ? isoStrain / 3.0 + 1e-4 / 3.0 : 0.0) + c.dev[i];
            x[6 + i] = c.alpha[i];
            x[13 + i] = c.z[i];
        }
        x[12] = c.m;
        x[19] = c.dl;
        for (bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "with the secant moduli moving" : "K, G frozen");
        double R[N], J[N * N], Rp[N], Rm[N], Jfd[N * N];
        for (double &v : J)
            v = std::nan("");  // every entry is written: a NaN left over makes the matrix non-finite
        ASSERT_TRUE(mat->computeJacobian(x, R, J, exact));
        EXPECT_EQ(c.dilatancySign, mat->lastDilatancy() > 0.0 ? 1 : -1);
        for (int j = 0; j < N; j++) {
            const double h = j < 6 ? 1e-8 : 1e-6;
            double xp[N], xm[N];
            for (int i = 0; i < N; i++)
                xp[i] = xm[i] = x[i];
            xp[j] += h;
            xm[j] -= h;
            ASSERT_TRUE(mat->computeResidual(xp, Rp, !exact));
            ASSERT_TRUE(mat->computeResidual(xm, Rm, !exact));
            if (!exact) // the frozen moduli are those at x
                mat->computeJacobian(x, R, J, exact);
            for (int i = 0; i < N; i++)
                Jfd[i + N * j] = (Rp[i] - Rm[i]) / (2.0 * h);
        }
        for (int bi = 0; bi < 5; bi++)
            for (int bj = 0; bj < 5; bj++) {
                double worst = 0.0, scale = 0.0;
                for (int i = blockStart[bi]; i < blockStart[bi + 1]; i++)
                    for (int j = blockStart[bj]; j < blockStart[bj + 1]; j++) {
                        scale = std::fmax(scale, std::fabs(J[i + N * j]));
                        worst = std::fmax(worst, std::fabs(J[i + N * j] - Jfd[i + N * j]));
                    }
                EXPECT_LE(worst, 1e-6 * std::fmax(scale, 1.0)) << "block " << bi << ", " << bj;
            }
        }
    }
}

TEST(ManzariDafaliasTest, ElasticLawFollowsThePressureDependentBulkModulus) {
    auto m = make3D();
    StrainState iso;
    iso.e11 = iso.e22 = iso.e33 = isoStrain / 3.0;
    Reading r = walk(*m, StrainState(), iso, 1);
    ASSERT_EQ(r.result, 0);
    EXPECT_NEAR(meanOf(r.stress), 100.0, 1e-9);
    EXPECT_NEAR(m->getState()(2), 0.8 - 1.8 * isoStrain, 1e-12);  // void ratio
    EXPECT_NEAR(m->getState()(2), 0.7959276, 1e-7);

    // a further 1e-3 of volume from p = 100 stays elastic (f = -k m p) on the secant law:
    // p^0.5 = 100^0.5 + 0.5 K0 dv / pa^0.5 = 14, so p = 196 and the tangent holds K = 96/1e-3
    StrainState more = iso;
    more.e11 = more.e22 = more.e33 = isoStrain / 3.0 + 1e-3 / 3.0;
    r = walk(*m, iso, more, 1);
    ASSERT_EQ(r.result, 0);
    EXPECT_NEAR(meanOf(r.stress), 196.0, 1e-8);
    EXPECT_NEAR(qOf(r.stress), 0.0, 1e-9);
    EXPECT_EQ(m->getState()(5), 0.0);  // no plastic multiplier
    const double K = 96.0 / 1e-3, G = 1.5 * K * (1.0 - 0.4) / 1.2;
    EXPECT_NEAR(r.tangent(0, 0), K + 4.0 * G / 3.0, 1e-6);
    EXPECT_NEAR(r.tangent(0, 1), K - 2.0 * G / 3.0, 1e-6);
    EXPECT_NEAR(r.tangent(3, 3), G, 1e-6);

    // a shear without volume change inside the yield cone uses the tangent K0 (p/pa)^0.5 = 1.4 K0
    Vector e = more.in(*m);
    e(3) = 1e-6;
    ASSERT_EQ(m->setTrialStrain(e), 0);
    const double Gt = 1.5 * 1.4 * 8.0e4 * 0.6 / 1.2;
    EXPECT_NEAR(m->getStress()(3), Gt * 1e-6, 1e-9);
    EXPECT_NEAR(meanOf(m->getStress()), 196.0, 1e-8);
}

// A volume increase that takes the secant law's pressure to zero or below (p^(1 - nK) =
// p_n^(1 - nK) + (1 - nK) K0 dv / pa^nK <= 0; from p = 100 with nK = 0.5 any dv below -2.5e-3) has
// no pressure and no modulus: the trial is refused and the state kept, with invalid operations
// trapped (no power of a negative base, no NaN marker compared), for the square-root law and another.
namespace {
int pulledApartWithTheTrap(double nK) {
    InvalidOperationTrap::arm();
    Constants c;
    c.nK = nK;
    auto m = consolidated(c);
    const Vector before = m->getStress();
    StrainState pulled;
    pulled.e11 = pulled.e22 = pulled.e33 = (isoStrain - 0.1) / 3.0;
    const bool refused = m->setTrialStrain(pulled.in(*m)) < 0;
    bool kept = true;
    for (int i = 0; i < 6; i++)
        kept = kept && m->getStress()(i) == before(i);
    return refused && kept ? 0 : 1;
}
}  // namespace

TEST(ManzariDafaliasTest, TrialWithoutPressureIsRefusedWithoutNaN) {
    for (double nK : {0.5, 0.6})
        EXPECT_EXIT(_exit(pulledApartWithTheTrap(nK)), ::testing::ExitedWithCode(0), "") << "nK " << nK;
}

TEST(ManzariDafaliasTest, LodeInterpolationSpansCompressionToExtension) {
    const double PI = 3.14159265358979323846;
    for (double c : {0.712, 0.8, 1.0}) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(ManzariDafalias::lodeInterpolation(0.0, c), 1.0, 1e-14);
        EXPECT_NEAR(ManzariDafalias::lodeInterpolation(PI / 3.0, c), c, 1e-14);
        EXPECT_NEAR(ManzariDafalias::lodeInterpolationSlope(0.0, c), 0.0, 1e-12);
        EXPECT_NEAR(ManzariDafalias::lodeInterpolationSlope(PI / 3.0, c), 0.0, 1e-12);
        const double t = 0.4, h = 1e-6;
        EXPECT_NEAR(ManzariDafalias::lodeInterpolationSlope(t, c),
                    (ManzariDafalias::lodeInterpolation(t + h, c) - ManzariDafalias::lodeInterpolation(t - h, c)) / (2 * h),
                    1e-8);
    }
    const double compression[6] = {2, -1, -1, 0, 0, 0}, extension[6] = {-2, 1, 1, 0, 0, 0},
                 shear[6] = {0, 0, 0, 1, 0, 0};
    EXPECT_NEAR(ManzariDafalias::lodeAngle(compression), 0.0, 1e-7);
    EXPECT_NEAR(ManzariDafalias::lodeAngle(extension), PI / 3.0, 1e-7);
    EXPECT_NEAR(ManzariDafalias::lodeAngle(shear), PI / 6.0, 1e-12);
}

// Undrained (constant volume) triaxial compression from p = 100 ends on the critical-state line:
// e stays 0.7959276, so p -> pcRef exp((ec0 - e)/lambda) = 122.583 and q/p -> Mc.
TEST(ManzariDafaliasTest, UndrainedTriaxialReachesTheCriticalState) {
    auto m = consolidated();
    StrainState from;
    from.e11 = from.e22 = from.e33 = isoStrain / 3.0;
    int maxIterations = 0;
    Reading r = walk(*m, from, triaxial(0.4, isoStrain / 3.0), 4000, [&](int, const Vector &, const Matrix &) {
        maxIterations = std::max(maxIterations, static_cast<int>(m->getState()(6)));
    });
    ASSERT_EQ(r.result, 0);
    const double e = 0.8 - 1.8 * isoStrain;
    EXPECT_NEAR(meanOf(r.stress), 100.0 * std::exp((0.8 - e) / 0.02), 0.3);
    EXPECT_NEAR(qOf(r.stress) / meanOf(r.stress), 1.25, 1e-3);
    EXPECT_NEAR(m->getState()(3), 0.0, 1e-4);  // psi
    EXPECT_GT(m->getState()(5), 0.0);
    EXPECT_LE(maxIterations, 6);
}

// Drained triaxial compression at sigma3 = 100 (lateral stresses held by the mixed-control driver)
// tends to q = 3 Mc sigma3 / (3 - Mc) = 214.286 and e = ec0 - lambda ln(p/pcRef) = 0.789220.
TEST(ManzariDafaliasTest, DrainedTriaxialReachesTheCriticalState) {
    auto m = consolidated();
    double e22 = isoStrain / 3.0, e33 = isoStrain / 3.0;
    for (int k = 1; k <= 3000; k++) {
        ASSERT_GE(triaxialStep(*m, isoStrain / 3.0 + 0.3 * k / 3000.0, 100.0, e22, e33), 0) << "step " << k;
        m->commitState();
    }
    const Vector &s = m->getStress();
    EXPECT_NEAR(s(1), 100.0, 1e-8);
    EXPECT_NEAR(s(2), 100.0, 1e-8);
    const double qCritical = 3.0 * 1.25 * 100.0 / 1.75;
    EXPECT_NEAR(qOf(s), qCritical, 1.0);
    EXPECT_NEAR(m->getState()(2), 0.8 - 0.02 * std::log((100.0 + qCritical / 3.0) / 100.0), 3e-4);
    EXPECT_NEAR(m->getState()(3), 0.0, 3e-4);
}

// Simple shear gamma12 and the same strain in axes turned 45 degrees (e11, e22 = +-gamma/2) give
// one response: tau12 = (s11 - s22)/2 and the same mean stress, undrained.
TEST(ManzariDafaliasTest, SimpleShearEqualsTheSameStrainInTurnedAxes) {
    auto shearMat = consolidated(), turned = consolidated();
    const double ev3 = isoStrain / 3.0;
    for (int k = 1; k <= 200; k++) {
        const double g = 0.01 * k / 200.0;
        ASSERT_EQ(shearMat->setTrialStrain(vec({ev3, ev3, ev3, g, 0, 0})), 0) << k;
        ASSERT_EQ(turned->setTrialStrain(vec({ev3 + g / 2, ev3 - g / 2, ev3, 0, 0, 0})), 0) << k;
        shearMat->commitState();
        turned->commitState();
    }
    const Vector &a = shearMat->getStress(), &b = turned->getStress();
    EXPECT_NEAR(a(3), 0.5 * (b(0) - b(1)), 1e-7);
    EXPECT_NEAR(meanOf(a), meanOf(b), 1e-7);
    EXPECT_NEAR(a(3), 38.5652, 1e-3);
    EXPECT_NEAR(meanOf(a), 70.5255, 1e-3);
}

// Undrained cyclic simple shear of +-0.002: the mean stress falls cycle by cycle, the stress ratio
// stays inside the bounding ratio, and the exact Jacobian needs few Newton steps.
TEST(ManzariDafaliasTest, UndrainedCyclicShearLosesMeanStressCycleByCycle) {
    auto m = consolidated();
    const double ev3 = isoStrain / 3.0, PI = 3.14159265358979323846;
    const int perCycle = 400;
    double lastMean = 100.0;
    int maxIterations = 0;
    for (int k = 1; k <= 3 * perCycle; k++) {
        const double g = 0.002 * std::sin(2 * PI * k / perCycle);
        ASSERT_EQ(m->setTrialStrain(vec({ev3, ev3, ev3, g, 0, 0})), 0) << k;
        const Vector &st = m->getState();
        maxIterations = std::max(maxIterations, static_cast<int>(st(6)));
        EXPECT_LE(qOf(m->getStress()) / st(0), 1.25 + 1.4 * std::fmax(-st(3), 0.0) + 1e-3) << k;
        m->commitState();
        if (k % perCycle == 0) {
            EXPECT_LT(meanOf(m->getStress()), 0.7 * lastMean) << "cycle " << k / perCycle;
            lastMean = meanOf(m->getStress());
        }
    }
    EXPECT_LT(lastMean, 20.0);
    EXPECT_LE(maxIterations, 4);
}

TEST(ManzariDafaliasTest, PlaneStrainFormAgreesWithTheThreeDimensionalForm) {
    ManzariDafalias proto(7, 0, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                          100, 0.01, 4.0, 600, 0.8, 2.0);
    std::unique_ptr<NDMaterial> plane(proto.getCopy("PlaneStrain")), solid(proto.getCopy("ThreeDimensional"));
    ASSERT_TRUE(plane && solid);
    EXPECT_STREQ(plane->getType(), "PlaneStrain");
    EXPECT_EQ(plane->getOrder(), 3);
    EXPECT_EQ(solid->getOrder(), 6);
    EXPECT_EQ(plane->getClassTag(), ManzariDafalias::planeStrainClassTag);
    EXPECT_EQ(solid->getClassTag(), 14012);
    EXPECT_EQ(plane->getTag(), 7);
    const double ev = isoStrain / 2.0;  // plane strain: the volume from e11 and e22 only
    for (int k = 1; k <= 100; k++) {
        const double g = 0.004 * k / 100.0, ea = 0.001 * k / 100.0;
        ASSERT_EQ(plane->setTrialStrain(vec({ev + ea, ev - ea, g})), 0);
        ASSERT_EQ(solid->setTrialStrain(vec({ev + ea, ev - ea, 0, g, 0, 0})), 0);
        const Vector &s2 = plane->getStress(), &s3 = solid->getStress();
        const Matrix &t2 = plane->getTangent(), &t3 = solid->getTangent();
        const int map[3] = {0, 1, 3};
        for (int i = 0; i < 3; i++) {
            EXPECT_DOUBLE_EQ(s2(i), s3(map[i]));
            for (int j = 0; j < 3; j++)
                EXPECT_DOUBLE_EQ(t2(i, j), t3(map[i], map[j]));
        }
        plane->commitState();
        solid->commitState();
    }
    EXPECT_GT(static_cast<ManzariDafalias *>(solid.get())->getState()(5), 0.0);
    EXPECT_DOUBLE_EQ(plane->getStrain()(2), 0.004);
}

TEST(ManzariDafaliasTest, CopiesAndTypeWords) {
    ManzariDafalias proto(3, 0, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                          100, 0.01, 4.0, 600, 0.8, 2.0);
    struct Word {
        const char *type;
        const char *form;  // null: no copy
    };
    const Word words[] = {{"PlanStrain2D", "PlaneStrain"}, {"PlaneStrain", "PlaneStrain"},
                          {"ThreeDimensional", "ThreeDimensional"}, {"3D", "ThreeDimensional"},
                          {"PlaneStress", nullptr}, {"PlaneStrain2D", nullptr}};
    for (const Word &w : words) {
        std::unique_ptr<NDMaterial> c(proto.getCopy(w.type));
        if (w.form == nullptr)
            EXPECT_EQ(c, nullptr) << w.type;
        else {
            ASSERT_NE(c, nullptr) << w.type;
            EXPECT_STREQ(c->getType(), w.form);
        }
    }
    EXPECT_EQ(proto.getCopy(), nullptr);
    EXPECT_EQ(proto.getOrder(), 0);
    EXPECT_STREQ(proto.getType(), "ManzariDafalias");
    EXPECT_DOUBLE_EQ(proto.getRho(), 2.0);

    // a mid-history copy continues identically; getCopy(type) of a used object starts fresh
    auto m = consolidated();
    const double ev3 = isoStrain / 3.0;
    for (int k = 1; k <= 50; k++) {
        m->setTrialStrain(vec({ev3 + 4e-5 * k, ev3 - 2e-5 * k, ev3 - 2e-5 * k, 1e-5 * k, 0, 0}));
        m->commitState();
    }
    std::unique_ptr<NDMaterial> copy(m->getCopy()), fresh(m->getCopy("3D"));
    for (int k = 51; k <= 80; k++) {
        Vector e = vec({ev3 + 4e-5 * k, ev3 - 2e-5 * k, ev3 - 2e-5 * k, 1e-5 * (100 - k), 0, 0});
        m->setTrialStrain(e);
        copy->setTrialStrain(e);
        for (int i = 0; i < 6; i++)
            ASSERT_DOUBLE_EQ(m->getStress()(i), copy->getStress()(i));
        m->commitState();
        copy->commitState();
    }
    ASSERT_EQ(fresh->setTrialStrain(vec({ev3, ev3, ev3, 0, 0, 0})), 0);
    EXPECT_NEAR(meanOf(fresh->getStress()), 100.0, 1e-9);
}

// Abandoned iterates leave nothing behind: every trial integrates from the committed state, and
// revertToLastCommit returns to it; revertToStart clears it unless an initial-state analysis runs.
TEST(ManzariDafaliasTest, TrialsIntegrateFromTheCommittedState) {
    auto m = consolidated();
    const double ev3 = isoStrain / 3.0;
    const Vector target = vec({ev3 + 2e-3, ev3 - 1e-3, ev3 - 1e-3, 5e-4, 0, 0});
    ASSERT_EQ(m->setTrialStrain(target), 0);
    const Vector once = m->getStress();
    ASSERT_GT(m->getState()(5), 0.0);
    ASSERT_EQ(m->setTrialStrain(vec({ev3 + 6e-3, ev3 - 3e-3, ev3 - 3e-3, -2e-3, 0, 0})), 0);  // an abandoned iterate
    ASSERT_EQ(m->setTrialStrain(target), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(m->getStress()(i), once(i));

    m->revertToLastCommit();
    EXPECT_NEAR(meanOf(m->getStress()), 100.0, 1e-9);
    EXPECT_NEAR(m->getStrain()(0), ev3, 1e-15);
    EXPECT_NEAR(m->getState()(0), 100.0, 1e-9);

    ASSERT_EQ(m->setTrialStrain(target), 0);
    m->commitState();
    theInitialStateAnalysisFlag = true;
    m->revertToStart();
    theInitialStateAnalysisFlag = false;
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(m->getStress()(i), once(i));
    m->revertToStart();
    EXPECT_EQ(m->getStress().Norm(), 0.0);
    EXPECT_DOUBLE_EQ(m->getState()(4), 0.0);
    ASSERT_EQ(m->setTrialStrain(vec({ev3, ev3, ev3, 0, 0, 0})), 0);  // starts again from zero stress
    EXPECT_NEAR(meanOf(m->getStress()), 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(m->getState()(4), 0.01);  // m0
}

// An elastic trial with the moduli of an earlier one gives that trial's tangent, also after a
// revert or a failed trial put the committed tangent back in between.
TEST(ManzariDafaliasTest, ElasticTangentAfterRevertsAndFailures) {
    auto m = consolidated();
    const double ev3 = isoStrain / 3.0;
    const Matrix committed = m->getTangent();
    const Vector swell = vec({ev3 + 1e-4, ev3 + 1e-4, ev3 + 1e-4, 0, 0, 0});
    ASSERT_EQ(m->setTrialStrain(swell), 0);
    const Matrix swollen = m->getTangent();
    ASSERT_GT(swollen(0, 0), committed(0, 0) * 1.001);
    auto same = [](const Matrix &a, const Matrix &b) {
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                EXPECT_EQ(a(i, j), b(i, j)) << i << " " << j;
    };
    m->revertToLastCommit();
    same(m->getTangent(), committed);
    ASSERT_EQ(m->setTrialStrain(swell), 0);
    same(m->getTangent(), swollen);
    EXPECT_EQ(m->setTrialStrain(vec({ev3 - 1e-3, ev3 - 1e-3, ev3 - 1e-3, 0, 0, 0})), -1);
    same(m->getTangent(), committed);
    ASSERT_EQ(m->setTrialStrain(swell), 0);
    same(m->getTangent(), swollen);
    // no volume change: the tangent moduli at p = 100, K = K0 and G = 1.5 K0 0.6 / 1.2
    ASSERT_EQ(m->setTrialStrain(vec({ev3, ev3, ev3, 1e-7, 0, 0})), 0);
    EXPECT_NEAR(m->getTangent()(0, 0), 8.0e4 + 4.0 * 6.0e4 / 3.0, 1e-6);
    EXPECT_NEAR(m->getTangent()(0, 1), 8.0e4 - 2.0 * 6.0e4 / 3.0, 1e-6);
    EXPECT_NEAR(m->getTangent()(3, 3), 6.0e4, 1e-6);
    ASSERT_EQ(m->setTrialStrain(swell), 0);
    same(m->getTangent(), swollen);
}

// A state the model cannot carry fails the trial: -1, one line, the committed state kept. From
// p = 100 the secant law p^0.5 = 10 + 0.5 K0 dv / pa^0.5 has no pressure for dv < -2.5e-3, with or
// without shear (the shear case reaches the plastic corrector first).
TEST(ManzariDafaliasTest, BadInputStateFailsTheTrialAndKeepsTheCommittedState) {
    const double ev3 = isoStrain / 3.0;
    for (double g : {0.0, 0.01}) {
        SCOPED_TRACE(g);
        auto m = consolidated();
        const Vector committed = m->getStress();
        EXPECT_EQ(m->setTrialStrain(vec({ev3 - 1e-3, ev3 - 1e-3, ev3 - 1e-3, g, 0, 0})), -1);
        for (int i = 0; i < 6; i++)
            EXPECT_DOUBLE_EQ(m->getStress()(i), committed(i));
        EXPECT_DOUBLE_EQ(m->getStrain()(0), ev3);
        EXPECT_DOUBLE_EQ(m->getState()(0), 100.0);
        // the material goes on from its committed state
        ASSERT_EQ(m->setTrialStrain(vec({ev3 + 1e-4, ev3, ev3, 0, 0, 0})), 0);
        EXPECT_GT(meanOf(m->getStress()), 100.0);
    }
    // a strain of the wrong size is refused
    auto m = consolidated();
    EXPECT_EQ(m->setTrialStrain(vec({1e-3, 0, 0})), -1);
}

// Undrained compression of a fast-hardening sand (h0 = 100) takes the mean stress close to zero
// near an axial strain of 0.44 %: the corrector's damped Newton keeps every step admissible.
TEST(ManzariDafaliasTest, FastHardeningSandApproachesZeroMeanStress) {
    Constants c;
    c.h0 = 100.0;
    auto m = consolidated(c);
    const double ev3 = isoStrain / 3.0;
    double lowest = 100.0;
    for (int k = 1; k <= 60; k++) {
        ASSERT_EQ(m->setTrialStrain(triaxial(1e-4 * k, ev3).in(*m)), 0) << k;
        EXPECT_GT(meanOf(m->getStress()), 0.0);
        lowest = std::fmin(lowest, meanOf(m->getStress()));
        m->commitState();
    }
    EXPECT_LT(lowest, 0.5);
}

TEST(ManzariDafaliasTest, StageIsKeptAndChangesNothing) {
    auto a = consolidated(), b = consolidated();
    Information info;
    info.theInt = 1;
    EXPECT_EQ(a->updateParameter(1, info), 0);
    EXPECT_DOUBLE_EQ(a->getMaterialStage(), 1.0);
    info.theDouble = 2.0;
    a->updateParameter(5, info);
    EXPECT_DOUBLE_EQ(a->getMaterialStage(), 2.0);
    const double ev3 = isoStrain / 3.0;
    for (int k = 1; k <= 20; k++) {
        Vector e = vec({ev3 + 1e-4 * k, ev3, ev3 - 1e-4 * k, 5e-5 * k, 0, 0});
        a->setTrialStrain(e);
        b->setTrialStrain(e);
        a->commitState();
        b->commitState();
    }
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(a->getStress()(i), b->getStress()(i));
}

// The corrector works on fixed storage: a plastic cyclic shear history allocates nothing per call
// (trial, stress, tangent, commit) once warm, in both forms.
TEST(ManzariDafaliasTest, CyclicShearAllocatesNothingAfterWarmUp) {
    ManzariDafalias proto(1, 0, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                          100, 0.01, 4.0, 600, 0.8, 2.0);
    for (const char *form : {"PlaneStrain", "ThreeDimensional"}) {
        SCOPED_TRACE(form);
        std::unique_ptr<NDMaterial> m(proto.getCopy(form));
        const bool plane = m->getOrder() == 3;
        const double ev = plane ? isoStrain / 2.0 : isoStrain / 3.0, PI = 3.14159265358979323846;
        Vector e(m->getOrder());
        long before = 0;
        int plastic = 0;
        for (int k = 0; k <= 400; k++) {
            if (k == 200)
                before = allocationCount();
            const double g = k == 0 ? 0.0 : 0.002 * std::sin(2 * PI * k / 100.0);
            e(0) = e(1) = ev;
            if (plane)
                e(2) = g;
            else
                e(2) = ev, e(3) = g;
            ASSERT_EQ(m->setTrialStrain(e), 0);
            m->getStress();
            m->getTangent();
            m->commitState();
            if (k >= 200 && static_cast<ManzariDafalias *>(m.get())->getState()(5) > 0.0)
                plastic++;
        }
        EXPECT_EQ(allocationCount() - before, 0);
        EXPECT_GT(plastic, 100);
    }
}

// The structure of the Newton matrix (column-major, unknowns eps 0-5, alpha 6-11, m 12, z 13-18,
// dl 19): at dl = 0 the eps, alpha and z rows depend on nothing but their own block and the dl
// column; with D > 0 the z rows have no D derivative (their eps, alpha and m entries are 0); the f
// row has no z or dl entries; a deviator of Lode angle 0 exactly still gives finite entries.
TEST(ManzariDafaliasTest, JacobianStructure) {
    const int N = ManzariDafalias::numUnknowns;
    auto at = [&](double dl, const double *z, double *J, double &D) {
        auto mat = consolidated();
        double x[N], R[N];
        const double dev[6] = {1e-3, -5e-4, -5e-4, 0, 0, 0}, alpha[6] = {0.1, -0.05, -0.05, 0, 0, 0};
        for (int i = 0; i < 6; i++) {
            x[i] = (i < 3 ? isoStrain / 3.0 + 1e-4 / 3.0 : 0.0) + dev[i];
            x[6 + i] = alpha[i];
            x[13 + i] = z[i];
        }
        x[12] = 0.01;
        x[19] = dl;
        EXPECT_TRUE(mat->computeJacobian(x, R, J, true));
        D = mat->lastDilatancy();
    };
    auto block = [](int i) { return i < 6 ? 0 : i < 12 ? 1 : i == 12 ? 2 : i < 19 ? 3 : 4; };
    const double z0[6] = {0, 0, 0, 0, 0, 0};
    std::vector<double> J(N * N);
    double D = 0.0;
    at(0.0, z0, J.data(), D);  // Lode angle 0 exactly
    for (double v : J)
        ASSERT_TRUE(std::isfinite(v));
    for (int i = 0; i < N; i++) {
        if (block(i) == 2 || block(i) == 4)
            continue;
        for (int j = 0; j < N - 1; j++)
            if (block(j) != block(i))
                EXPECT_EQ(J[i + N * j], 0.0) << "row " << i << " column " << j;
    }
    for (int j = 13; j < N; j++)
        EXPECT_EQ(J[19 + N * j], 0.0) << "f row, column " << j;
    // a state with D > 0: the z rows' eps, alpha and m entries vanish
    at(1e-3, z0, J.data(), D);
    ASSERT_GT(D, 0.0);
    for (int i = 13; i < 19; i++)
        for (int j = 0; j < 13; j++)
            EXPECT_EQ(J[i + N * j], 0.0) << "z row " << i << " column " << j;
}

// An isotropic compression from zero stress stays elastic (no plastic multiplier); after a plastic
// step the multiplier is positive and the tangent is an isotropic elastic stiffness; a record sent
// with tag 7 gives its tag to the object that receives it.
TEST(ManzariDafaliasTest, ElasticConsolidationPlasticTangentAndTheRecordsTag) {
    auto m = consolidated();
    EXPECT_EQ(m->getState()(5), 0.0);
    const double ev3 = isoStrain / 3.0;
    ASSERT_EQ(m->setTrialStrain(vec({ev3 + 2e-3, ev3 - 1e-3, ev3 - 1e-3, 5e-4, 0, 0})), 0);
    ASSERT_GT(m->getState()(5), 0.0);
    const Matrix &T = m->getTangent();
    EXPECT_NEAR(T(0, 0), T(1, 1), 1e-9 * T(0, 0));
    EXPECT_NEAR(T(0, 1), T(1, 2), 1e-9 * T(0, 0));
    EXPECT_NEAR(T(3, 3), 0.5 * (T(0, 0) - T(0, 1)), 1e-9 * T(0, 0));
    EXPECT_EQ(T(0, 3), 0.0);
    m->commitState();

    ManzariDafalias3D sender(7, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                             100, 0.01, 4.0, 600, 0.8, 2.0);
    ByteChannel bytes;
    ASSERT_EQ(sender.sendSelf(0, bytes), 0);
    std::unique_ptr<NDMaterial> receiver(m->getCopy());
    FEM_ObjectBrokerAllClasses broker;
    bytes.readPosition = 0;
    ASSERT_EQ(receiver->recvSelf(0, bytes, broker), 0);
    EXPECT_EQ(receiver->getTag(), 7);
}

// The yield test is f <= TolF = 1e-5 for an elastic step. From the isotropic state (p = 100,
// alpha = 0, m = m0 = 0.01, G = 3 K0 (1 - 2 nu)/(2 (1 + nu)) = 6e4) a pure shear gamma gives
// f = sqrt(2) G gamma - sqrt(2/3) m p; at the gamma where f = 1e-5, 1e-8 less shear is elastic
// (no plastic multiplier) and 1e-8 more is plastic.
TEST(ManzariDafaliasTest, YieldToleranceIsTheElasticBound) {
    const double ev3 = isoStrain / 3.0, Gs = 6.0e4;
    const double gammaAtTol = (std::sqrt(2.0 / 3.0) * 0.01 * 100.0 + 1e-5) / (std::sqrt(2.0) * Gs);
    for (double side : {-1.0, 1.0}) {
        auto m = consolidated();
        ASSERT_EQ(m->setTrialStrain(vec({ev3, ev3, ev3, gammaAtTol * (1.0 + side * 1e-8), 0, 0})), 0);
        if (side < 0)
            EXPECT_EQ(m->getState()(5), 0.0);
        else
            EXPECT_GT(m->getState()(5), 0.0);
    }
}

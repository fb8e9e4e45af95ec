// Pressure-dependent multi-yield sand through the NDMaterial interface: constant-volume triaxial
// paths on an isotropic state show contraction below the phase-transformation ratio and dilation
// above it; stages 0 and 2 are elastic. Set-up values: Mc = 6 sin(phi) / (3 - sin(phi)) = 1.2 for
// 30 degrees, Mpt = 0.98383159 for 25, a = 1e-4 pAtm = 0.01 without cohesion, and with the default
// backbone the sizes r_j = j Mc / N.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SoilDriver.h"
#include "core/ReferenceHistory.h"
#include "core/DummyStream.h"
#include "domain/Information.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {

const double G = 1.0e4, K = 3.0e4, p0 = 100.0, a = 0.01, Mc = 1.2, Mpt = 0.98383159;
const int N = 20;
const double ev0 = -p0 / K / 3.0;  // normal strain of the isotropic state at mean -p0

// The worked example: ... 2 3 0 1e4 3e4 30 0.1 100 0.5 25 c1 d1 0 l1 l2 l4 20 0.6 0.9 0.02 0.7 100 0
std::unique_ptr<PressureDependMultiYield> sand(double c1 = 0.1, double d1 = 0.3, int nd = 3, double l1 = 0.0,
                                               double l2 = 0.0, double l4 = 0.0, double hv = 0.0) {
    return std::unique_ptr<PressureDependMultiYield>(new PressureDependMultiYield(
        2, nd, 0.0, G, K, 30.0, 0.1, p0, 0.5, 25.0, c1, d1, 0.0, l1, l2, l4, N, nullptr, 0.6, 0.9, 0.02, 0.7, 100.0,
        0.0, hv, 1.0));
}

int setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    return m.updateParameter(1, info);
}

double meanOf(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }
double qOf(const Vector &s) { return s(0) - s(1); }

// Consolidates to -p0 in stage 0, switches to stage 1, and loads in constant-volume triaxial steps
// of 1e-4; `onStep` sees (ea, p, q).
void undrainedTriaxial(NDMaterial &m, double eaMax, const std::function<void(double, double, double)> &onStep) {
    Reading r = walk(m, StrainState(), triaxial(0.0, ev0), 1);
    ASSERT_NEAR(meanOf(r.stress), -p0, 1e-9);
    ASSERT_EQ(setStage(m, 1), 0);
    int steps = static_cast<int>(std::lround(eaMax / 1e-4));
    walk(m, triaxial(0.0, ev0), triaxial(eaMax, ev0), steps, [&](int k, const Vector &s, const Matrix &) {
        onStep(k * 1e-4, meanOf(s), qOf(s));
    });
}

}  // namespace

TEST(PressureDependMultiYieldTest, SetUpValues) {
    auto m = sand();
    EXPECT_NEAR(m->getApexPressure(), a, 1e-15);
    EXPECT_NEAR(m->getPhaseTransformationRatio(), Mpt, 1e-8);
}

// Check 5: contraction then dilation past the phase transformation.
TEST(PressureDependMultiYieldTest, UndrainedTriaxialContractsThenDilates) {
    auto m = sand(0.1, 0.3);
    double minP = 1e30, etaAtMin = 0.0, pAt004 = 0.0, firstQ = 0.0;
    undrainedTriaxial(*m, 0.06, [&](double ea, double p, double q) {
        if (ea < 1.5e-4)
            firstQ = q;
        if (-p < minP) {
            minP = -p;
            etaAtMin = q / (-p + a);
        }
        if (std::fabs(ea - 0.04) < 1e-9)
            pAt004 = p;
    });
    EXPECT_NEAR(firstQ, 3.0 * G * 1e-4, 1e-9);  // elastic below r_1 (p0 + a) = 6.0006
    EXPECT_NEAR(minP, 91.18, 0.01);
    EXPECT_NEAR(etaAtMin, Mpt, 5e-3);  // the turn comes within one step of Mpt
    EXPECT_NEAR(pAt004, -128.5, 0.05);
}

TEST(PressureDependMultiYieldTest, WithoutContractionOrDilationTheMeanStays) {
    auto m = sand(0.0, 0.0);
    double q003 = 0.0, q006 = 0.0;
    undrainedTriaxial(*m, 0.06, [&](double ea, double p, double q) {
        EXPECT_NEAR(p, -p0, 1e-8) << ea;
        if (std::fabs(ea - 0.03) < 1e-9)
            q003 = q;
        q006 = q;
    });
    // the monotonic curve lies above the chords of the backbone: its normal has a volumetric part
    EXPECT_NEAR(q003, 113.53, 0.01);
    EXPECT_NEAR(q006, Mc * (p0 + a), 1e-6);  // the strength Mc (p0 + a) = 120.012
}

// Each constant at 0 switches its branch off.
TEST(PressureDependMultiYieldTest, ContractionAndDilationBranches) {
    auto dilateOnly = sand(0.0, 0.3);
    double minP = 1e30, maxP = 0.0;
    undrainedTriaxial(*dilateOnly, 0.04, [&](double, double p, double) {
        minP = std::fmin(minP, -p);
        maxP = std::fmax(maxP, -p);
    });
    EXPECT_NEAR(minP, p0, 1e-8);
    EXPECT_GT(maxP, 120.0);

    auto contractOnly = sand(0.1, 0.0);
    double previous = p0, last = 0.0;
    undrainedTriaxial(*contractOnly, 0.04, [&](double ea, double p, double) {
        EXPECT_LE(-p, previous + 1e-9) << ea;  // never rises
        previous = -p;
        last = -p;
    });
    EXPECT_LT(last, 92.0);
}

TEST(PressureDependMultiYieldTest, UnloadingAfterDilationContracts) {
    auto m = sand(0.1, 0.3);
    undrainedTriaxial(*m, 0.03, [](double, double, double) {});
    double p = -meanOf(m->getStress());
    double previous = p;
    walk(*m, triaxial(0.03, ev0), triaxial(0.027, ev0), 30, [&](int k, const Vector &s, const Matrix &) {
        EXPECT_LE(-meanOf(s), previous + 1e-9) << k;
        previous = -meanOf(s);
    });
    EXPECT_LT(previous, p - 1.0);
}

TEST(PressureDependMultiYieldTest, ElasticStagesAndTheLockedConfinement) {
    auto m = sand();
    // stage 0: K dv whatever the confinement, G on the shear
    Reading r = walk(*m, StrainState(), shear(0.0, -400.0 / K / 3.0), 2);
    EXPECT_NEAR(meanOf(r.stress), -400.0, 1e-9);
    EXPECT_NEAR(r.tangent(3, 3), G, 1e-9);
    // stage 2: both moduli scaled by the factor of the confinement found at the switch
    ASSERT_EQ(setStage(*m, 2), 0);
    double f = std::sqrt((400.0 + a) / (p0 + a));
    EXPECT_NEAR(f, 1.9999250, 1e-7);
    r = walk(*m, shear(0.0, -400.0 / K / 3.0), shear(0.001, -400.0 / K / 3.0), 1);
    EXPECT_NEAR(r.tangent(3, 3), f * G, 1e-6);
    EXPECT_NEAR(r.stress(3), f * G * 0.001, 1e-6);
    EXPECT_NEAR(r.tangent(0, 0) + 2.0 * r.tangent(0, 1), 3.0 * f * K, 1e-5);
    // the factor stays when the mean changes
    r = walk(*m, shear(0.001, -400.0 / K / 3.0), shear(0.001, -800.0 / K / 3.0), 2);
    EXPECT_NEAR(r.tangent(3, 3), f * G, 1e-6);
    // stages other than 0, 1, 2 are refused and change nothing
    EXPECT_EQ(setStage(*m, 3), -1);
    EXPECT_EQ(m->getStage(), 2);
}

TEST(PressureDependMultiYieldTest, NoTensionAndRepeatableEvaluation) {
    auto m = sand();
    walk(*m, StrainState(), triaxial(0.0, ev0), 1);
    setStage(*m, 1);
    // an extension that would pull the mean positive leaves it at 0
    ASSERT_EQ(m->setTrialStrain(triaxial(0.0, -5.0 * ev0).in(*m)), 0);
    EXPECT_NEAR(meanOf(m->getStress()), 0.0, 1e-12);
    // asking twice without a new trial gives the same stress; a zero increment gives the committed one
    ASSERT_EQ(m->setTrialStrain(triaxial(0.002, ev0).in(*m)), 0);
    double q1 = qOf(m->getStress());
    EXPECT_DOUBLE_EQ(qOf(m->getStress()), q1);
    ASSERT_EQ(m->setTrialStrain(triaxial(0.0, ev0).in(*m)), 0);
    EXPECT_NEAR(meanOf(m->getStress()), -p0, 1e-9);
}

// A bulk-modulus reduction in first compression beyond the largest past one (Hv > 0).
TEST(PressureDependMultiYieldTest, BulkReductionInVirginCompression) {
    for (double hv : {0.0, 1.0}) {
        auto m = sand(0.1, 0.3, 3, 0.0, 0.0, 0.0, hv);
        walk(*m, StrainState(), triaxial(0.0, ev0), 1);
        setStage(*m, 1);
        Reading r = walk(*m, triaxial(0.0, ev0), triaxial(0.0, 1.5 * ev0), 10);
        double gain = -meanOf(r.stress) - p0;
        if (hv == 0.0)
            EXPECT_GT(gain, 50.0);
        else
            EXPECT_LT(gain, 10.0);
    }
}

TEST(PressureDependMultiYieldTest, StressRecordBackboneAndCopies) {
    auto m = sand();
    DummyStream out;
    const char *stressWords[] = {"stresses"};
    std::unique_ptr<Response> stress(m->setResponse(stressWords, 1, out));
    double qEnd = 0.0, pEnd = 0.0;
    undrainedTriaxial(*m, 0.01, [&](double, double p, double q) {
        qEnd = q;
        pEnd = p;
    });
    stress->getResponse();
    const Vector &rec = *stress->getInformation().theVector;
    ASSERT_EQ(rec.Size(), 7);
    EXPECT_NEAR(rec(0) - rec(1), qEnd, 1e-9);
    // ratio: q / (|p| + a) over the outer size Mc
    EXPECT_NEAR(rec(6), qEnd / (-pEnd + a) / Mc, 1e-9);

    const char *backboneWords[] = {"backbone", "100", "-5"};
    std::unique_ptr<Response> backbone(m->setResponse(backboneWords, 3, out));
    ASSERT_NE(backbone, nullptr);
    backbone->getResponse();
    const Matrix &b = *backbone->getInformation().theMatrix;
    ASSERT_EQ(b.noRows(), N + 1);
    double q = 100.0 + a, fp = std::sqrt(q / (p0 + a)), tau1 = q * Mc / N / std::sqrt(3.0);
    EXPECT_NEAR(b(1, 0), tau1 / (fp * G), 1e-12);
    EXPECT_NEAR(b(1, 1), fp * G, 1e-9);
    EXPECT_NEAR(b(N, 0) * b(N, 1), q * Mc / std::sqrt(3.0), 1e-9);  // tau_N at the last corner
    EXPECT_EQ(b(1, 2), 0.0);                                         // a negative confinement is left

    // a mid-history copy continues identically
    std::unique_ptr<NDMaterial> copy(m->getCopy());
    Reading x = walk(*m, triaxial(0.01, ev0), triaxial(-0.01, ev0), 90);
    Reading y = walk(*copy, triaxial(0.01, ev0), triaxial(-0.01, ev0), 90);
    for (int i = 0; i < 6; i++) {
        EXPECT_DOUBLE_EQ(x.stress(i), y.stress(i));
        EXPECT_DOUBLE_EQ(x.tangent(i, i), y.tangent(i, i));
    }
    std::unique_ptr<NDMaterial> solid(m->getCopy("ThreeDimensional"));
    EXPECT_NE(solid, nullptr);
    EXPECT_EQ(m->getCopy("AxiSymmetric"), nullptr);
}

TEST(PressureDependMultiYieldTest, PlaneStrainAgreesWithThreeDimensions) {
    auto solid = sand(0.1, 0.3, 3);
    auto plane = sand(0.1, 0.3, 2);
    EXPECT_EQ(plane->getOrder(), 3);
    // plane-strain simple shear on a compressed state (e33 = 0), the same path in both layouts
    auto planeShear = [](double g) {
        StrainState s = shear(g, 1.5 * ev0);
        s.e33 = 0.0;
        return s;
    };
    for (NDMaterial *m : {static_cast<NDMaterial *>(solid.get()), static_cast<NDMaterial *>(plane.get())}) {
        walk(*m, StrainState(), planeShear(0.0), 1);
        setStage(*m, 1);
    }
    StrainState from = planeShear(0.0);
    for (double g : {0.002, 0.01, -0.005}) {
        Reading s = walk(*solid, from, planeShear(g), 40);
        Reading p = walk(*plane, from, planeShear(g), 40);
        EXPECT_NEAR(tau12(*plane, p.stress), tau12(*solid, s.stress), 1e-9) << g;
        EXPECT_NEAR(p.stress(0), s.stress(0), 1e-9) << g;
        EXPECT_NEAR(p.tangent(2, 2), s.tangent(3, 3), 1e-6) << g;
        from = planeShear(g);
    }
}

// Cyclic undrained shear with a PPZ: the confinement falls cycle by cycle and stays finite.
TEST(PressureDependMultiYieldTest, CyclicUndrainedShearWithPerfectlyPlasticZone) {
    auto m = sand(0.1, 0.3, 3, 10.0, 0.01, 1.0);
    walk(*m, StrainState(), shear(0.0, ev0), 1);
    setStage(*m, 1);
    StrainState from = shear(0.0, ev0);
    double firstPeak = 0.0;
    for (int cycle = 0; cycle < 6; cycle++)
        for (double g : {0.004, -0.004}) {
            Reading r = walk(*m, from, shear(g, ev0), 80);
            ASSERT_EQ(r.result, 0);
            for (int i = 0; i < 6; i++)
                ASSERT_TRUE(std::isfinite(r.stress(i)));
            if (cycle == 0 && g > 0)
                firstPeak = -meanOf(r.stress);
            from = shear(g, ev0);
        }
    EXPECT_LT(-meanOf(m->getStress()), firstPeak);
}

TEST(PressureDependMultiYieldTest, UserCurveSetsTheStrength) {
    // two points: tau = G ratio gamma = 10 and 60; Mc = sqrt(3) 60 / 100
    double curve[] = {0.001, 1.0, 0.02, 0.3};
    PressureDependMultiYield m(5, 3, 0.0, G, K, 30.0, 0.1, p0, 0.5, 25.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2, curve);
    undrainedTriaxial(m, 0.05, [](double, double, double) {});
    double SN = std::sqrt(3.0) * 60.0 / (p0 + a);
    EXPECT_NEAR(qOf(m.getStress()), SN * (p0 + a), 1e-6);
}

TEST(PressureDependMultiYieldBadInputTest, CheckParametersRefusals) {
    double onePoint[] = {0.001, 1.0};
    double softening[] = {0.001, 1.0, 0.01, 0.05};
    double tooStrong[] = {0.001, 1.0, 10.0, 1.0};  // Mc large enough that 3 Mc / (6 + Mc) > 1
    struct Case {
        int nd;
        double rho, G, K, phi, peak, refPress, phase;
        int N;
        const double *curve;
        double e, atm;
    } cases[] = {{1, 0, G, K, 30, 0.1, 100, 25, 20, nullptr, 0.6, 100},  {3, 0, 0, K, 30, 0.1, 100, 25, 20, nullptr, 0.6, 100},
                 {3, 0, G, 0, 30, 0.1, 100, 25, 20, nullptr, 0.6, 100},  {3, 0, G, K, 0, 0.1, 100, 25, 20, nullptr, 0.6, 100},
                 {3, 0, G, K, 90, 0.1, 100, 25, 20, nullptr, 0.6, 100},  {3, 0, G, K, 30, 0.1, 100, 0, 20, nullptr, 0.6, 100},
                 {3, 0, G, K, 30, 0, 100, 25, 20, nullptr, 0.6, 100},    {3, 0, G, K, 30, 0.1, 0, 25, 20, nullptr, 0.6, 100},
                 {3, -1, G, K, 30, 0.1, 100, 25, 20, nullptr, 0.6, 100}, {3, 0, G, K, 30, 0.1, 100, 25, 20, nullptr, -1, 100},
                 {3, 0, G, K, 30, 0.1, 100, 25, 20, nullptr, 0.6, 0},    {3, 0, G, K, 30, 0.1, 100, 25, 1, onePoint, 0.6, 100},
                 {3, 0, G, K, 30, 0.1, 100, 25, 2, softening, 0.6, 100}, {3, 0, G, K, 30, 0.1, 100, 25, 2, tooStrong, 0.6, 100}};
    int i = 0;
    for (const Case &k : cases)
        EXPECT_EQ(PressureDependMultiYield::checkParameters(9, k.nd, k.rho, k.G, k.K, k.phi, k.peak, k.refPress, 0.5,
                                                            k.phase, k.N, k.curve, k.e, k.atm, 0.0),
                  -1)
            << "case " << i++;
    // warnings are no refusals: phase above phi, cohesion below 0, surfaces out of range
    EXPECT_EQ(PressureDependMultiYield::checkParameters(9, 3, 0, G, K, 30, 0.1, 100, -1, 35, 0, nullptr, 0, 100, -2), 0);
    EXPECT_EQ(PressureDependMultiYield::checkParameters(9, 2, 0, G, K, 30, 0.1, 100, 0.5, 25, 60, nullptr, 0.6, 100, 0.3),
              0);
}

// Growing cycles of shear over a confined state with a slower axial swing, 3-D and plane strain,
// without and with the perfectly plastic zone: stress and tangent stay within 1e-12 of the stored
// history (the stress update may be reorganised, its results not).
TEST(PressureDependMultiYieldTest, CyclicHistoryKeepsTheStoredResponse) {
    const double PI = 3.14159265358979323846;
    struct Case {
        int nd;
        double l1, l2, l4;
    };
    const Case cases[] = {{3, 0.0, 0.0, 0.0}, {2, 0.0, 0.0, 0.0}, {3, 10.0, 0.01, 1.0}, {2, 10.0, 0.01, 1.0}};
    ReferenceHistory reference("pressureDependMultiYield_history.txt", 1e-12);
    ASSERT_TRUE(reference.loaded());
    for (const Case &c : cases) {
        auto m = sand(0.1, 0.3, c.nd, c.l1, c.l2, c.l4);
        walk(*m, StrainState(), shear(0.0, -1.0e-3), 1);
        setStage(*m, 1);
        for (long k = 1; k <= 1200; k++) {
            StrainState s = shear(0.005 * (1 + k % 400) / 400.0 * std::sin(2 * PI * k / 40.0), -1.0e-3);
            s.e11 += 0.0008 * std::sin(2 * PI * k / 130.0);
            ASSERT_EQ(m->setTrialStrain(s.in(*m)), 0) << k;
            const Vector &stress = m->getStress();
            const Matrix &D = m->getTangent();
            if (k % 20 == 0) {
                std::vector<double> values;
                for (int i = 0; i < stress.Size(); i++)
                    values.push_back(stress(i));
                for (int i = 0; i < D.noRows(); i++)
                    for (int j = 0; j < D.noCols(); j++)
                        values.push_back(D(i, j));
                reference.sample(k, values, {stress.Size(), D.noRows() * D.noCols()});
            }
            m->commitState();
        }
    }
    reference.finish();
}

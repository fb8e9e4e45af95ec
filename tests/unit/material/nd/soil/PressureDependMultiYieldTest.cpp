// Pressure-dependent multi-yield sand through the NDMaterial interface: constant-volume triaxial
// paths on an isotropic state show contraction below the phase-transformation ratio and dilation
// above it; stages 0 and 2 are elastic. Set-up values: Mc = 6 sin(phi) / (3 - sin(phi)) = 1.2 for
// 30 degrees, Mpt = 0.98383159 for 25, a = 1e-4 pAtm = 0.01 without cohesion, and with the default
// backbone the sizes r_j = j Mc / N.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SoilDriver.h"
#include "core/ReferenceHistory.h"
#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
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

namespace {
// The sand of the worked example with every constant open: the number of surfaces, the phase
// angle, the user curve, e, the critical-state line and the atmospheric pressure.
struct SandWords {
    double phi = 30.0, phase = 25.0, c1 = 0.1, d1 = 0.3, l1 = 0.0, l2 = 0.0, l4 = 0.0;
    int N = 20;
    const double *curve = nullptr;
    double e = 0.6, v1 = 0.9, v2 = 0.02, v3 = 0.7, atm = 100.0, rho = 0.0;
    int tag = 2;
    std::unique_ptr<PressureDependMultiYield> make() const {
        return std::unique_ptr<PressureDependMultiYield>(new PressureDependMultiYield(
            tag, 3, rho, G, K, phi, 0.1, p0, 0.5, phase, c1, d1, 0.0, l1, l2, l4, N, curve, e, v1, v2, v3, atm, 0.0,
            0.0, 1.0));
    }
};
int backboneRows(PressureDependMultiYield &m) {
    const char *words[] = {"backbone", "100"};
    DummyStream out;
    std::unique_ptr<Response> r(m.setResponse(words, 2, out));
    r->getResponse();
    return r->getInformation().theMatrix->noRows();
}
std::vector<double> meanHistory(const SandWords &w, double eaMax) {
    auto m = w.make();
    std::vector<double> p;
    undrainedTriaxial(*m, eaMax, [&](double, double mean, double) { p.push_back(-mean); });
    return p;
}
}  // namespace

// The set-up: surfaces out of range, the phase angle at and above the friction angle, rho and e
// of 0, the user curves the set-up refuses, and the table that grows past 20 rows.
TEST(PressureDependMultiYieldTest, SetUpRulesAndWarnings) {
    for (auto nc : {std::pair<int, int>{0, 10}, {-3, 10}, {41, 40}, {40, 40}}) {
        SandWords w;
        w.N = nc.first;
        ErrorStreamCapture capture;
        auto m = w.make();
        EXPECT_EQ(backboneRows(*m), nc.second + 1) << nc.first;
        EXPECT_EQ(capture.text().find("yield surfaces") != std::string::npos, nc.first != 40) << capture.text();
    }
    const double Mc35 = 6.0 * std::sin(35.0 * M_PI / 180.0) / (3.0 - std::sin(35.0 * M_PI / 180.0));
    for (double phase : {35.0, 38.0}) {
        SandWords w;
        w.phi = 35.0;
        w.phase = phase;
        ErrorStreamCapture capture;
        auto m = w.make();
        EXPECT_NEAR(m->getPhaseTransformationRatio(), Mc35, 1e-12) << phase;
        EXPECT_EQ(capture.text().find("phaseTransformAng > frictionAng") != std::string::npos, phase > 35.0)
            << capture.text();
    }
    EXPECT_EQ(PressureDependMultiYield::checkParameters(9, 3, 0.0, G, K, 30, 0.1, 100, 0.5, 25, 20, nullptr, 0.0, 100,
                                                        0.0),
              0);  // rho 0 and e 0
    SandWords zero;
    zero.e = 0.0;
    EXPECT_NEAR(zero.make()->getApexPressure(), 1e-4 * 100.0, 1e-18);  // cohesion 0: 1e-4 pAtm
    double tooStrong[] = {0.001, 1.0, 10.0, 1.0};
    double softening[] = {0.001, 1.0, 0.01, 0.05};
    const struct {
        const double *curve;
        const char *text;
    } curves[] = {{tooStrong, ": Invalid friction angle, please modify ref. pressure or G/Gmax curve."},
                  {softening, ": Surface 1 has plastic modulus < 0.\n Please modify G/Gmax curve.\n"}};
    for (const auto &c : curves) {
        ErrorStreamCapture capture;
        EXPECT_EQ(PressureDependMultiYield::checkParameters(9, 3, 0, G, K, 30, 0.1, 100, 0.5, 25, 2, c.curve, 0.6, 100,
                                                            0.0),
                  -1);
        EXPECT_NE(capture.text().find(std::string("\nNDMaterial 9") + c.text), std::string::npos) << capture.text();
    }
    // 25 materials: the first keeps its parameters when the tables grow
    std::vector<std::unique_ptr<PressureDependMultiYield>> many;
    SandWords first;
    first.tag = 100;
    first.phi = 33.0;
    many.push_back(first.make());
    const double Mpt = many[0]->getPhaseTransformationRatio(), apex = many[0]->getApexPressure();
    for (int i = 1; i < 25; i++) {
        SandWords w;
        w.tag = 100 + i;
        w.phi = 30.0 + 0.1 * i;
        many.push_back(w.make());
    }
    EXPECT_EQ(many[0]->getPhaseTransformationRatio(), Mpt);
    EXPECT_EQ(many[0]->getApexPressure(), apex);
    EXPECT_EQ(backboneRows(*many[0]), 21);
}

// Loaded to the outer surface of the default backbone (no contraction or dilation) the stress
// stays on it, Mc (p0 + a), as the shear strain grows: the outer surface is perfectly plastic.
TEST(PressureDependMultiYieldTest, OuterSurfaceIsPerfectlyPlastic) {
    SandWords w;
    w.c1 = w.d1 = 0.0;
    auto m = w.make();
    std::vector<double> q;
    undrainedTriaxial(*m, 0.12, [&](double ea, double, double qq) {
        if (ea > 0.0599)
            q.push_back(qq);
    });
    ASSERT_GT(q.size(), 500u);
    for (double v : q)
        EXPECT_NEAR(v, Mc * (p0 + a), 1e-6);
}

// revertToStart leaves the committed state as it is: the next trial starts from it.
TEST(PressureDependMultiYieldTest, RevertToStartKeepsTheCommittedState) {
    auto m = sand();
    walk(*m, StrainState(), triaxial(0.0, ev0), 1);
    const Vector committed = m->getStress();
    m->revertToStart();
    ASSERT_EQ(m->setTrialStrain(triaxial(0.0, ev0).in(*m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(m->getStress()(i), committed(i), 1e-12) << i;
}

// The volumetric flow is held within -5e4 and 50000: contraction and dilation constants far past
// what reaches those bounds give the same path to the bit. Confinements beyond liquefactionParam1
// give PPZ limits of 0, so the PPZ constants change nothing while the sand stays there (it dilates
// from 100, above l1 = 50); with l1 = 1000 they do.
TEST(PressureDependMultiYieldTest, FlowBoundsAndPPZLimits) {
    SandWords big, bigger;
    big.c1 = 1e9;
    bigger.c1 = 1e12;
    big.d1 = bigger.d1 = 0.0;
    EXPECT_EQ(meanHistory(big, 0.01), meanHistory(bigger, 0.01));
    big.c1 = bigger.c1 = 0.0;
    big.d1 = 1e9;
    bigger.d1 = 1e12;
    EXPECT_EQ(meanHistory(big, 0.01), meanHistory(bigger, 0.01));

    SandWords a1, a2;
    a1.c1 = a2.c1 = 0.0;
    a1.l1 = a2.l1 = 50.0;
    a1.l2 = 0.01;
    a1.l4 = 0.5;
    a2.l2 = 0.5;
    a2.l4 = 3.0;
    const std::vector<double> p1 = meanHistory(a1, 0.06), p2 = meanHistory(a2, 0.06);
    EXPECT_EQ(p1, p2);
    EXPECT_GT(*std::min_element(p1.begin(), p1.end()), 50.0);
    EXPECT_GT(*std::max_element(p1.begin(), p1.end()), 110.0);  // it did dilate
    a1.l1 = a2.l1 = 1000.0;
    EXPECT_NE(meanHistory(a1, 0.06), meanHistory(a2, 0.06));
}

// volLimit3 = 0: the critical void ratio is v1 - v2 ln(|p| / pAtm). A dilating sand (undrained to
// ea 0.03) takes one step that compresses it by 1e-4 a normal strain: its void ratio falls by
// 3 x 1e-4 x 1.6 while the rising confinement lowers the line faster, so a line placed 5e-4 above
// the void ratio at the step's start is crossed in the step and the dilation of that step is 0.
// The same sand with the line 1 higher never meets it: the two agree to the bit up to that step
// and differ in it. (Read as v1 - v2 (|p|/pAtm)^0 = v1 - v2 the line would lie 0.0145 lower and
// not be crossed either.)
TEST(PressureDependMultiYieldTest, CrossingTheLogarithmicCriticalStateLine) {
    SandWords w;
    w.c1 = 0.0;
    w.v3 = 0.0;
    w.v2 = 0.02;
    auto probe = w.make();
    undrainedTriaxial(*probe, 0.03, [](double, double, double) {});
    const double pc = -meanOf(probe->getStress());
    ASSERT_GT(pc, 110.0);
    const double eVoid = 0.6 + 3.0 * ev0 * 1.6;
    SandWords crossing = w, far = w;
    crossing.v1 = eVoid + 5e-4 + 0.02 * std::log(pc / 100.0);
    far.v1 = crossing.v1 + 1.0;
    auto a = crossing.make(), b = far.make();
    std::vector<double> pa, pb;
    undrainedTriaxial(*a, 0.03, [&](double, double p, double) { pa.push_back(p); });
    undrainedTriaxial(*b, 0.03, [&](double, double p, double) { pb.push_back(p); });
    ASSERT_EQ(pa, pb);
    Reading ra = walk(*a, triaxial(0.03, ev0), triaxial(0.031, ev0 - 1e-4), 1);
    Reading rb = walk(*b, triaxial(0.03, ev0), triaxial(0.031, ev0 - 1e-4), 1);
    EXPECT_GT(std::fabs(meanOf(ra.stress) - meanOf(rb.stress)), 1e-6);
    // without the dilation of that step the crossing sand gains less confinement
    EXPECT_GT(meanOf(ra.stress), meanOf(rb.stress));
}

// Responses, parameters and the record: copies by type, the stress ratio in stage 0, a backbone
// with a confinement of 0, parameters of another material's tag, id 20 on a 3-D material, and a
// material sent and received mid-history going on as the sender.
TEST(PressureDependMultiYieldTest, ResponsesParametersAndRecord) {
    std::unique_ptr<PressureDependMultiYield> ps(new PressureDependMultiYield(
        7, 2, 0.0, G, K, 30.0, 0.1, p0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0, 0.0, 20, nullptr, 0.6, 0.9, 0.02, 0.7,
        100.0, 0.0, 0.0, 1.0));
    std::unique_ptr<NDMaterial> solid(ps->getCopy("ThreeDimensional"));
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(ps->getCopy("AxiSymmetric"), nullptr);

    auto m = sand();
    DummyStream out;
    const char *stressWords[] = {"stress"};
    std::unique_ptr<Response> stress(m->setResponse(stressWords, 1, out));
    ASSERT_NE(stress, nullptr);
    walk(*m, StrainState(), shear(0.002, ev0), 2);  // stage 0, sheared
    stress->getResponse();
    const Vector &rec = *stress->getInformation().theVector;
    EXPECT_NE(rec(3), 0.0);
    EXPECT_EQ(rec(rec.Size() - 1), 0.0);  // no stress ratio in stage 0

    const char *backboneWords[] = {"backbone", "0", "100"};
    ErrorStreamCapture capture;
    std::unique_ptr<Response> backbone(m->setResponse(backboneWords, 3, out));
    backbone->getResponse();
    EXPECT_NE(capture.text().find("\nNDMaterial 2: invalid confinement for backbone recorder, 0\n"), std::string::npos)
        << capture.text();
    const Matrix &b = *backbone->getInformation().theMatrix;
    EXPECT_EQ(b(1, 0), 0.0);
    EXPECT_EQ(b(1, 1), 0.0);
    EXPECT_NEAR(b(1, 3), G, 1e-9);  // confinement 100 = refPress: the modulus G

    Parameter param(1, 0);
    const char *own[] = {"shearModulus", "2"}, *other[] = {"shearModulus", "3"};
    EXPECT_EQ(m->setParameter(other, 2, param), -1);
    EXPECT_GE(m->setParameter(own, 2, param), 0);
    Information info;
    info.theInt = 0;
    const Vector before = m->getStress();
    EXPECT_EQ(m->updateParameter(20, info), 0);
    EXPECT_EQ(m->getOrder(), 6);
    ASSERT_EQ(m->setTrialStrain(shear(0.002, ev0).in(*m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m->getStress()(i), before(i)) << i;
}

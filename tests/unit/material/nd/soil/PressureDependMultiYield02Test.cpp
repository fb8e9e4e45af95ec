// Second-generation multi-yield sand through the NDMaterial interface. Set-up values of the
// reference sand (phi 30, phase transformation 25, cohesion 0.1, p_ref 100, N 20):
// M = 6 sin(phi) / (3 - sin(phi)) = 1.2, Mpt = 0.98383159, p_res = 2c / M = 1/6, sizes j M / N.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SoilDriver.h"
#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {

const double G = 1.0e4, K = 3.0e4, p0 = 100.0, M = 1.2, Mpt = 0.98383159, pres = 0.2 / 1.2;
const int N = 20;
const double ev0 = -p0 / K / 3.0;  // normal strain of the isotropic state at mean -p0

struct Sand {
    int nd = 3, surfaces = N;
    double phaseAngle = 25.0, c1 = 0.1, c3 = 0.0, d1 = 0.1, d3 = 0.0, l1 = 1.0, l2 = 0.0, cohesion = 0.1;
    std::unique_ptr<PressureDependMultiYield02> make(int tag = 1) const {
        return std::unique_ptr<PressureDependMultiYield02>(new PressureDependMultiYield02(
            tag, nd, 2.0, G, K, 30.0, 0.1, p0, 0.5, phaseAngle, c1, c3, d1, d3, surfaces, nullptr, 5.0, 3.0, l1, l2, 0.6,
            0.9, 0.02, 0.7, 101.0, cohesion, 0.0, 1.0));
    }
};

// No plastic volume change at all: no contraction (c1 0, no liquefaction strain), and the phase
// transformation at the failure ratio, where the dilation flow (r/Mpt - 1)^2 vanishes.
Sand deviatoricOnly() {
    Sand s;
    s.phaseAngle = 30.0;
    s.c1 = 0.0;
    s.l1 = 0.0;
    return s;
}

// The five-surface sand of the command's example line (dilationParam1 0.3), whose set-up and
// backbone are worked by hand: tau_max = sqrt(2) 100.1666667 1.2 / 3 = 56.662823,
// gamma_r = tau_max gamma_p / (G gamma_p - tau_max) = 0.0060066353.
Sand exampleLine() {
    Sand s;
    s.surfaces = 5;
    s.d1 = 0.3;
    return s;
}

int setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    return m.updateParameter(1, info);
}

double meanOf(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }

// Isotropic consolidation to -p0 in stage 0, then stage 1.
void consolidate(NDMaterial &m) {
    Reading r = walk(m, StrainState(), shear(0.0, ev0), 1);
    ASSERT_NEAR(meanOf(r.stress), -p0, 1e-9);
    ASSERT_EQ(setStage(m, 1), 0);
}

}  // namespace

TEST(PressureDependMultiYield02Test, SetUpOfTheSurfaces) {
    auto m = Sand().make();
    EXPECT_NEAR(m->getResidualPressure(), pres, 1e-14);
    EXPECT_NEAR(m->getPhaseTransformationRatio(), Mpt, 1e-8);
    for (int j = 1; j <= N; j++)
        EXPECT_NEAR(m->getCommittedSurface(j).getSize(), j * M / N, 1e-12) << j;
    EXPECT_EQ(m->getCommittedSurface(N).getPlasticShearModulus(), 0.0);
    for (int j = 1; j < N; j++) {
        double H = m->getCommittedSurface(j).getPlasticShearModulus();
        EXPECT_GT(H, 0.0);
        EXPECT_LT(H, 1.0e30);
        if (j > 1)  // the hyperbola softens outwards
            EXPECT_LT(H, m->getCommittedSurface(j - 1).getPlasticShearModulus());
    }
    // the phase-transformation strain lies on the hyperbola between the surfaces around Mpt
    double P = p0 + pres, tauMax = std::sqrt(2.0) * P * M / 3.0, gp = 0.1;
    double gr = tauMax * gp / (G * gp - tauMax);
    double tauPT = Mpt * std::sqrt(2.0) * P / 3.0, gammaPT = tauPT * gr / (G * gr - tauPT);
    EXPECT_NEAR(m->getPhaseTransformationStrain(), gammaPT, 0.02 * gammaPT);

    // five surfaces: sizes 0.24 j, the chord moduli, and the phase-transformation strain
    // interpolated between the hyperbola's strains at surfaces 4 and 5 (Mpt lies in their span)
    auto five = exampleLine().make();
    EXPECT_NEAR(five->getResidualPressure(), 0.1666667, 1e-7);
    EXPECT_NEAR(five->getPhaseTransformationRatio(), 0.98383159, 1e-8);
    const double hardening[5] = {20419.432, 7406.0914, 2383.2014, 281.94140, 0.0};
    for (int j = 1; j <= 5; j++) {
        EXPECT_NEAR(five->getCommittedSurface(j).getSize(), 0.24 * j, 1e-12) << j;
        EXPECT_NEAR(five->getCommittedSurface(j).getPlasticShearModulus(), hardening[j - 1], 1e-3) << j;
    }
    EXPECT_NEAR(five->getPhaseTransformationStrain(), 0.026572310, 1e-9);

    struct Reset {
        const char *what;
        int surfaces;
        double cohesion;
        int wantSurfaces;
        double wantResidual;
    };
    const Reset resets[] = {
        {"no cohesion: 1e-4 atm", 20, 0.0, 20, 0.0101},
        {"negative cohesion becomes 0.3", 20, -1.0, 20, 0.6 / 1.2},
        {"0 surfaces become 10", 0, 0.1, 10, pres},
        {"150 surfaces become 100", 150, 0.1, 100, pres},
    };
    for (const Reset &r : resets) {
        PressureDependMultiYield02 x(2, 3, 0.0, G, K, 30.0, 0.1, p0, 0.5, 25.0, 0.1, 0.0, 0.1, 0.0, r.surfaces, nullptr,
                                     5.0, 3.0, 1.0, 0.0, 0.6, 0.9, 0.02, 0.7, 101.0, r.cohesion);
        EXPECT_EQ(x.getNumberOfSurfaces(), r.wantSurfaces) << r.what;
        EXPECT_NEAR(x.getResidualPressure(), r.wantResidual, 1e-12) << r.what;
    }
}

// A user curve fixes the strength by its last point: M = sqrt(3) tau_N / p_ref without cohesion,
// and a phase-transformation angle above the derived friction angle is lowered to it.
TEST(PressureDependMultiYield02Test, UserCurve) {
    const double curve[] = {1e-4, 0.9, 1e-3, 0.6, 1e-2, 0.2};
    PressureDependMultiYield02 m(3, 3, 0.0, G, K, 30.0, 0.1, p0, 0.5, 80.0, 0.1, 0.0, 0.1, 0.0, 3, curve, 5.0, 3.0,
                                 1.0, 0.0, 0.6, 0.9, 0.02, 0.7, 101.0, 0.0);
    double Mc = std::sqrt(3.0) * G * 0.2 * 1e-2 / p0, s = 3.0 * Mc / (Mc + 6.0);
    EXPECT_NEAR(m.getFrictionAngle(), std::asin(s) * 180.0 / 3.14159265358979, 1e-10);
    EXPECT_NEAR(m.getPhaseTransformationRatio(), Mc, 1e-10);
    EXPECT_NEAR(m.getCommittedSurface(3).getSize(), Mc * p0 / (p0 + 0.0101), 1e-12);
}

// The backbone response evaluates the nest at a confinement: at p_ref the outer corner is the
// peak strain of the hyperbola, scaled from octahedral to engineering shear by sqrt(1.5).
TEST(PressureDependMultiYield02Test, BackboneResponse) {
    auto m = Sand().make();
    DummyStream out;
    const char *words[] = {"backbone", "100", "0"};
    std::unique_ptr<Response> r(m->setResponse(words, 3, out));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    const Matrix &b = *r->getInformation().theMatrix;
    ASSERT_EQ(b.noRows(), N + 1);
    ASSERT_EQ(b.noCols(), 4);
    double P = p0 + pres, f = std::sqrt(P / (p0 + pres));
    double tauMax = std::sqrt(2.0) * P * M / 3.0, gp = 0.1, gr = tauMax * gp / (G * gp - tauMax);
    double tau1 = tauMax / N, gamma1 = tau1 * gr / (G * gr - tau1), c = std::sqrt(1.5);
    EXPECT_NEAR(b(1, 0), c * tau1 / (f * G), 1e-12);
    EXPECT_NEAR(b(1, 1), f * G, 1e-9);
    EXPECT_NEAR(b(N, 0), c * (gp - gamma1) + c * tau1 / G, 1e-9);
    EXPECT_NEAR(b(N, 0) * b(N, 1), P * M / std::sqrt(3.0), 1e-9);
    for (int k = 1; k <= N; k++)  // a confinement of 0 leaves its pair untouched
        EXPECT_EQ(b(k, 2), 0.0);

    // the example line at 100 and 400: strains and secants worked by hand at 100; at 400 the
    // moduli rise by sqrt(400.1666667 / 100.1666667) = 1.9987517 and the sizes by its square,
    // so strains and secants both carry the factor
    auto five = exampleLine().make();
    const char *two[] = {"backbone", "100", "400"};
    std::unique_ptr<Response> r5(five->setResponse(two, 3, out));
    ASSERT_NE(r5, nullptr);
    r5->getResponse();
    const Matrix &b5 = *r5->getInformation().theMatrix;
    ASSERT_EQ(b5.noRows(), 6);
    EXPECT_EQ(b5(0, 0), 100.0);
    EXPECT_EQ(b5(0, 2), 400.0);
    struct Corner {
        double gamma, secant;
    };
    const Corner hand[5] = {{0.00138795, 10000.0},
                            {0.00413534, 6712.6277},
                            {0.00927142, 4491.0590},
                            {0.02230715, 2488.7986},
                            {0.12215173, 568.12540}};
    const double factor = 1.9987517;
    EXPECT_NEAR(b5(5, 0) * b5(5, 1), std::sqrt(1.5) * 56.662823, 1e-5);  // the outer corner carries tau_max
    for (int k = 1; k <= 5; k++) {
        EXPECT_NEAR(b5(k, 0), hand[k - 1].gamma, 5e-9) << k;
        EXPECT_NEAR(b5(k, 1), hand[k - 1].secant, 1e-4) << k;
        EXPECT_NEAR(b5(k, 2), factor * hand[k - 1].gamma, 1e-8) << k;
        EXPECT_NEAR(b5(k, 3), factor * hand[k - 1].secant, 1e-3) << k;
    }
}

// Stage 0 is elastic with the reference moduli whatever the confinement; stage 2 freezes the
// moduli at the confinement found at the first plastic or stage-2 evaluation.
TEST(PressureDependMultiYield02Test, ElasticStages) {
    PressureDependMultiYield02 soft(4, 3, 0.0, 100.0, 200.0, 30.0, 0.1, p0, 0.5, 25.0, 0.1, 0.0, 0.1, 0.0);
    const Matrix &D = soft.getTangent();
    EXPECT_DOUBLE_EQ(D(0, 0), 200.0 + 4.0 * 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(D(0, 1), 200.0 - 2.0 * 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(D(3, 3), 100.0);
    Vector big = vec({-0.1, -0.1, -0.1, 0.02, 0.0, 0.0});  // far beyond the strength: still linear
    ASSERT_EQ(soft.setTrialStrain(big), 0);
    EXPECT_NEAR(soft.getStress()(3), 100.0 * 0.02, 1e-12);
    EXPECT_NEAR(meanOf(soft.getStress()), -0.1 * 3.0 * 200.0, 1e-9);

    auto m = Sand().make();
    walk(*m, StrainState(), shear(0.0, 0.25 * ev0), 1);  // mean -25
    ASSERT_EQ(setStage(*m, 2), 0);
    double f = std::sqrt((25.0 + pres) / (p0 + pres));
    EXPECT_NEAR(m->getTangent()(3, 3), f * G, 1e-9);
    walk(*m, shear(0.0, 0.25 * ev0), shear(0.0, 4.0 * ev0), 1);  // to mean -400: the factor stays
    EXPECT_NEAR(m->getTangent()(3, 3), f * G, 1e-9);
    EXPECT_NEAR(m->getInitialTangent()(3, 3), f * G, 1e-9);
    EXPECT_NEAR(meanOf(m->getStress()), -25.0 - f * 3.75 * p0, 1e-9);  // 3 f K dv, dv = 3.75 ev0
    EXPECT_EQ(setStage(*m, 5), -1);  // no such stage
    EXPECT_EQ(m->getStage(), 2);
}

// Simple shear on the isotropic state without plastic volume change: elastic up to the first
// surface, tau_y = M_1 (p0 + p_res) / sqrt(3), and the plateau tau = M (p0 + p_res) / sqrt(3) on
// the outer surface, the mean stress untouched.
TEST(PressureDependMultiYield02Test, FirstYieldAndPlateau) {
    auto m = deviatoricOnly().make();
    consolidate(*m);
    const double tauY = (M / N) * (p0 + pres) / std::sqrt(3.0), gammaY = tauY / G;
    Reading r = walk(*m, shear(0.0, ev0), shear(0.999 * gammaY, ev0), 1);
    EXPECT_NEAR(r.stress(3), 0.999 * tauY, 1e-10);
    EXPECT_DOUBLE_EQ(r.tangent(3, 3), G);
    r = walk(*m, shear(0.999 * gammaY, ev0), shear(1.2 * gammaY, ev0), 1);
    EXPECT_LT(r.stress(3), 1.2 * tauY - 1e-6);
    EXPECT_GT(r.stress(3), tauY);
    EXPECT_LT(r.tangent(3, 3), G);
    double previous = r.stress(3);
    bool rising = true;
    r = walk(*m, shear(1.2 * gammaY, ev0), shear(0.2, ev0), 2000, [&](int, const Vector &s, const Matrix &) {
        rising = rising && s(3) >= previous - 1e-12;
        previous = s(3);
        EXPECT_NEAR(meanOf(s), -p0, 1e-9);
    });
    EXPECT_TRUE(rising);
    EXPECT_NEAR(r.stress(3), M * (p0 + pres) / std::sqrt(3.0), 1e-9);

    // The example line with PT = phi and c1 = d1 = 0 (no flow: (r_c - 1)^2 is 0 on the outer
    // surface) under constant-volume triaxial compression: q = 3G ea up to the first surface,
    // 0.24 (p0 + p_res) = 24.04 at ea 8.0133e-4, then the plateau 1.2 (p0 + p_res) = 120.2,
    // p held at -100 throughout
    Sand flowless = exampleLine();
    flowless.phaseAngle = 30.0;
    flowless.c1 = flowless.d1 = 0.0;
    auto t = flowless.make();
    consolidate(*t);
    const double qY = 0.24 * (p0 + pres), eaY = qY / (3.0 * G);
    EXPECT_NEAR(qY, 24.04, 1e-12);
    EXPECT_NEAR(eaY, 8.0133e-4, 1e-8);
    r = walk(*t, triaxial(0.0, ev0), triaxial(0.999 * eaY, ev0), 1);
    EXPECT_NEAR(r.stress(0) - r.stress(1), 3.0 * G * 0.999 * eaY, 1e-9);
    r = walk(*t, triaxial(0.999 * eaY, ev0), triaxial(0.1, ev0), 1000, [&](int, const Vector &s, const Matrix &) {
        EXPECT_NEAR(meanOf(s), -p0, 1e-9);
    });
    EXPECT_NEAR(r.stress(0) - r.stress(1), 120.2, 1e-9);
    // stage 2 from mean -400 freezes the moduli at 1.9987517 times the reference ones
    auto deep = flowless.make();
    walk(*deep, StrainState(), shear(0.0, 4.0 * ev0), 1);
    ASSERT_EQ(setStage(*deep, 2), 0);
    EXPECT_NEAR(deep->getTangent()(3, 3) / G, 1.9987517, 1e-7);
}

// Undrained triaxial compression: |p| falls while the stress ratio is below Mpt and rises above
// it, the turn within a step of Mpt; dilation puts the state on the PPZ.
TEST(PressureDependMultiYield02Test, PhaseTransformationTurnsContractionIntoDilation) {
    auto m = Sand().make();
    consolidate(*m);
    double minP = 1e30, ratioAtMin = 0.0, pEnd = 0.0, previousP = p0;
    int fallsAbove = 0, risesBelow = 0;
    walk(*m, triaxial(0.0, ev0), triaxial(0.05, ev0), 500, [&](int, const Vector &s, const Matrix &) {
        double p = -meanOf(s), ratio = (s(0) - s(1)) / (p + pres);
        if (p < minP) {
            minP = p;
            ratioAtMin = ratio;
        }
        if (ratio > Mpt + 0.02 && p < previousP - 1e-9)
            fallsAbove++;
        if (ratio < Mpt - 0.02 && p > previousP + 1e-9)
            risesBelow++;
        previousP = p;
        pEnd = p;
    });
    EXPECT_LT(minP, 0.95 * p0);
    EXPECT_NEAR(ratioAtMin, Mpt, 0.02);
    EXPECT_EQ(fallsAbove, 0);
    EXPECT_EQ(risesBelow, 0);
    EXPECT_GT(pEnd, minP + 5.0);
    EXPECT_EQ(m->getOnPPZ(), 2);
}

// Undrained cyclic simple shear with liquefactionParam1 > 0: strain-controlled cycles lose mean
// stress cycle by cycle with the stress ratio bounded by the outer surface; stress-controlled
// cycles then show the shear strain growing at low mean stress (cyclic mobility).
TEST(PressureDependMultiYield02Test, CyclicSimpleShearLiquefies) {
    {
        auto m = Sand().make();
        consolidate(*m);
        double gamma = 0.0, previous = p0, worstRatio = 0.0;
        auto bound = [&](int, const Vector &s, const Matrix &) {
            worstRatio = std::fmax(worstRatio, std::sqrt(3.0) * std::fabs(s(3)) / (-meanOf(s) + pres));
        };
        for (int half = 0; half < 12; half++) {
            double target = half % 2 == 0 ? 0.003 : -0.003;
            Reading r = walk(*m, shear(gamma, ev0), shear(target, ev0), half == 0 ? 40 : 80, bound);
            ASSERT_EQ(r.result, 0);
            gamma = target;
            double p = -meanOf(r.stress);
            EXPECT_LT(p, previous) << "half cycle " << half;
            previous = p;
        }
        EXPECT_LT(previous, 0.5 * p0);
        EXPECT_LE(worstRatio, M + 1e-9);
    }
    {
        auto m = Sand().make();
        consolidate(*m);
        Vector e = shear(0.0, ev0).in(*m);
        // tau(gamma) - target on the committed state
        auto residual = [&](double g, double target) {
            e(3) = g;
            EXPECT_EQ(m->setTrialStrain(e), 0);
            return m->getStress()(3) - target;
        };
        // the strain that carries `target`, bracketed by doubling steps then bisected; false when
        // no strain up to 1 carries it
        auto solve = [&](double &g, double target) {
            double r0 = residual(g, target);
            if (std::fabs(r0) < 1e-9)
                return true;
            double direction = r0 > 0.0 ? -1.0 : 1.0, step = 1e-5, a = g, b = g;
            for (;;) {
                b = a + direction * step;
                if (std::fabs(b) > 1.0)
                    return false;
                if (residual(b, target) * r0 <= 0.0)
                    break;
                a = b;
                step *= 2.0;
            }
            for (int it = 0; it < 200 && std::fabs(b - a) > 1e-15; it++) {
                double c = 0.5 * (a + b);
                if (residual(c, target) * r0 > 0.0)
                    a = c;
                else
                    b = c;
            }
            g = b;
            residual(g, target);
            return true;
        };
        double gamma = 0.0, firstPeak = 0.0, lastPeak = 0.0, lastP = p0;
        for (int cycle = 0; cycle < 4; cycle++) {
            double peak = 0.0;
            bool carried = true;
            for (int k = 1; k <= 80 && carried; k++) {
                carried = solve(gamma, 20.0 * std::sin(2.0 * 3.14159265358979 * k / 80.0));
                m->commitState();
                peak = std::fmax(peak, std::fabs(gamma));
            }
            if (cycle == 0)
                firstPeak = peak;
            lastPeak = peak;
            lastP = -meanOf(m->getStress());
            if (!carried)
                break;  // the stress amplitude can no longer be carried: liquefied
        }
        // the mean stress fell every cycle (87, 69, 44 here) before the fourth lost almost all of it
        EXPECT_LT(lastP, 0.1 * p0);
        EXPECT_GT(lastPeak, 10.0 * firstPeak);
    }
}

// The plane-strain form gives the 11, 22, 12 entries of the three-dimensional one on the same
// strain path; after parameter id 20 it answers in six entries.
TEST(PressureDependMultiYield02Test, PlaneStrainAgreesWithThreeDimensions) {
    Sand plane;
    plane.nd = 2;
    auto m2 = plane.make(5);
    auto m3 = Sand().make(6);
    StrainState a;  // plane-strain consolidation: e33 = 0
    a.e11 = a.e22 = 1.5 * ev0;
    StrainState b = a, c = a;
    b.e11 += 0.001;
    b.g12 = 0.004;
    c.g12 = -0.002;
    for (NDMaterial *m : {static_cast<NDMaterial *>(m2.get()), static_cast<NDMaterial *>(m3.get())}) {
        walk(*m, StrainState(), a, 1);
        setStage(*m, 1);
    }
    Reading r2 = walk(*m2, a, b, 40), r3 = walk(*m3, a, b, 40);
    r2 = walk(*m2, b, c, 60);
    r3 = walk(*m3, b, c, 60);
    ASSERT_EQ(r2.stress.Size(), 3);
    const int map[3] = {0, 1, 3};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(r2.stress(i), r3.stress(map[i]), 1e-9);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(r2.tangent(i, j), r3.tangent(map[i], map[j]), 1e-6);
    }
    EXPECT_STREQ(m2->getType(), "PlaneStrain");
    Information info;
    ASSERT_EQ(m2->updateParameter(20, info), 0);
    ASSERT_EQ(m2->setTrialStrain(c.in(*m2)), 0);
    ASSERT_EQ(m2->getStress().Size(), 6);
    EXPECT_NEAR(m2->getStress()(2), r3.stress(2), 1e-9);
    EXPECT_EQ(m2->getTangent().noRows(), 6);
    EXPECT_EQ(m2->getOrder(), 3);
}

// The tangent is the derivative of the stress wherever the step is elastic: stage 0, stage 2,
// inside the first surface and on unloading from a plastic state.
TEST(PressureDependMultiYield02Test, TangentAgreesWithCentralDifferencesOnElasticSteps) {
    Vector at = vec({ev0 + 2e-4, ev0 - 1e-4, ev0, 1e-4, 5e-5, -5e-5});
    {
        auto m = Sand().make();
        EXPECT_LT(tangentError(*m, at, 1e-7), 1e-8) << "stage 0";
        walk(*m, StrainState(), shear(0.0, ev0), 1);
        setStage(*m, 2);
        EXPECT_LT(tangentError(*m, at, 1e-7), 1e-8) << "stage 2";
    }
    {
        auto m = Sand().make();
        consolidate(*m);
        EXPECT_LT(tangentError(*m, at, 1e-8), 1e-6) << "inside the first surface";
        walk(*m, shear(0.0, ev0), shear(0.004, ev0), 40);
        Vector back = shear(0.0039, ev0).in(*m);
        EXPECT_LT(tangentError(*m, back, 1e-8), 1e-6) << "unloading";
    }
}

// Evaluation is repeatable, revert returns to the committed state, a mid-history copy continues
// identically, and the records have the documented layouts.
TEST(PressureDependMultiYield02Test, StateCopiesAndRecords) {
    auto m = Sand().make();
    consolidate(*m);
    walk(*m, triaxial(0.0, ev0), triaxial(0.01, ev0), 100);
    Vector next = triaxial(0.0105, ev0).in(*m);
    ASSERT_EQ(m->setTrialStrain(next), 0);
    Vector first = m->getStress();
    m->setTrialStrain(triaxial(0.02, ev0).in(*m));
    m->setTrialStrain(next);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(m->getStress()(i), first(i));
    Vector committed = walk(*m, triaxial(0.01, ev0), triaxial(0.01, ev0), 1).stress;
    m->setTrialStrain(next);
    m->revertToLastCommit();
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(m->getStress()(i), committed(i));

    std::unique_ptr<NDMaterial> copy(m->getCopy("ThreeDimensional"));
    ASSERT_NE(copy, nullptr);
    Reading x = walk(*m, triaxial(0.01, ev0), triaxial(-0.01, ev0), 90);
    Reading y = walk(*copy, triaxial(0.01, ev0), triaxial(-0.01, ev0), 90);
    for (int i = 0; i < 6; i++) {
        EXPECT_DOUBLE_EQ(x.stress(i), y.stress(i));
        EXPECT_DOUBLE_EQ(x.tangent(i, i), y.tangent(i, i));
    }
    EXPECT_EQ(m->getCopy("PlaneStrain"), nullptr);  // a 3-D material has no plane form
    EXPECT_EQ(m->getCopy("PlaneStress"), nullptr);
    std::unique_ptr<NDMaterial> named(m->getCopy("PressureDependMultiYield02"));
    EXPECT_NE(named, nullptr);

    DummyStream out;
    const char *words[] = {"stress"};
    std::unique_ptr<Response> rec(m->setResponse(words, 1, out));
    rec->getResponse();
    const Vector &v = *rec->getInformation().theVector;
    ASSERT_EQ(v.Size(), 7);
    double p = -meanOf(x.stress), q = std::fabs(x.stress(0) - x.stress(1));
    EXPECT_NEAR(v(6), q / (p + pres) / M, 1e-9);  // triaxial: sqrt(1.5 s && s) = |q|
    Sand plane;
    plane.nd = 2;
    auto m2 = plane.make(7);
    walk(*m2, StrainState(), shear(0.001, ev0), 1);
    std::unique_ptr<Response> rec2(m2->setResponse(words, 1, out));
    rec2->getResponse();
    ASSERT_EQ(rec2->getInformation().theVector->Size(), 5);
    // the out-of-plane normal stress (K - 2G/3)(e11 + e22)
    EXPECT_NEAR((*rec2->getInformation().theVector)(2), (K - 2.0 * G / 3.0) * 2.0 * ev0, 1e-9);
    EXPECT_EQ((*rec2->getInformation().theVector)(4), 0.0);          // no ratio outside stage 1
}

// A copy switched to another stage switches every copy of its command; stage and moduli words.
TEST(PressureDependMultiYield02Test, StageAndModuliReachEveryCopy) {
    auto m = Sand().make(8);
    std::unique_ptr<NDMaterial> copy(m->getCopy());
    ASSERT_EQ(setStage(*copy, 1), 0);
    EXPECT_EQ(m->getStage(), 1);
    Information info;
    info.theDouble = 2.0 * G;
    ASSERT_EQ(copy->updateParameter(10, info), 0);
    ASSERT_EQ(setStage(*m, 0), 0);
    EXPECT_DOUBLE_EQ(m->getTangent()(3, 3), 2.0 * G);
}

// The constructor's refusals, each with its message; a wrong strain size fails the trial.
TEST(PressureDependMultiYield02BadInputTest, Refusals) {
    struct Bad {
        const char *what;
        int nd;
        double rho, G, K, phi, peak, pr, phase, e;
    };
    const Bad bad[] = {
        {"dimension", 1, 0, G, K, 30, 0.1, p0, 25, 0.6},        {"G", 3, 0, 0, K, 30, 0.1, p0, 25, 0.6},
        {"K", 3, 0, G, -1, 30, 0.1, p0, 25, 0.6},               {"phi 0", 3, 0, G, K, 0, 0.1, p0, 25, 0.6},
        {"phi 90", 3, 0, G, K, 90, 0.1, p0, 25, 0.6},           {"phase", 3, 0, G, K, 30, 0.1, p0, 0, 0.6},
        {"peak strain", 3, 0, G, K, 30, 0, p0, 25, 0.6},        {"ref pressure", 3, 0, G, K, 30, 0.1, 0, 25, 0.6},
        {"rho", 3, -1, G, K, 30, 0.1, p0, 25, 0.6},             {"void ratio", 3, 0, G, K, 30, 0.1, p0, 25, -0.1},
    };
    for (const Bad &b : bad)
        EXPECT_EQ(PressureDependMultiYield02::checkParameters(1, b.nd, b.rho, b.G, b.K, b.phi, b.peak, b.pr, 0.5,
                                                              b.phase, 20, nullptr, b.e, 0.9, 101.0, 0.1),
                  -1)
            << b.what;
    EXPECT_EQ(PressureDependMultiYield02::checkParameters(1, 3, 0, G, K, 30, 0.1, p0, 0.5, 25, 20, nullptr, 0.0,
                                                          0.9, 101.0, 0.1),
              0);  // a void ratio and density of 0 are accepted
    const double onePoint[] = {1e-3, 0.5};
    const double softening[] = {1e-4, 0.9, 1e-3, 0.01, 1e-2, 0.2};  // tau falls from point 1 to 2
    const double tooStrong[] = {1e-4, 1.0, 1e-1, 1.0};               // sin(phi) > 1
    for (const double *c : {onePoint, softening, tooStrong}) {
        int n = c == onePoint ? 1 : (c == softening ? 3 : 2);
        EXPECT_EQ(PressureDependMultiYield02::checkParameters(1, 3, 0, G, K, 30, 0.1, p0, 0.5, 25, n, c, 0.6, 0.9,
                                                              101.0, 0.0),
                  -1);
    }
    auto m = Sand().make();
    Vector committed = walk(*m, StrainState(), shear(0.001, ev0), 1).stress;
    EXPECT_EQ(m->setTrialStrain(vec({0.0, 0.0, 0.0})), -1);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(m->getStress()(i), committed(i));
}

namespace {
// The sand with the remaining constants open.
std::unique_ptr<PressureDependMultiYield02> sandWith(int tag, int surfaces, double pdc, double v1, double atm,
                                                     double cohesion, double G0 = G, double K0 = K, double d1 = 0.1,
                                                     double l1 = 1.0, double v3 = 0.7) {
    return std::unique_ptr<PressureDependMultiYield02>(new PressureDependMultiYield02(
        tag, 3, 2.0, G0, K0, 30.0, 0.1, p0, pdc, 25.0, 0.1, 0.0, d1, 0.0, surfaces, nullptr, 5.0, 3.0, l1, 0.0, 0.6,
        v1, 0.02, v3, atm, cohesion, 0.0, 1.0));
}
std::vector<double> meanPath(PressureDependMultiYield02 &m, double eaMax) {
    consolidate(m);
    std::vector<double> p;
    walk(m, triaxial(0.0, ev0), triaxial(eaMax, ev0), static_cast<int>(eaMax / 1e-4),
         [&](int, const Vector &s, const Matrix &) { p.push_back(meanOf(s)); });
    return p;
}
}  // namespace

// The constants the constructor replaces, and an atmospheric pressure per material.
TEST(PressureDependMultiYield02Test, ReplacedConstantsAndTheAtmosphericPressure) {
    ErrorStreamCapture capture;
    EXPECT_EQ(sandWith(20, -100, 0.5, 0.9, 101.0, 0.1)->getNumberOfSurfaces(), 10);  // reads no curve
    // a negative pressDependCoe becomes 0.5: the stage-2 moduli of the 0.5 sand at 4 p_ref
    auto neg = sandWith(21, 20, -1.0, 0.9, 101.0, 0.1), half = sandWith(22, 20, 0.5, 0.9, 101.0, 0.1);
    for (auto *m : {neg.get(), half.get()}) {
        walk(*m, StrainState(), shear(0.0, 4.0 * ev0), 1);
        setStage(*m, 2);
        walk(*m, shear(0.0, 4.0 * ev0), shear(1e-5, 4.0 * ev0), 1);
    }
    EXPECT_EQ(neg->getTangent()(3, 3), half->getTangent()(3, 3));
    EXPECT_GT(half->getTangent()(3, 3), 1.5 * G);
    // a negative volLimit1 becomes 0.8: the critical-state line of the 0.8 sand
    auto v = sandWith(23, 20, 0.5, -1.0, 101.0, 0.1, G, K, 0.3, 0.0), v8 = sandWith(24, 20, 0.5, 0.8, 101.0, 0.1, G, K, 0.3, 0.0);
    EXPECT_EQ(meanPath(*v, 0.02), meanPath(*v8, 0.02));
    EXPECT_NE(capture.text().find("volLim1 < 0"), std::string::npos) << capture.text();
    // a later material of another atmospheric pressure leaves the first one's residual pressure
    auto first = sandWith(25, 20, 0.5, 0.9, 101.0, 0.0);
    EXPECT_NEAR(first->getResidualPressure(), 0.0101, 1e-15);
    auto later = sandWith(26, 20, 0.5, 0.9, 1000.0, 0.0);
    EXPECT_NEAR(later->getResidualPressure(), 0.1, 1e-15);
    EXPECT_NEAR(first->getResidualPressure(), 0.0101, 1e-15);
}

// Stage 1: a zero increment returns the committed stress; an isotropic compression stays elastic
// (no surface reached); an elastic extension past zero mean gives mean 0 with the deviator kept.
// The stage-0 tangent of G 100, K 200.
TEST(PressureDependMultiYield02Test, ZeroIncrementsCompressionAndTensileTrials) {
    auto m = Sand().make(30);
    consolidate(*m);
    Reading r = walk(*m, shear(0.0, ev0), shear(0.0005, ev0), 1);
    ASSERT_EQ(m->setTrialStrain(shear(0.0005, ev0).in(*m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m->getStress()(i), r.stress(i)) << i;
    auto c = Sand().make(31);
    consolidate(*c);
    Reading rc = walk(*c, shear(0.0, ev0), shear(0.0, 1.5 * ev0), 10);
    EXPECT_EQ(c->getActiveSurface(), 0);
    EXPECT_NEAR(rc.stress(0), rc.stress(1), 1e-9);
    EXPECT_NEAR(rc.stress(3), 0.0, 1e-12);
    auto t = Sand().make(32);
    consolidate(*t);
    walk(*t, shear(0.0, ev0), shear(1e-8, ev0), 1);  // a shear stress inside the nest at p = 0 too
    const Vector before = t->getStress();
    ASSERT_EQ(t->setTrialStrain(shear(1e-8, -ev0).in(*t)), 0);  // as much extension again: tension
    EXPECT_NEAR(meanOf(t->getStress()), 0.0, 1e-12);
    EXPECT_EQ(t->getStress()(3), before(3));  // the deviator's shear kept
    auto s = sandWith(33, 20, 0.5, 0.9, 101.0, 0.1, 100.0, 200.0);
    const Matrix &D = s->getTangent();
    EXPECT_NEAR(D(0, 0), 200.0 + 4.0 * 100.0 / 3.0, 1e-12);
    EXPECT_NEAR(D(0, 1), 200.0 - 2.0 * 100.0 / 3.0, 1e-12);
    EXPECT_NEAR(D(3, 3), 100.0, 1e-12);
}

// Dilatancy: without a PPZ (liquefactionParam1 0) every dilating pass is on the PPZ (2) and
// dilates; the dilation flow is held at 50000 (a constant of 1e300 leaves the path finite).
TEST(PressureDependMultiYield02Test, DilationWithoutPPZAndItsBound) {
    auto m = sandWith(40, 20, 0.5, 0.9, 101.0, 0.1, G, K, 0.3, 0.0);
    const std::vector<double> p = meanPath(*m, 0.05);
    EXPECT_EQ(m->getOnPPZ(), 2);
    EXPECT_LT(p.back(), p[p.size() / 2]);  // the mean keeps growing in compression
    // a dilation constant of 1e300 would overflow the flow without its bound
    auto a = sandWith(41, 20, 0.5, 0.9, 101.0, 0.1, G, K, 1e300, 0.0);
    for (double mean : meanPath(*a, 0.03))
        ASSERT_TRUE(std::isfinite(mean));
    for (int i = 0; i < 6; i++)
        EXPECT_TRUE(std::isfinite(a->getTangent()(i, i))) << i;
}

// setParameter: the stage name with the material's own tag registers (id 1), with another tag
// not; "shearModulus" registers whatever its tag word.
TEST(PressureDependMultiYield02Test, ParameterNames) {
    auto m = Sand().make(50);
    Parameter param(1, 0);
    const char *own[] = {"updateMaterialStage", "50"}, *other[] = {"updateMaterialStage", "51"},
               *modulus[] = {"shearModulus", "whatever"};
    EXPECT_GE(m->setParameter(own, 2, param), 0);
    EXPECT_EQ(m->setParameter(other, 2, param), -1);
    EXPECT_GE(m->setParameter(modulus, 2, param), 0);
}

namespace {
// A sand of the given contraction constants and critical-state line, consolidated isotropically
// to the mean -pc in stage 0, then in stage 1, with no PPZ (liquefactionParam1 0).
std::unique_ptr<PressureDependMultiYield02> confined(int tag, double pc, double c1, double c3, double d1, double v1,
                                                     double v3) {
    std::unique_ptr<PressureDependMultiYield02> m(new PressureDependMultiYield02(
        tag, 3, 2.0, G, K, 30.0, 0.1, p0, 0.5, 25.0, c1, c3, d1, 0.0, 20, nullptr, 5.0, 3.0, 0.0, 0.0, 0.6, v1, 0.02,
        v3, 101.0, 0.1, 0.0, 1.0));
    walk(*m, StrainState(), shear(0.0, -pc / K / 3.0), 1);
    setStage(*m, 1);
    return m;
}
}  // namespace

// The contraction factor h = ((|p| + p_res)/pAtm)^c3 is held at 0.1 at low confinement: at p = 5
// (h would be 0.05) a sand of c3 1 and c1 contracts as one of c3 0 (h 1) and 0.1 c1, undrained.
TEST(PressureDependMultiYield02Test, ContractionFactorHeldAtLowConfinement) {
    const double ev = -5.0 / K / 3.0;
    auto a = confined(60, 5.0, 0.1, 1.0, 0.0, 0.9, 0.7), b = confined(61, 5.0, 0.01, 0.0, 0.0, 0.9, 0.7);
    int steps = 0;
    walk(*a, triaxial(0.0, ev), triaxial(0.003, ev), 30, [&](int, const Vector &sa, const Matrix &) { steps++; });
    Reading rb = walk(*b, triaxial(0.0, ev), triaxial(0.003, ev), 30);
    EXPECT_LT(-meanOf(a->getStress()), 5.0 - 1e-3);  // it did contract
    EXPECT_NEAR(meanOf(a->getStress()), meanOf(rb.stress), 1e-9 * 5.0);
}

// volLimit3 = 0: the logarithmic critical-state line v1 - v2 ln(|p|/pAtm). A dilating sand takes a
// step that shears and compresses it; a line placed 5e-4 above its void ratio at the step's start
// is crossed in the step, the flow of that step is 0 and the sand differs from one whose line lies
// 1 higher, with which it agreed bit for bit up to that step.
TEST(PressureDependMultiYield02Test, CrossingTheLogarithmicCriticalStateLine) {
    const double ev = -p0 / K / 3.0, eVoid = 0.6 + 3.0 * ev * 1.6;
    auto probe = confined(62, p0, 0.0, 0.0, 0.3, 0.9, 0.0);
    walk(*probe, triaxial(0.0, ev), triaxial(0.03, ev), 300);
    const double pc = -meanOf(probe->getStress());
    ASSERT_GT(pc, 102.0);  // it dilates
    const double v1 = eVoid + 5e-4 + 0.02 * std::log(pc / 101.0);
    auto a = confined(63, p0, 0.0, 0.0, 0.3, v1, 0.0), b = confined(64, p0, 0.0, 0.0, 0.3, v1 + 1.0, 0.0);
    Reading ra = walk(*a, triaxial(0.0, ev), triaxial(0.03, ev), 300);
    Reading rb = walk(*b, triaxial(0.0, ev), triaxial(0.03, ev), 300);
    for (int i = 0; i < 6; i++)
        ASSERT_EQ(ra.stress(i), rb.stress(i));
    ra = walk(*a, triaxial(0.03, ev), triaxial(0.031, ev - 1e-4), 1);
    rb = walk(*b, triaxial(0.03, ev), triaxial(0.031, ev - 1e-4), 1);
    EXPECT_GT(std::fabs(meanOf(ra.stress) - meanOf(rb.stress)), 1e-6);
}

// A tangent asked for in stage 1 before any stress evaluation of the stage places the surfaces and
// gives the elastic tangent at the committed confinement: at 4 p_ref, G ((400 + p_res)/(100 + p_res))^0.5.
TEST(PressureDependMultiYield02Test, TangentBeforeTheFirstEvaluationOfStageOne) {
    auto m = Sand().make(70);
    walk(*m, StrainState(), shear(0.0, 4.0 * ev0), 1);
    ASSERT_EQ(setStage(*m, 1), 0);
    EXPECT_NEAR(m->getTangent()(3, 3), G * std::sqrt((400.0 + pres) / (100.0 + pres)), 1e-6);
    EXPECT_NEAR(m->getCommittedSurface(N).getSize(), M, 1e-12);
}

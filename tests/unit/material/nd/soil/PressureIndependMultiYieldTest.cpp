// Pressure-independent multi-yield soil through the NDMaterial interface: the backbone of the nested
// von Mises surfaces, Masing unloading, the stage switch, the friction-angle scaling, responses,
// parameters and copies. Expected values come from the surface set-up: the hyperbola
// tau = G g / (1 + g / g_r) through tau_max = 2 sqrt(2) c / 3 at the peak strain, cut into N
// surfaces of size r_i = 3 i tau_max / (sqrt(2) N) with plastic moduli H_i = 2G E_i / (2G - E_i).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SoilDriver.h"
#include "core/StandardStream.h"
#include "core/DummyStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/PressureIndependMultiYield.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {

const double G = 1000.0, K = 3000.0, c = 10.0, peak = 0.05;
const int N = 5;

// The material of the worked example: nDMaterial PressureIndependMultiYield 1 nd 0 1000 3000 10 0.05 0 100 0 5
std::unique_ptr<PressureIndependMultiYield> clay(int nd = 3, int stage = 1) {
    std::unique_ptr<PressureIndependMultiYield> m(
        new PressureIndependMultiYield(1, nd, 0.0, G, K, c, peak, 0.0, 100.0, 0.0, N));
    Information info;
    info.theInt = stage;
    m->updateParameter(1, info);
    return m;
}

void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}

// The piecewise-linear virgin curve of simple shear built from the set-up formulas: corners at
// tau_i = r_i / sqrt(3), slope G before the first and G H_i / (H_i + 2G) from surface i on.
struct Backbone {
    std::vector<double> tau, slope, gamma;  // per corner i = 1 .. N
    Backbone() {
        double tauMax = 2.0 * std::sqrt(2.0) * c / 3.0;
        double gr = tauMax * peak / (peak * G - tauMax), dTau = tauMax / N;
        gamma.push_back(0.0);
        tau.push_back(0.0);
        slope.push_back(G);
        for (int i = 1; i <= N; i++) {
            double ta = i * dTau, tb = ta + dTau;
            double ga = ta * gr / (G * gr - ta), gb = tb * gr / (G * gr - tb);
            double E = 2.0 * (tb - ta) / (gb - ga);
            double H = i == N ? 0.0 : 2.0 * G * E / (2.0 * G - E);
            double size = 3.0 * ta / std::sqrt(2.0);
            tau.push_back(size / std::sqrt(3.0));
            gamma.push_back(gamma.back() + (tau[i] - tau[i - 1]) / slope.back());
            slope.push_back(G * H / (H + 2.0 * G));
        }
    }
    double operator()(double g) const {  // odd extension for negative strains
        double sign = g < 0 ? -1.0 : 1.0, a = std::fabs(g);
        int i = 0;
        while (i < N && a > gamma[i + 1])
            i++;
        return sign * (tau[i] + slope[i] * (a - gamma[i]));
    }
};

}  // namespace

// Check 1: the hand values of the virgin curve, the corners and the slopes.
TEST(PressureIndependMultiYieldTest, VirginShearFollowsTheBackbone) {
    Backbone f;
    const double corners[] = {2.3094011, 4.6188022, 6.9282032, 9.2376043, 11.547005};
    const double slopes[] = {565.81164, 346.58547, 180.03386, 66.156806};
    for (int i = 0; i < N; i++)
        EXPECT_NEAR(f.tau[i + 1], corners[i], 1e-6);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(f.slope[i + 1], slopes[i], 1e-5);
    struct Point {
        double gamma, tau;
    } points[] = {{0.002, 2.0},       {0.005, 3.8317733}, {0.01, 5.8696384}, {0.02, 8.1786702},
                  {0.03, 9.5100473},  {0.05, 10.833183},  {0.07, 11.547005}};
    for (int nd : {3, 2}) {
        auto m = clay(nd);
        StrainState from;
        for (const Point &p : points) {
            Reading r = walk(*m, from, shear(p.gamma), 100);
            ASSERT_EQ(r.result, 0);
            EXPECT_NEAR(tau12(*m, r.stress), p.tau, 1e-6) << "nd " << nd << " gamma " << p.gamma;
            EXPECT_NEAR(f(p.gamma), p.tau, 1e-6);
            from = shear(p.gamma);
        }
        // one large step lands on the same curve
        auto big = clay(nd);
        ASSERT_EQ(big->setTrialStrain(shear(0.03).in(*big)), 0);
        EXPECT_NEAR(tau12(*big, big->getStress()), 9.5100473, 1e-6) << "nd " << nd;
    }
}

// On surface j the shear tangent is the backbone slope; past the strength it is zero.
TEST(PressureIndependMultiYieldTest, ShearTangentIsTheSlopeOfTheSegment) {
    Backbone f;
    auto m = clay();
    Reading r = walk(*m, StrainState(), shear(0.0075), 50);  // on surface 2
    EXPECT_EQ(m->getActiveSurface(), 2);
    EXPECT_NEAR(r.tangent(3, 3), f.slope[2], 1e-6);
    // the volumetric block stays elastic
    EXPECT_NEAR(r.tangent(0, 0) + 2.0 * r.tangent(0, 1), 3.0 * K, 1e-6);
    r = walk(*m, shear(0.0075), shear(0.08), 50);
    EXPECT_EQ(m->getActiveSurface(), N);
    EXPECT_NEAR(r.tangent(3, 3), 0.0, 1e-9);
    EXPECT_NEAR(tau12(*m, r.stress), 11.547005, 1e-6);
}

// Check 2: unloading from (ga, ta) follows ta - 2 f((ga - g)/2) down to the reversed backbone.
TEST(PressureIndependMultiYieldTest, MasingUnloadingAndReloading) {
    Backbone f;
    for (int nd : {3, 2}) {
        auto m = clay(nd);
        walk(*m, StrainState(), shear(0.03), 300);
        struct Point {
            double gamma, tau;
        } down[] = {{0.025, 4.6755589}, {0.02, 1.8465007}, {0.0, -5.0469546}, {-0.01, -6.8472932},
                    {-0.03, -9.5100473}, {-0.05, -10.833183}};
        StrainState from = shear(0.03);
        for (const Point &p : down) {
            Reading r = walk(*m, from, shear(p.gamma), 200);
            EXPECT_NEAR(tau12(*m, r.stress), p.tau, 1e-6) << "nd " << nd << " gamma " << p.gamma;
            if (p.gamma >= -0.03)
                EXPECT_NEAR(9.5100473 - 2.0 * f((0.03 - p.gamma) / 2.0), p.tau, 1e-6);
            from = shear(p.gamma);
        }
        // reloading about the new reversal (-0.05, -10.833183)
        for (double g : {-0.04, -0.01, 0.02}) {
            Reading r = walk(*m, from, shear(g), 200);
            EXPECT_NEAR(tau12(*m, r.stress), -10.833183 + 2.0 * f((g + 0.05) / 2.0), 1e-6) << g;
            from = shear(g);
        }
    }
}

TEST(PressureIndependMultiYieldTest, SymmetricCycleCloses) {
    auto m = clay();
    walk(*m, StrainState(), shear(0.02), 100);
    double first = 0.0;
    for (int cycle = 0; cycle < 3; cycle++) {
        walk(*m, shear(0.02), shear(-0.02), 200);
        Reading r = walk(*m, shear(-0.02), shear(0.02), 200);
        if (cycle == 0)
            first = r.stress(3);
        EXPECT_NEAR(r.stress(3), first, 1e-9);
    }
    EXPECT_NEAR(first, 8.1786702, 1e-6);  // a closed loop returns to the virgin point
}

// Check 3: stage 0 is elastic with no strength; the first stage-1 evaluation places the surfaces.
TEST(PressureIndependMultiYieldTest, StageSwitchPlacesTheSurfacesAroundTheStress) {
    auto m = clay(3, 0);
    Reading r = walk(*m, StrainState(), shear(0.005), 5);
    EXPECT_NEAR(r.stress(3), 5.0, 1e-12);
    setStage(*m, 1);
    r = walk(*m, shear(0.005), shear(0.02), 200);
    EXPECT_NEAR(r.stress(3), 8.6271058, 1e-6);  // slope 346.58547 to 6.9282032, then 180.03386

    auto beyond = clay(3, 0);
    walk(*beyond, StrainState(), shear(0.02), 5);
    EXPECT_NEAR(beyond->getStress()(3), 20.0, 1e-12);
    setStage(*beyond, 1);
    // the stage change alone re-runs the cached update at the next request
    EXPECT_NEAR(beyond->getStress()(3), 11.547005, 1e-6);
    r = walk(*beyond, shear(0.02), shear(0.02), 1);
    EXPECT_NEAR(r.stress(3), 11.547005, 1e-6);

    for (int stage : {0, 1}) {
        auto iso = clay(3, stage);
        r = walk(*iso, StrainState(), shear(0.0, -0.001), 3);
        EXPECT_NEAR(mean(*iso, r.stress), -9.0, 1e-10);
        EXPECT_NEAR(r.stress(0) - r.stress(1), 0.0, 1e-12);
        EXPECT_NEAR(r.stress(3), 0.0, 1e-12);
    }
}

// Check 4: with a friction angle, G, K and the sizes scale once at the switch, from the mean then.
TEST(PressureIndependMultiYieldTest, FrictionAngleScalesOnceAtTheSwitch) {
    PressureIndependMultiYield m(2, 3, 0.0, 1.0e4, 3.0e4, 0.0, 0.05, 30.0, 100.0, 0.5, 5);
    double ev = -200.0 / 3.0e4 / 3.0;  // mean -200 in stage 0
    Reading r = walk(m, StrainState(), shear(0.0, ev), 2);
    EXPECT_NEAR(mean(m, r.stress), -200.0, 1e-9);
    setStage(m, 1);
    r = walk(m, shear(0.0, ev), shear(0.1, ev), 400);
    EXPECT_NEAR(m.getShearModulus(), 14142.136, 1e-3);
    EXPECT_NEAR(m.getBulkModulus(), 42426.407, 1e-3);
    EXPECT_NEAR(r.stress(3), 240.0 / std::sqrt(3.0), 1e-6);
    r = walk(m, shear(0.1, ev), shear(0.1, 2.0 * ev), 10);
    EXPECT_NEAR(r.stress(3), 138.56406, 1e-5);
    EXPECT_NEAR(mean(m, r.stress), -200.0 - 200.0 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(m.getShearModulus(), 14142.136, 1e-3);  // not scaled again
}

TEST(PressureIndependMultiYieldTest, UserCurveGivesItsPoints) {
    // (0.001, 1.0), (0.01, 0.5): tau = 1 and 5; cohesion sqrt(3)/2 * 5; H = 2G E / (2G - E)
    double curve[] = {0.001, 1.0, 0.01, 0.5};
    PressureIndependMultiYield m(3, 3, 0.0, G, K, 1.0, peak, 0.0, 100.0, 0.0, 2, curve);
    setStage(m, 1);
    double E = 2.0 * 4.0 / 0.009, H = 2.0 * G * E / (2.0 * G - E);
    Reading r = walk(m, StrainState(), shear(0.001), 10);
    EXPECT_NEAR(r.stress(3), 1.0, 1e-9);
    r = walk(m, shear(0.001), shear(0.01), 100);
    EXPECT_NEAR(r.stress(3), 1.0 + 0.009 * G * H / (H + 2.0 * G), 1e-9);
    EXPECT_NEAR(r.stress(3), 5.0, 1e-9);
    r = walk(m, shear(0.01), shear(0.05), 10);
    EXPECT_NEAR(r.stress(3), 5.0, 1e-9);
}

TEST(PressureIndependMultiYieldTest, StressRecordStrainAndBackboneResponses) {
    Backbone f;
    auto m = clay();
    DummyStream out;
    const char *stressWords[] = {"stress"};
    std::unique_ptr<Response> stress(m->setResponse(stressWords, 1, out));
    ASSERT_NE(stress, nullptr);
    walk(*m, StrainState(), shear(0.01, -0.001), 50);
    ASSERT_EQ(stress->getResponse(), 0);
    const Vector &rec = *stress->getInformation().theVector;
    ASSERT_EQ(rec.Size(), 7);
    EXPECT_NEAR(rec(3), 5.8696384, 1e-6);
    EXPECT_NEAR(rec(0), -9.0, 1e-9);
    // ratio: sqrt(1.5) |s| / r_N = sqrt(3) tau / (2c)
    EXPECT_NEAR(rec(6), std::sqrt(3.0) * 5.8696384 / 20.0, 1e-6);

    // the strain response is the committed strain even after a new trial
    m->setTrialStrain(shear(0.02).in(*m));
    EXPECT_NEAR(m->getStrain()(3), 0.01, 1e-15);

    const char *backboneWords[] = {"backbone", "0", "100", "x"};
    EXPECT_EQ(m->setResponse(backboneWords, 4, out), nullptr);  // a confinement that is no number
    std::unique_ptr<Response> backbone(m->setResponse(backboneWords, 3, out));
    ASSERT_NE(backbone, nullptr);
    ASSERT_EQ(backbone->getResponse(), 0);
    const Matrix &b = *backbone->getInformation().theMatrix;
    ASSERT_EQ(b.noRows(), N + 1);
    ASSERT_EQ(b.noCols(), 4);
    EXPECT_EQ(b(1, 0), 0.0);  // confinement 0: the pair is left
    EXPECT_NEAR(b(1, 2), f.gamma[1], 1e-12);
    EXPECT_NEAR(b(1, 3), G, 1e-9);
    for (int j = 2; j <= N; j++) {
        EXPECT_NEAR(b(j, 2), f.gamma[j], 1e-9) << j;
        EXPECT_NEAR(b(j, 3), f.tau[j] / f.gamma[j], 1e-6) << j;
    }
    // a confinement is read as a whole number: 99.9 is 99
    const char *fractionWords[] = {"backbone", "99.9"};
    std::unique_ptr<Response> fraction(m->setResponse(fractionWords, 2, out));
    ASSERT_NE(fraction, nullptr);
    ASSERT_EQ(fraction->getResponse(), 0);
    EXPECT_EQ((*fraction->getInformation().theMatrix)(0, 0), 99.0);

    // plane strain: five entries, and the ratio is 0 outside stage 1
    auto plane = clay(2, 0);
    std::unique_ptr<Response> planeStress(plane->setResponse(stressWords, 1, out));
    walk(*plane, StrainState(), shear(0.001), 1);
    planeStress->getResponse();
    const Vector &p = *planeStress->getInformation().theVector;
    ASSERT_EQ(p.Size(), 5);
    EXPECT_NEAR(p(3), 1.0, 1e-12);
    EXPECT_EQ(p(4), 0.0);
}

TEST(PressureIndependMultiYieldTest, MidHistoryCopyContinuesIdentically) {
    auto m = clay();
    walk(*m, StrainState(), shear(0.03), 60);
    walk(*m, shear(0.03), shear(0.01), 20);
    m->setTrialStrain(shear(0.005).in(*m));  // an uncommitted trial travels too
    std::unique_ptr<NDMaterial> copy(m->getCopy());
    for (NDMaterial *x : {static_cast<NDMaterial *>(m.get()), copy.get()})
        EXPECT_NEAR(x->getStress()(3), m->getStress()(3), 0.0);
    Reading a = walk(*m, shear(0.01), shear(-0.04), 77);
    Reading b = walk(*copy, shear(0.01), shear(-0.04), 77);
    for (int i = 0; i < 6; i++) {
        EXPECT_DOUBLE_EQ(a.stress(i), b.stress(i));
        for (int j = 0; j < 6; j++)
            EXPECT_DOUBLE_EQ(a.tangent(i, j), b.tangent(i, j));
    }
}

TEST(PressureIndependMultiYieldTest, CopiesTypesAndParameters) {
    auto m = clay(2, 0);
    EXPECT_STREQ(m->getType(), "PlaneStrain");
    EXPECT_EQ(m->getOrder(), 3);
    for (const char *type : {"PressureIndependMultiYield", "PlaneStrain", "ThreeDimensional"}) {
        std::unique_ptr<NDMaterial> copy(m->getCopy(type));
        ASSERT_NE(copy, nullptr) << type;
        EXPECT_EQ(copy->getOrder(), 3) << type;  // a copy, whatever the name
    }
    EXPECT_EQ(m->getCopy("AxiSymmetric"), nullptr);

    std::unique_ptr<NDMaterial> other(m->getCopy());
    Parameter param(1, 0);
    const char *shearWords[] = {"shearModulus", "1"};
    const char *otherTag[] = {"shearModulus", "2"};
    const char *unknown[] = {"frictionAngle", "1"};
    EXPECT_EQ(m->setParameter(otherTag, 2, param), -1);
    EXPECT_EQ(m->setParameter(unknown, 2, param), -1);
    EXPECT_EQ(m->setParameter(shearWords, 2, param), 0);
    Information info;
    info.theDouble = 2000.0;
    EXPECT_EQ(m->updateParameter(10, info), 0);
    EXPECT_DOUBLE_EQ(m->getShearModulus(), 2000.0);
    EXPECT_DOUBLE_EQ(static_cast<PressureIndependMultiYield *>(other.get())->getShearModulus(), G);
    info.theDouble = -1.0;
    EXPECT_EQ(m->updateParameter(10, info), -1);
    EXPECT_DOUBLE_EQ(m->getShearModulus(), 2000.0);
    // the modulus applies at the next request, without a new trial
    walk(*m, StrainState(), shear(0.001), 1);
    EXPECT_NEAR(m->getStress()(2), 2.0, 1e-12);
    info.theDouble = 500.0;
    m->updateParameter(10, info);
    m->setTrialStrain(shear(0.002).in(*m));
    EXPECT_NEAR(m->getStress()(2), 2.0 + 0.5, 1e-12);

    // the stage is shared by every copy
    setStage(*m, 1);
    EXPECT_EQ(static_cast<PressureIndependMultiYield *>(other.get())->getStage(), 1);

    // id 20 turns a plane-strain row to six-component output; a 3-D row keeps its output
    m->updateParameter(20, info);
    EXPECT_EQ(m->getStress().Size(), 6);
    EXPECT_EQ(m->getTangent().noRows(), 6);
    auto solid = clay(3);
    solid->updateParameter(20, info);
    EXPECT_EQ(solid->getStress().Size(), 6);
    EXPECT_STREQ(solid->getType(), "ThreeDimensional");
}

TEST(PressureIndependMultiYieldTest, RevertToStartHonoursTheInitialStateFlag) {
    PressureIndependMultiYield m(2, 3, 0.0, 1.0e4, 3.0e4, 0.0, 0.05, 30.0, 100.0, 0.5, 5);
    walk(m, StrainState(), shear(0.0, -200.0 / 3.0e4 / 3.0), 1);
    setStage(m, 1);
    walk(m, shear(0.0, -200.0 / 3.0e4 / 3.0), shear(0.01, -200.0 / 3.0e4 / 3.0), 10);
    double kept = m.getStress()(3);
    theInitialStateAnalysisFlag = true;
    m.revertToStart();
    theInitialStateAnalysisFlag = false;
    EXPECT_DOUBLE_EQ(m.getStress()(3), kept);
    setStage(m, 0);
    m.revertToStart();
    EXPECT_DOUBLE_EQ(m.getShearModulus(), 1.0e4);
    EXPECT_EQ(m.getStress()(3), 0.0);
    EXPECT_EQ(m.getStrain()(3), 0.0);
    // plasticity starts again, from the confinement of the next switch
    walk(m, StrainState(), shear(0.0, -400.0 / 3.0e4 / 3.0), 1);
    setStage(m, 1);
    m.getStress();
    EXPECT_NEAR(m.getShearModulus(), 2.0e4, 1e-6);
}

TEST(PressureIndependMultiYieldTest, WarningResetsBuild) {
    // surface counts: 0 gives 10, 101 gives 100 (the backbone response has N + 1 rows)
    DummyStream out;
    const char *words[] = {"backbone", "100"};
    for (auto [given, used] : {std::pair<int, int>{0, 10}, {101, 100}, {-3, 10}}) {
        PressureIndependMultiYield m(4, 3, -1.0, G, K, c, peak, -5.0, 100.0, 0.5, given);
        std::unique_ptr<Response> r(m.setResponse(words, 2, out));
        EXPECT_EQ(r->getInformation().theMatrix->noRows(), used + 1) << given;
        EXPECT_EQ(m.getRho(), 0.0);  // negative density reset
    }
}

// Every refusal the parser relies on, before a row is taken.
TEST(PressureIndependMultiYieldBadInputTest, CheckParametersRefusesWhatTheConstructorCannotBuild) {
    double onePoint[] = {0.001, 1.0};
    double softening[] = {0.001, 1.0, 0.01, 0.05};     // tau 1 then 0.5
    double tooStrong[] = {0.001, 1.0, 0.5, 1.0};       // M = sqrt(3) 500 / 100 > 3: s > 1
    struct Case {
        int nd;
        double G, K, c, phi, refPress;
        int N;
        const double *curve;
    } cases[] = {{4, G, K, c, 0, 100, 5, nullptr},      {3, 0, K, c, 0, 100, 5, nullptr},
                 {3, G, -1, c, 0, 100, 5, nullptr},     {3, G, K, 0, 0, 100, 5, nullptr},
                 {3, G, K, c, 0, 0, 5, nullptr},        {3, G, K, c, 0, 100, 1, onePoint},
                 {3, G, K, c, 0, 100, 2, softening},    {3, G, K, 0, 30, 100, 2, tooStrong}};
    for (const Case &k : cases)
        EXPECT_EQ(PressureIndependMultiYield::checkParameters(9, k.nd, k.G, k.K, k.c, peak, k.phi, k.refPress, 0.0,
                                                              k.N, k.curve),
                  -1)
            << k.nd << " " << k.G << " " << k.K << " " << k.c << " " << k.N;
    EXPECT_EQ(PressureIndependMultiYield::checkParameters(9, 3, G, K, c, 0.0, 0.0, 100.0, 0.0, 5, nullptr), -1);
    EXPECT_EQ(PressureIndependMultiYield::checkParameters(9, 3, G, K, c, peak, 0.0, 100.0, 0.0, 5, nullptr), 0);
    EXPECT_EQ(PressureIndependMultiYield::checkParameters(9, 2, G, K, 0.0, peak, 30.0, 100.0, 0.0, 5, nullptr), 0);
}

// A strain of the wrong size fails the trial and keeps the committed state.
TEST(PressureIndependMultiYieldBadInputTest, WrongStrainSizeFailsTheTrial) {
    auto m = clay(2);
    walk(*m, StrainState(), shear(0.001), 1);
    EXPECT_EQ(m->setTrialStrain(vec({0, 0, 0, 0.01, 0, 0})), -1);
    EXPECT_NEAR(m->getStress()(2), 1.0, 1e-12);
    EXPECT_EQ(m->commitState(), 0);
    EXPECT_NEAR(m->getStrain()(2), 0.001, 1e-15);
}

// Set-up edges: the cohesion and pressDependCoe warnings, the outer surface of a purely cohesive
// nest of 10, a frictional user curve too weak for friction (taken as cohesive), the growing
// table; update edges: a zero increment, two reads, a positive mean at the start of plasticity.
TEST(PressureIndependMultiYieldTest, SetUpAndUpdateEdges) {
    auto plateau = [](PressureIndependMultiYield &m, double ev) {
        setStage(m, 0);
        walk(m, StrainState(), shear(0.0, ev), 1);
        setStage(m, 1);
        return walk(m, shear(0.0, ev), shear(0.2, ev), 200).stress(3);
    };
    {
        ErrorStreamCapture capture;
        PressureIndependMultiYield zero(20, 3, 0.0, G, K, 0.0, peak, 30.0, 100.0, 0.5, N);
        PressureIndependMultiYield negative(21, 3, 0.0, G, K, -5.0, peak, 30.0, 100.0, 0.5, N);
        EXPECT_NE(capture.text().find("cohesion <= 0"), std::string::npos) << capture.text();
        PressureIndependMultiYield pdc(22, 3, 0.0, G, K, c, peak, 0.0, 100.0, 0.5, N);
        EXPECT_NE(capture.text().find("pressDependCoe > 0 while frictionAngle = 0"), std::string::npos)
            << capture.text();
        // pressDependCoe 0: the same strength at two confinements
        EXPECT_NEAR(plateau(pdc, -100.0 / K / 3.0), plateau(pdc, -400.0 / K / 3.0), 1e-9);
    }
    // friction 0, cohesion c, 10 surfaces: the outer size 2c, so simple shear holds 2c/sqrt(3)
    PressureIndependMultiYield ten(23, 3, 0.0, G, K, c, peak, 0.0, 100.0, 0.0, 10);
    EXPECT_NEAR(plateau(ten, 0.0), 2.0 * c / std::sqrt(3.0), 1e-9);
    // a user curve (tau 1, 2) with phi 30 and cohesion 10: M = (sqrt(3) 2 - 20)/100 < 0, no friction
    // left: cohesion sqrt(3)/2 x 2, the strength tau_N = 2 whatever the confinement
    const double weak[] = {0.001, 1.0, 0.002, 1.0};
    ErrorStreamCapture report;
    PressureIndependMultiYield cohesive(24, 3, 0.0, G, K, 10.0, peak, 30.0, 100.0, 0.5, 2, weak);
    EXPECT_NE(report.text().find(": Friction angle = 0, Cohesion = 1.73205"), std::string::npos) << report.text();
    EXPECT_NEAR(plateau(cohesive, -100.0 / K / 3.0), 2.0, 1e-9);
    EXPECT_NEAR(plateau(cohesive, -400.0 / K / 3.0), 2.0, 1e-9);
    // 25 materials: the first keeps its strength when the tables grow
    std::vector<std::unique_ptr<PressureIndependMultiYield>> more;
    for (int i = 0; i < 25; i++)
        more.emplace_back(new PressureIndependMultiYield(100 + i, 3, 0.0, G, K, c + i, peak, 0.0, 100.0, 0.0, N));
    EXPECT_NEAR(plateau(*more[0], 0.0), 2.0 * c / std::sqrt(3.0), 1e-9);

    // a zero increment in stage 1 returns the committed stress; two reads agree
    auto m = clay();
    Reading r = walk(*m, StrainState(), shear(0.008), 4);
    ASSERT_EQ(m->setTrialStrain(shear(0.008).in(*m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m->getStress()(i), r.stress(i)) << i;
    const double s3 = m->getStress()(3);
    EXPECT_EQ(m->getStress()(3), s3);
    // a positive committed mean at the start of plasticity: 0 with a friction angle, kept without
    for (double phi : {30.0, 0.0}) {
        PressureIndependMultiYield t(30, 3, 0.0, G, K, c, peak, phi, 100.0, phi > 0.0 ? 0.5 : 0.0, N);
        walk(t, StrainState(), shear(0.0, 0.001), 1);  // stage 0: tension, mean 9
        setStage(t, 1);
        ASSERT_EQ(t.setTrialStrain(shear(0.0, 0.001).in(t)), 0);
        EXPECT_NEAR(mean(t, t.getStress()), phi > 0.0 ? 0.0 : 9.0, 1e-9) << phi;
    }
}

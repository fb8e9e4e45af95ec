// Multi-yield clay through the NDMaterial interface. The reference clay (phi 0, c 10, peak strain
// 0.05, G 1000, K 3000, 5 surfaces) has sizes R_i = 3 i (c / N) / sqrt(2) and moduli
// H_i = 2G E_i / (2G - E_i) from the chords of tau = G g / (1 + g / g_r), g_r = g_p c / (G g_p - c).
// In simple shear surface i is met at tau = R_i / sqrt(3) and the slope beyond it is
// G H_i / (H_i + 2G).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SoilDriver.h"
#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "recorder/Response.h"

using namespace soiltest;

namespace {

const double G = 1000.0, K = 3000.0, c = 10.0, gp = 0.05;
const int N = 5;

std::unique_ptr<MultiYieldSurfaceClay> clay(int nd = 3, double Gv = G, double cv = c, double Kv = K) {
    return std::unique_ptr<MultiYieldSurfaceClay>(
        new MultiYieldSurfaceClay(1, nd, 0.0, Gv, Kv, cv, gp, 0.0, 100.0, 0.0, N));
}

// The simple-shear backbone of the set-up formulas, odd in gamma.
struct Backbone {
    double cornerTau[N + 1], cornerGamma[N + 1], slope[N + 1];
    Backbone() {
        double gr = gp * c / (G * gp - c), dTau = c / N;
        cornerTau[0] = cornerGamma[0] = 0.0;
        slope[0] = G;
        for (int i = 1; i <= N; i++) {
            double ta = i * dTau, tb = ta + dTau;
            double ga = ta * gr / (G * gr - ta), gb = tb * gr / (G * gr - tb);
            double E = 2.0 * (tb - ta) / (gb - ga);
            double H = i == N ? 0.0 : 2.0 * G * E / (2.0 * G - E);
            cornerTau[i] = 3.0 * ta / std::sqrt(2.0) / std::sqrt(3.0);
            cornerGamma[i] = cornerGamma[i - 1] + (cornerTau[i] - cornerTau[i - 1]) / slope[i - 1];
            slope[i] = G * H / (H + 2.0 * G);
        }
    }
    double operator()(double g) const {
        double a = std::fabs(g), s = g < 0 ? -1.0 : 1.0;
        int i = 0;
        while (i < N && a > cornerGamma[i + 1])
            i++;
        return s * (cornerTau[i] + slope[i] * (a - cornerGamma[i]));
    }
};

double meanOfStress(const Vector &s) { return (s(0) + s(1) + s(2)) / 3.0; }
double tauOf(const NDMaterial &m, const Vector &s) { return m.getOrder() == 3 ? s(2) : s(3); }

}  // namespace

TEST(MultiYieldSurfaceClayTest, SurfacesAndTheirLog) {
    // the surfaces' log is written to init_surface.out in the working folder (the test's own)
    std::remove("init_surface.out");
    auto m = clay();
    MultiYieldSurfaceClay second(2, 3, 0.0, G, K, 2.0 * c, gp, 0.0, 100.0, 0.0, 3);
    std::ifstream in("init_surface.out");
    std::string header, line;
    std::getline(in, header);
    int lines = 0;
    double strain = 0.0, stress = 0.0;
    while (in >> strain >> stress)
        lines++;
    EXPECT_EQ(header, "strain             stress");
    EXPECT_EQ(lines, 3);  // the second material's lines only
    EXPECT_NEAR(stress, 2.0 * c, 1e-4);
    // sizes 4.2426407 i and the moduli of the chords, worked by hand for the reference clay
    const double hardening[N] = {2664.1791, 1094.0594, 460.62992, 155.17241, 0.0};
    for (int i = 1; i <= N; i++) {
        EXPECT_NEAR(m->getCommittedSurface(i).getSize(), 3.0 * i * c / (std::sqrt(2.0) * N), 1e-12);
        EXPECT_NEAR(m->getCommittedSurface(i).getSize(), 4.2426407 * i, 1e-6);
        EXPECT_NEAR(m->getCommittedSurface(i).getPlasticShearModulus(), hardening[i - 1], 1e-4) << i;
    }
    EXPECT_EQ(m->getCommittedSurface(N).getPlasticShearModulus(), 0.0);
}

// Virgin simple shear in small steps and in one step lands on the corners and slopes of the
// backbone; unloading and reloading follow Masing's rule about each reversal; both layouts.
TEST(MultiYieldSurfaceClayTest, BackboneAndMasing) {
    const Backbone f;
    for (int nd : {3, 2}) {
        auto m = clay(nd);
        // (gamma, tau worked by hand from the corners 2.4494897 i and the slopes 571.2, 353.6,
        // 187.2, 72.0; 0 where only the formula is checked)
        struct Point {
            double gamma, hand;
        };
        double previous = 0.0;
        for (Point pt : {Point{0.002, 2.0}, Point{0.005, 3.9063412}, Point{0.01, 6.0524891},
                         Point{0.02, 8.5343621}, Point{0.03, 10.0319602}, Point{0.05, 11.4719602},
                         Point{0.07, 0.0}}) {
            Reading r = walk(*m, shear(previous), shear(pt.gamma), 20);
            EXPECT_NEAR(tauOf(*m, r.stress), f(pt.gamma), 1e-8) << nd << " virgin at " << pt.gamma;
            if (pt.hand != 0.0)
                EXPECT_NEAR(tauOf(*m, r.stress), pt.hand, 1e-6) << nd << " virgin at " << pt.gamma;
            previous = pt.gamma;
        }
        auto one = clay(nd);
        EXPECT_NEAR(tauOf(*one, walk(*one, shear(0.0), shear(0.03), 1).stress), 10.0319602, 1e-6) << "one step";

        auto h = clay(nd);
        walk(*h, shear(0.0), shear(0.03), 30);
        const double ta = f(0.03);
        previous = 0.03;
        for (Point pt : {Point{0.025, 5.0752778}, Point{0.02, 2.2192778}, Point{0.0, -5.1647640},
                         Point{-0.01, -7.0367640}, Point{-0.03, -10.0319602}}) {
            Reading r = walk(*h, shear(previous), shear(pt.gamma), 20);
            EXPECT_NEAR(tauOf(*h, r.stress), ta - 2.0 * f((0.03 - pt.gamma) / 2.0), 1e-8)
                << nd << " unloading at " << pt.gamma;
            EXPECT_NEAR(tauOf(*h, r.stress), pt.hand, 1e-6) << nd << " unloading at " << pt.gamma;
            previous = pt.gamma;
        }
        walk(*h, shear(previous), shear(-0.05), 20);
        const double tb = f(-0.05);
        previous = -0.05;
        for (double g : {-0.04, -0.01, 0.02, 0.05}) {
            Reading r = walk(*h, shear(previous), shear(g), 20);
            EXPECT_NEAR(tauOf(*h, r.stress), tb + 2.0 * f((g + 0.05) / 2.0), 1e-8) << nd << " reloading at " << g;
            previous = g;
        }
    }
}

// The algorithmic tangent is the derivative of the one-step stress update: at a step that crosses
// surfaces, on the outer surface, after a reversal, under a general 3-D strain.
TEST(MultiYieldSurfaceClayTest, ConsistentTangent) {
    struct Case {
        const char *what;
        StrainState to;
        Vector at;
        double h, tolerance;
    };
    const Case cases[] = {
        {"across two surfaces", shear(0.006), vec({0.0, 0.0, 0.0, 0.0095, 0.0, 0.0}), 1e-7, 1e-8},
        {"on the outer surface", shear(0.06), vec({0.0, 0.0, 0.0, 0.062, 0.0, 0.0}), 1e-7, 1e-8},
        {"after a reversal", shear(0.03), vec({0.0, 0.0, 0.0, 0.012, 0.0, 0.0}), 1e-7, 1e-8},
        {"general 3-D", shear(0.01), vec({0.004, -0.001, -0.0015, 0.012, 0.003, -0.002}), 1e-7, 1e-8},
        // a 3-D step that stays on surface 2: the differences' error falls as h^2 (4.5e-11 at
        // h 1e-7, 4e-12 at 3e-8), so a tangent off by any real amount shows here
        {"3-D on surface 2", shear(0.01), vec({5e-4, -2e-4, -3e-4, 0.0102, 4e-4, -3e-4}), 3e-8, 2e-11},
    };
    for (const Case &k : cases) {
        auto m = clay();
        walk(*m, shear(0.0), k.to, 10);
        EXPECT_LT(tangentError(*m, k.at, k.h), k.tolerance) << k.what;
    }
    auto fresh = clay();
    const Matrix &D = fresh->getTangent();  // before any stress: the elastic tangent
    EXPECT_DOUBLE_EQ(D(0, 0), K + 4.0 * G / 3.0);
    EXPECT_DOUBLE_EQ(D(3, 3), G);
}

// Direct differentiation of the stress with respect to G, the cohesion and K on a fixed strain
// path through several surfaces and a reversal, against central differences in the parameter.
TEST(MultiYieldSurfaceClayTest, StressSensitivityAgainstCentralDifferences) {
    std::vector<StrainState> path;
    for (int k = 1; k <= 30; k++) {
        StrainState s = shear(0.001 * k, 1e-4 * k);
        s.e11 += 2e-4 * k;
        path.push_back(s);
    }
    for (int k = 1; k <= 25; k++) {
        StrainState s = path[29];
        s.g12 -= 0.0015 * k;
        s.e22 += 1e-4 * k;
        path.push_back(s);
    }
    struct Param {
        int id;
        double value;
    };
    for (Param p : {Param{1, G}, Param{2, c}, Param{3, K}}) {
        auto make = [&](double v) {
            return clay(3, p.id == 1 ? v : G, p.id == 2 ? v : c, p.id == 3 ? v : K);
        };
        auto m = make(p.value);
        ASSERT_EQ(m->activateParameter(p.id), 0);
        const double h = 1e-6 * p.value;
        auto plus = make(p.value + h), minus = make(p.value - h);
        Vector zero(6);
        double worst = 0.0;
        for (const StrainState &s : path) {
            Vector e = s.in(*m);
            m->setTrialStrain(e);
            m->getStress();
            Vector ds = m->getStressSensitivity(0, false);
            ASSERT_EQ(m->commitSensitivity(zero, 0, 1), 0);
            m->commitState();
            for (MultiYieldSurfaceClay *x : {plus.get(), minus.get()}) {
                x->setTrialStrain(e);
                x->commitState();
            }
            const Vector &sp = plus->getStress();
            Vector spc = sp;
            const Vector &sm = minus->getStress();
            double scale = 0.0;
            for (int i = 0; i < 6; i++)
                scale = std::fmax(scale, std::fabs((spc(i) - sm(i)) / (2.0 * h)));
            for (int i = 0; i < 6; i++)
                worst = std::fmax(worst, std::fabs(ds(i) - (spc(i) - sm(i)) / (2.0 * h)) / std::fmax(scale, 1e-3));
        }
        EXPECT_LT(worst, 1e-5) << "parameter " << p.id;
        // the committed derivative is what the sensitivity record reports
        DummyStream out;
        const char *words[] = {"stressSensitivity", "1"};
        std::unique_ptr<Response> rec(m->setResponse(words, 2, out));
        ASSERT_NE(rec, nullptr);
        rec->getResponse();
        Vector last = m->getStressSensitivity(0, false);
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR((*rec->getInformation().theVector)(i), last(i), 1e-12);
    }
    // sensitivity is refused where the derivative rules do not reach
    MultiYieldSurfaceClay frictional(3, 3, 0.0, G, K, c, gp, 30.0, 100.0, 0.0, N);
    EXPECT_EQ(frictional.activateParameter(2), -1);
    const double curve[] = {1e-3, 0.9, 1e-2, 0.5, 0.05, 0.2};
    MultiYieldSurfaceClay fromCurve(4, 3, 0.0, G, K, c, gp, 0.0, 100.0, 0.0, 3, curve);
    EXPECT_EQ(fromCurve.activateParameter(1), -1);
}

// With a friction angle the first evaluation scales G, K and the surfaces once by the confinement
// factor ((p_res - p) / (p_ref + p_res))^n of the committed stress (zero here: p = 0).
TEST(MultiYieldSurfaceClayTest, FrictionAngleTransition) {
    MultiYieldSurfaceClay m(6, 3, 0.0, G, K, c, gp, 30.0, 100.0, 0.5, N);
    double s = std::sin(30.0 * 3.14159265358979 / 180.0), M = 6.0 * s / (3.0 - s);
    double pres = 3.0 * c / (std::sqrt(2.0) * M), f = std::sqrt(pres / (100.0 + pres));
    EXPECT_NEAR(m.getResidualPressure(), pres, 1e-12);
    double R1 = m.getCommittedSurface(1).getSize();
    m.setTrialStrain(vec({-1e-4, -1e-4, -1e-4, 0.0, 0.0, 0.0}));
    m.getStress();
    EXPECT_NEAR(m.getShearModulus(), f * G, 1e-9);
    EXPECT_NEAR(m.getBulkModulus(), f * K, 1e-9);
    EXPECT_NEAR(m.getCommittedSurface(1).getSize(), pres * R1, 1e-12);
    EXPECT_NEAR(meanOfStress(m.getStress()), 3.0 * f * K * -1e-4, 1e-9);
}

// A user curve with phi 0 sets the cohesion to sqrt(3)/2 of the last point's stress.
TEST(MultiYieldSurfaceClayTest, UserCurveAndRecords) {
    const double curve[] = {1e-3, 0.9, 1e-2, 0.5, 0.05, 0.2};
    MultiYieldSurfaceClay m(5, 3, 0.0, G, K, c, gp, 0.0, 100.0, 0.0, 3, curve);
    EXPECT_NEAR(m.getCohesion(), std::sqrt(3.0) * 0.5 * G * 0.2 * 0.05, 1e-12);
    EXPECT_NEAR(m.getCommittedSurface(3).getSize(), std::sqrt(3.0) * G * 0.2 * 0.05, 1e-12);

    auto x = clay();
    walk(*x, shear(0.0), shear(0.2), 40);
    DummyStream out;
    const char *stress[] = {"stress"};
    std::unique_ptr<Response> r(x->setResponse(stress, 1, out));
    r->getResponse();
    ASSERT_EQ(r->getInformation().theVector->Size(), 7);
    EXPECT_NEAR((*r->getInformation().theVector)(6), 1.0, 1e-9);  // on the outer surface
    const char *backbone[] = {"backbone", "100", "200"};
    std::unique_ptr<Response> b(x->setResponse(backbone, 3, out));
    b->getResponse();
    const Matrix &bb = *b->getInformation().theMatrix;
    ASSERT_EQ(bb.noCols(), 4);
    EXPECT_EQ(bb(0, 2), 200.0);
    const Backbone f;
    for (int k = 1; k <= N; k++) {  // n = 0: the same at both confinements, corners at (gamma_k, tau_k)
        EXPECT_NEAR(bb(k, 0), f.cornerGamma[k], 1e-12);
        EXPECT_NEAR(bb(k, 0) * bb(k, 1), f.cornerTau[k], 1e-9);
        EXPECT_DOUBLE_EQ(bb(k, 2), bb(k, 0));
    }

    // a mid-history copy continues identically; revert gives back the committed stress
    std::unique_ptr<NDMaterial> copy(x->getCopy("ThreeDimensional"));
    Reading a = walk(*x, shear(0.2), shear(-0.01), 30), c2 = walk(*copy, shear(0.2), shear(-0.01), 30);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(a.stress(i), c2.stress(i));
    x->setTrialStrain(shear(0.01).in(*x));
    x->revertToLastCommit();
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(x->getStress()(i), a.stress(i));
    EXPECT_EQ(x->getCopy("PlaneStrain"), nullptr);
}

// Parameters: G and the cohesion rebuild the surfaces; unknown ids and impossible values are refused.
TEST(MultiYieldSurfaceClayTest, Parameters) {
    auto m = clay();
    Information info;
    info.theDouble = 20.0;
    ASSERT_EQ(m->updateParameter(2, info), 0);
    EXPECT_NEAR(m->getCommittedSurface(N).getSize(), 3.0 * 20.0 / std::sqrt(2.0), 1e-12);
    info.theDouble = 2000.0;
    ASSERT_EQ(m->updateParameter(1, info), 0);
    EXPECT_DOUBLE_EQ(m->getInitialTangent()(3, 3), 2000.0);
    EXPECT_EQ(m->updateParameter(7, info), -1);
    info.theDouble = 0.0;
    EXPECT_EQ(m->updateParameter(1, info), -1);  // a modulus of 0 is refused
    EXPECT_DOUBLE_EQ(m->getInitialTangent()(3, 3), 2000.0);
}

TEST(MultiYieldSurfaceClayBadInputTest, Refusals) {
    struct Bad {
        const char *what;
        int nd;
        double G, K, c, peak, phi, pr;
    };
    const Bad bad[] = {
        {"dimension", 1, G, K, c, gp, 0, 100},        {"G", 3, 0, K, c, gp, 0, 100},
        {"K", 3, G, -K, c, gp, 0, 100},               {"no strength", 3, G, K, 0, gp, 0, 100},
        {"negative friction, no cohesion", 3, G, K, 0, gp, -5, 100},
        {"peak strain", 3, G, K, c, 0, 0, 100},       {"ref pressure", 3, G, K, c, gp, 0, 0},
    };
    for (const Bad &b : bad)
        EXPECT_EQ(MultiYieldSurfaceClay::checkParameters(1, b.nd, b.G, b.K, b.c, b.peak, b.phi, b.pr, N, nullptr), -1)
            << b.what;
    const double onePoint[] = {1e-3, 0.5};
    const double falling[] = {1e-3, 0.9, 1e-2, 0.05, 0.05, 0.2};
    EXPECT_EQ(MultiYieldSurfaceClay::checkParameters(1, 3, G, K, c, gp, 0, 100, 1, onePoint), -1);
    EXPECT_EQ(MultiYieldSurfaceClay::checkParameters(1, 3, G, K, c, gp, 0, 100, 3, falling), -1);
    EXPECT_EQ(MultiYieldSurfaceClay::checkParameters(1, 3, G, K, c, gp, -5, 100, N, nullptr), 0);
    auto m = clay();
    EXPECT_EQ(m->setTrialStrain(vec({0.0, 0.0, 0.0})), -1);
    EXPECT_EQ(m->commitSensitivity(vec({0.0, 0.0}), 0, 1), -1);
}

// Set-up edges: surface counts, copies by type, a zero increment and the elastic tangent, a
// restart with the same history, parameters and sensitivity before any set-up, the backbone with
// a negative confinement and the stress-derivative response before any commit.
TEST(MultiYieldSurfaceClayTest, EdgesOfTheSetUpUpdateAndResponses) {
    {
        ErrorStreamCapture capture;
        MultiYieldSurfaceClay many(11, 3, 0.0, G, K, c, gp, 0.0, 100.0, 0.0, 150);
        EXPECT_NEAR(many.getCommittedSurface(150).getSize(), 3.0 * c / std::sqrt(2.0), 1e-12);
        EXPECT_FALSE(capture.text().empty());  // the warning on 150 surfaces
        MultiYieldSurfaceClay none(12, 3, 0.0, G, K, c, gp, 0.0, 100.0, 0.0, 0);
        EXPECT_NEAR(none.getCommittedSurface(10).getSize(), 3.0 * c / std::sqrt(2.0), 1e-12);
        EXPECT_EQ(none.getCommittedSurface(10).getPlasticShearModulus(), 0.0);
    }
    auto m = clay();
    EXPECT_EQ(m->getCopy("PlaneStress"), nullptr);
    // a zero increment from the committed state: the committed stress, the elastic tangent
    Reading r = walk(*m, shear(0.0), shear(0.001), 1);
    ASSERT_EQ(m->setTrialStrain(shear(0.001).in(*m)), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(m->getStress()(i), r.stress(i)) << i;
    EXPECT_NEAR(m->getTangent()(0, 0), K + 4.0 * G / 3.0, 1e-9);
    EXPECT_NEAR(m->getTangent()(3, 3), G, 1e-9);
    // revertToStart and the same history: the same stresses (phi 0)
    std::vector<double> first, second;
    for (int pass = 0; pass < 2; pass++) {
        m->revertToStart();
        walk(*m, shear(0.0), shear(0.03), 20, [&](int, const Vector &s, const Matrix &) {
            (pass == 0 ? first : second).push_back(s(3));
        });
    }
    EXPECT_EQ(first, second);
    // the stage name is not answered
    Parameter param(1, 0);
    const char *stage[] = {"updateMaterialStage", "1"};
    ErrorStreamCapture said;
    EXPECT_EQ(m->setParameter(stage, 2, param), -1);
    EXPECT_FALSE(said.text().empty());
    // a stress-derivative response before any commitSensitivity: zeros
    DummyStream out;
    const char *backbone[] = {"backbone", "-50"};
    ErrorStreamCapture bb;
    std::unique_ptr<Response> b(m->setResponse(backbone, 2, out));
    b->getResponse();
    EXPECT_NE(bb.text().find("invalid confinement"), std::string::npos) << bb.text();
    for (int k = 1; k <= N; k++)
        EXPECT_EQ((*b->getInformation().theMatrix)(k, 1), 0.0);
}

// Sensitivity: with no parameter active every derivative is 0; a second gradient asked for before
// the first was set up is refused with the message.
TEST(MultiYieldSurfaceClayBadInputTest, SensitivityBeforeItsSetUp) {
    auto m = clay();
    m->activateParameter(0);
    walk(*m, shear(0.0), shear(0.02), 5);
    const Vector &d = m->getStressSensitivity(0, true);
    for (int i = 0; i < d.Size(); i++)
        EXPECT_EQ(d(i), 0.0) << i;
    auto n = clay();
    n->activateParameter(2);
    ErrorStreamCapture capture;
    n->getStressSensitivity(1, true);
    EXPECT_NE(capture.text().find("previous Grad's surfacesSensitivityMark not set up !!!"), std::string::npos)
        << capture.text();
    // the stress-derivative response of a gradient no commitSensitivity has reached: zeros
    auto fresh = clay();
    walk(*fresh, shear(0.0), shear(0.02), 5);
    const char *words[] = {"stressSensitivity", "1"};
    DummyStream out;
    std::unique_ptr<Response> r(fresh->setResponse(words, 2, out));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    const Vector &v = *r->getInformation().theVector;
    ASSERT_GT(v.Size(), 0);
    for (int i = 0; i < v.Size(); i++)
        EXPECT_EQ(v(i), 0.0) << i;
    // once the first gradient is set up the error stream writes numbers with 16 digits
    n->getStressSensitivity(0, true);
    {
        ErrorStreamCapture digits;
        errorStream << 1.0 / 3.0;
        EXPECT_EQ(digits.text(), "0.3333333333333333");
    }
    errorStream.setPrecision(6);
}

// A cohesion update on one copy: the row's cohesion changes for every copy; that copy's surfaces
// are rebuilt and "init_surface.out" is written again.
TEST(MultiYieldSurfaceClayTest, CohesionUpdateOnOneCopy) {
    auto m = clay();
    std::unique_ptr<MultiYieldSurfaceClay> other(static_cast<MultiYieldSurfaceClay *>(m->getCopy()));
    std::remove("init_surface.out");
    Information info;
    info.theDouble = 20.0;
    ASSERT_EQ(m->updateParameter(2, info), 0);
    EXPECT_EQ(m->getCohesion(), 20.0);
    EXPECT_EQ(other->getCohesion(), 20.0);
    EXPECT_NEAR(m->getCommittedSurface(N).getSize(), 3.0 * 20.0 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(other->getCommittedSurface(N).getSize(), 3.0 * c / std::sqrt(2.0), 1e-12);
    std::ifstream in("init_surface.out");
    EXPECT_TRUE(in.good());
}

/*
 * Checks uniaxial backbone curves: stress, tangent, energy, copying, parameter lookup and input
 * checks. One table of named factories feeds the generic tests, so a curve added there is put
 * through the derivative, symmetry, copy and allocation checks without new code. Tests with
 * closed-form answers pick table entries by position or build a curve with literal parameters. The
 * bad-input tests call the static validators without building a curve, and compare the error
 * stream text when a tag lookup finds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "core/StandardStream.h"
#include "material/backbone/ArctangentBackbone.h"
#include "material/backbone/ManderBackbone.h"
#include "material/backbone/RaynorBackbone.h"
#include "material/backbone/ReeseSandBackbone.h"
#include "material/backbone/ReeseSoftClayBackbone.h"
#include "material/backbone/ReeseStiffClayBelowWS.h"
#include "material/backbone/TrilinearBackbone.h"

using Curve = std::unique_ptr<HystereticBackbone>;

namespace {

struct CurveCase {
    std::string name;
    // Each call returns a new heap object that the caller must own; the tests wrap it in a Curve
    // at once.
    std::function<HystereticBackbone *()> make;
    std::vector<double> smooth;  // strains away from every break point
    bool odd;                    // stress(-e) = -stress(e)
    bool areaEnergy;             // energy is the area under the curve (else 0)
};

// Entry order matters: ClosedFormPoints refers to curves by index, 0 for Trilinear up to 8 for
// ReeseStiffClay. Append new curves at the end, or renumber its points.
const std::vector<CurveCase> &curves() {
    static const std::vector<CurveCase> cases = {
        {"Trilinear", [] { return new TrilinearBackbone(1, 0.001, 10, 0.01, 15, 0.05, 20); },
         {-0.002, 0.0005, 0.005, 0.03, 0.1}, false, true},
        {"Bilinear", [] { return new TrilinearBackbone(2, 1, 1, 3, 2); }, {0.5, 1.5, 2.5, 4.0}, false, true},
        {"Arctangent", [] { return new ArctangentBackbone(3, 10, 0.01, 0.5); }, {-0.03, 0.001, 0.01, 0.2}, true, true},
        {"Mander", [] { return new ManderBackbone(7, 30, 0.002, 25000); }, {-0.004, -0.002, -0.0005, 0.001}, false,
         false},
        {"Raynor", [] { return new RaynorBackbone(8, 29000, 60, 90, 0.01, 0.1, 3, 200); },
         {-0.05, 0.001, 0.005, 0.03, 0.08, 0.095}, true, true},
        {"RaynorFlat", [] { return new RaynorBackbone(9, 29000, 60, 90, 0.01, 0.1, 0, 200); },
         {-0.05, 0.005, 0.05, 0.09}, true, true},
        {"ReeseSoftClay", [] { return new ReeseSoftClayBackbone(4, 100, 0.01, 3); }, {5e-6, 0.001, 0.05, 0.2}, true,
         false},
        {"ReeseSand", [] { return new ReeseSandBackbone(5, 10000, 0.02, 50, 0.06, 70); },
         {1e-5, 0.01, 0.04, 0.1}, true, false},
        {"ReeseStiffClay", [] { return new ReeseStiffClayBelowWS(6, 1e5, 0.01, 0.6, 100); },
         {1e-5, 0.003, 0.02, 0.05, 0.2}, true, false},
    };
    return cases;
}

}  // namespace

// Stress and tangent at points with closed-form answers.
TEST(HystereticBackbone, ClosedFormPoints) {
    struct Point {
        // Position in curves(). For example {0, 0.03, 17.5, 125} is Trilinear between (0.01, 15)
        // and (0.05, 20): slope 5 / 0.04 = 125, stress 15 + 125 * 0.02 = 17.5.
        int curve;
        double strain, stress, tangent;
    };
    // Raynor's linear hardening runs from yield at 60 / 29000 = 0.00207 to strain 0.01 with slope
    // 200, so fsh is about 61.59. RaynorFlat still has that stress at 0.05.
    const double ey = 60.0 / 29000.0, fsh = 60 + 200 * (0.01 - ey);
    // Scales strain so that the arctangent's argument at 0.01 is tan(0.5); the stress there is 10
    // * 0.5 = 5.
    const double a = std::tan(0.5) / 0.01;
    const Point points[] = {
        {0, 0.0005, 5, 10000},          {0, 0.005, 10 + 5.0 / 0.009 * 0.004, 5.0 / 0.009},
        {0, 0.03, 17.5, 125},           {0, 0.1, 20, 10000 * 1e-9},
        {0, -0.002, -20, 10000},        {1, 2.0, 1.5, 0.5},
        {1, 0.5, 0.5, 1.0},             {1, 5.0, 2.0, 1e-9},
        {2, 0.01, 5, 10 * a / (1 + std::tan(0.5) * std::tan(0.5))},       {2, 0.0, 0, 10 * a},
        {3, -0.002, -30, 0},            {3, 0.0, 0, 25000},
        {3, 0.001, 0, 0},               {4, 0.001, 29.0, 29000},
        {4, 0.01, fsh, 200},            {4, 0.2, 90, 2.9},
        {4, -0.2, -90, 2.9},            {5, 0.05, fsh, 0},
        {6, 0.08, 100, 100 / (2 * 3 * 0.01) * std::pow(0.01 / 0.08, 2.0 / 3)},
        {6, 0.2, 100, 0.001 * 100 / 0.01},
        {7, 0.02, 50, 500},             {7, 0.04, 60, 500},
        {7, -0.1, -70, 10},             {8, 0.05, 0.5 * 100 * std::sqrt(3.6) - 41.1 - 6.25 * 1.4, -625},
        {8, 0.2, 100 * (1.225 * std::sqrt(0.6) - 0.45 - 0.411), 100},
    };
    for (const Point &p : points) {
        Curve c(curves()[p.curve].make());
        SCOPED_TRACE(curves()[p.curve].name + " at " + std::to_string(p.strain));
        // The tolerance is relative above 1 and absolute below, so points whose expected stress is
        // 0 can still pass.
        EXPECT_NEAR(c->getStress(p.strain), p.stress, 1e-9 * std::max(1.0, std::fabs(p.stress)));
        EXPECT_NEAR(c->getTangent(p.strain), p.tangent, 1e-7 * std::max(1.0, std::fabs(p.tangent)));
    }
}

// The tangent is the derivative of the stress, the energy's derivative is the stress, the p-y
// and steel curves are odd, and a copy answers as the original.
TEST(HystereticBackbone, TangentEnergySymmetryAndCopy) {
    for (const CurveCase &cc : curves()) {
        SCOPED_TRACE(cc.name);
        Curve c(cc.make());
        Curve copy(c->getCopy());
        EXPECT_EQ(copy->getTag(), c->getTag());
        EXPECT_EQ(copy->getClassTag(), c->getClassTag());
        EXPECT_EQ(copy->getYieldStrain(), c->getYieldStrain());
        for (double e : cc.smooth) {
            // The step scales with the strain so both samples stay on one branch: 3e-8 at 0.03,
            // 5e-12 at 5e-6. The inner floor keeps h nonzero for a strain of 0.
            const double h = 1e-6 * std::max(std::fabs(e), 1e-6);
            const double fd = (c->getStress(e + h) - c->getStress(e - h)) / (2 * h);
            // On the Trilinear plateau at 0.1 the difference quotient is 0 but the tangent is
            // 10000 * 1e-9 = 1e-5, so the comparison is skipped for quotients up to 1e-6.
            const double t = c->getTangent(e);
            // flat parts report a small positive stiffness in place of zero
            if (std::fabs(fd) > 1e-6) EXPECT_NEAR(t, fd, 1e-5 * std::fabs(fd));
            if (cc.areaEnergy) {
                const double de = (c->getEnergy(e + h) - c->getEnergy(e - h)) / (2 * h);
                EXPECT_NEAR(de, c->getStress(e), 1e-5 * std::max(1.0, std::fabs(c->getStress(e))));
            } else {
                EXPECT_EQ(c->getEnergy(e), 0.0);
            }
            // Equality is exact, so both signs must give the same magnitude to the last bit, not
            // merely within rounding.
            if (cc.odd) EXPECT_EQ(c->getStress(-e), -c->getStress(e));
            EXPECT_EQ(copy->getStress(e), c->getStress(e));
            EXPECT_EQ(copy->getTangent(e), c->getTangent(e));
        }
    }
}

TEST(HystereticBackbone, EnergyClosedForms) {
    // Areas by hand: 0.5 * 10 * 0.001 = 0.005, 0.5 * 25 * 0.009 = 0.1125, 0.5 * 35 * 0.04 = 0.7,
    // then stress 20 over the remaining 0.05; 1.8175 in total.
    TrilinearBackbone t(1, 0.001, 10, 0.01, 15, 0.05, 20);
    // the three trapezoids and the plateau
    EXPECT_NEAR(t.getEnergy(0.1), 0.005 + 0.1125 + 0.7 + 20 * 0.05, 1e-12);
    ArctangentBackbone a(3, 10, 0.01, 0.5);
    // Integrating 10 * atan(s * x) up to 0.01 gives the expression below, with u = tan(0.5) and
    // atan(u) = 0.5.
    const double s = std::tan(0.5) / 0.01, u = s * 0.01;
    EXPECT_NEAR(a.getEnergy(0.01), 10 / s * (u * std::atan(u) - 0.5 * std::log(1 + u * u)), 1e-14);
    RaynorBackbone r(8, 29000, 60, 90, 0.01, 0.1, 3, 200);
    EXPECT_EQ(r.getEnergy(0.2), 0.0);  // beyond Epsilonsm, with its message
}

TEST(HystereticBackbone, TrilinearAloneHasTheYieldStrainParameter) {
    TrilinearBackbone t(1, 0.001, 10, 0.01, 15, 0.05, 20);
    EXPECT_EQ(t.getParameterID("yieldStrain"), 1);
    EXPECT_EQ(t.getParameterID("YieldStrain"), -1);
    double v = 0;
    // The return value is the status and v receives the result, here the first strain 0.001.
    EXPECT_EQ(t.getParameterValue(1, v), 1);
    EXPECT_EQ(v, 0.001);
    EXPECT_EQ(t.getParameterValue(2, v), -1);
    // The name must match exactly: neither other capitals nor a trailing space is accepted.
    for (const char *other : {"yieldstrain", "YIELDSTRAIN", "yieldStrain "})
        EXPECT_EQ(t.getParameterID(other), -1) << other;
    // every other curve answers -1, to the name too
    for (const CurveCase &cc : curves()) {
        // Bilinear is also a TrilinearBackbone, built with the shorter constructor, so both names
        // are left out.
        if (cc.name == "Trilinear" || cc.name == "Bilinear")
            continue;
        Curve c(cc.make());
        EXPECT_EQ(c->getParameterID("yieldStrain"), -1) << cc.name;
        EXPECT_EQ(c->getParameterValue(1, v), -1) << cc.name;
    }
}

// An out-of-order Trilinear input only warns; the curve is still built and evaluates.
TEST(HystereticBackbone, OutOfOrderTrilinearIsBuilt) {
    // The second strain, 0.005, lies below the first, 0.01. Only finiteness is required at 0.02,
    // not a particular stress.
    TrilinearBackbone t(1, 0.01, 10, 0.005, 15, 0.05, 20);
    EXPECT_TRUE(std::isfinite(t.getStress(0.02)));
}

TEST(HystereticBackbone, EvaluationAllocatesNothing) {
    std::vector<Curve> all;
    for (const CurveCase &cc : curves()) all.emplace_back(cc.make());
    double sum = 0;
    // Read after the curves and the vector exist, since building them allocates; only evaluation
    // falls between the two readings.
    const long before = allocationCount();
    for (auto &c : all)
        for (double e = -0.3; e < 0.3; e += 0.001) sum += c->getStress(e) + c->getTangent(e);
    EXPECT_EQ(allocationCount(), before);
    // Using the sum keeps the calls from being optimised away, and one NaN or infinity in the
    // sweep would make it non-finite.
    EXPECT_TRUE(std::isfinite(sum));
}

TEST(HystereticBackboneBadInput, RefusedValues) {
    struct Case {
        const char *what;
        const char *reason;
    };
    // Two boundary cases by number: Mander's secant 30 / 0.002 equals Ec = 15000, and the sand
    // line has m = (60 - 20) / (0.06 - 0.02) = 1000, so m * ym = 20 = pm.
    const Case refused[] = {
        {"Trilinear e1 0", TrilinearBackbone::invalidInput(0, 10, 0.01, 15, 0.05, 20)},
        {"Trilinear e1 negative", TrilinearBackbone::invalidInput(-0.001, 10, 0.01, 15, 0.05, 20)},
        {"Trilinear e2 = e1", TrilinearBackbone::invalidInput(0.01, 10, 0.01, 15, 0.05, 20)},
        {"Bilinear e2 = e1", TrilinearBackbone::invalidInput(1, 1, 1, 2)},
        {"Arctangent gammaY 0", ArctangentBackbone::invalidInput(10, 0, 0.5)},
        {"Mander epsc 0", ManderBackbone::invalidInput(30, 0, 25000)},
        {"Mander Ec = fpc/epsc", ManderBackbone::invalidInput(30, 0.002, 15000)},
        {"Raynor Es 0", RaynorBackbone::invalidInput(0, 60, 90, 0.01, 0.1, 3, 200)},
        {"SoftClay y50 0", ReeseSoftClayBackbone::invalidInput(100, 0, 3)},
        {"SoftClay n 0", ReeseSoftClayBackbone::invalidInput(100, 0.01, 0)},
        {"Sand ym 0", ReeseSandBackbone::invalidInput(10000, 0, 50, 0.06, 70)},
        {"Sand yu = ym", ReeseSandBackbone::invalidInput(10000, 0.02, 50, 0.02, 70)},
        {"Sand pm = m ym", ReeseSandBackbone::invalidInput(10000, 0.02, 20, 0.06, 60)},
        {"StiffClay Esi 0", ReeseStiffClayBelowWS::invalidInput(0, 0.01, 0.6, 100)},
        {"StiffClay y50 0", ReeseStiffClayBelowWS::invalidInput(1e5, 0, 0.6, 100)},
        {"StiffClay As 0", ReeseStiffClayBelowWS::invalidInput(1e5, 0.01, 0, 100)},
    };
    // A non-null pointer is the refusal and nullptr means accepted; the wording of the reason is
    // not compared.
    for (const Case &c : refused) EXPECT_NE(c.reason, nullptr) << c.what;
    EXPECT_EQ(TrilinearBackbone::invalidInput(0.01, 10, 0.005, 15, 0.05, 20), nullptr);  // out of order: warns only
    EXPECT_EQ(ManderBackbone::invalidInput(30, 0.002, 25000), nullptr);
    EXPECT_EQ(ReeseSandBackbone::invalidInput(10000, 0.02, 50, 0.06, 70), nullptr);
    EXPECT_EQ(ReeseStiffClayBelowWS::invalidInput(-1e5, 0.01, 0.6, 100), nullptr);  // negatives warn only
    // The strains 0.1 and 0.01 are in the reverse order of the table's Raynor curve, and that
    // alone is no refusal.
    EXPECT_EQ(RaynorBackbone::invalidInput(29000, 60, 90, 0.1, 0.01, 3, 200), nullptr);
}

TEST(HystereticBackboneBadInput, MissingTagIsNull) {
    // Must exist before the lookup so that it catches the message, which is compared whole,
    // newline included.
    ErrorStreamCapture said;
    EXPECT_EQ(getHystereticBackbone(987654), nullptr);
    EXPECT_EQ(said.text(), "HystereticBackbone *getHystereticBackbone(int tag) - none found with tag: 987654\n");
}

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/damage/HystereticEnergy.h"
#include "material/damage/Kratzig.h"
#include "material/damage/Mehanny.h"
#include "material/damage/NormalizedPeak.h"
#include "material/damage/ParkAng.h"
#include "recorder/Response.h"

namespace {

struct Point {
    double d, F, K;
};

Vector trialVector(const Point &p) {
    Vector v(3);
    v(0) = p.d;
    v(1) = p.F;
    v(2) = p.K;
    return v;
}

// One committed step: setTrial, read the index (the models that record it in getDamage need the
// call before commit), commit.
double step(DamageModel &m, const Point &p) {
    EXPECT_EQ(m.setTrial(trialVector(p)), 0);
    const double D = m.getDamage();
    m.commitState();
    return D;
}

// Elastic-perfectly-plastic spring k = 100, Fy = 1, driven 0 -> 0.06 -> -0.06 -> -0.05 in steps
// of 0.01 that end on yield points, so the trapezoidal work of each step is exact.
std::vector<Point> eppLoop(double K) {
    std::vector<Point> h;
    for (int i = 1; i <= 6; i++)
        h.push_back({0.01 * i, 1.0, K});
    h.push_back({0.05, 0.0, K});
    for (int i = 4; i >= -6; i--)
        h.push_back({0.01 * i, -1.0, K});
    h.push_back({-0.05, 0.0, K});
    return h;
}

}  // namespace

// Park-Ang (deltaU 0.1, beta 0.1, Fy 1) on the loop: I = max|d|/0.1 + 0.1 E_h/(1 x 0.1), E_h the
// plastic work (0.01 per yielding step), ratcheted; with K = 0 the recoverable F^2/2k = 0.005
// stays in the energy term (+0.005 wherever |F| = 1 sets the index).
TEST(ParkAngModel, ElasticPerfectlyPlasticLoopGivesTheTextbookIndex) {
    const double withK[] = {0.10, 0.21, 0.32, 0.43, 0.54, 0.65, 0.65, 0.65, 0.66, 0.67,
                            0.68, 0.69, 0.70, 0.71, 0.72, 0.73, 0.74, 0.75, 0.75};
    const double withoutK[] = {0.105, 0.215, 0.325, 0.435, 0.545, 0.655, 0.655, 0.655, 0.665, 0.675,
                               0.685, 0.695, 0.705, 0.715, 0.725, 0.735, 0.745, 0.755, 0.755};
    for (int pass = 0; pass < 2; pass++) {
        ParkAng m(1, 0.1, 0.1, 1.0);
        const std::vector<Point> h = eppLoop(pass == 0 ? 100.0 : 0.0);
        ASSERT_EQ(h.size(), 19u);
        for (size_t i = 0; i < h.size(); i++)
            EXPECT_NEAR(step(m, h[i]), pass == 0 ? withK[i] : withoutK[i], 1e-12) << "pass " << pass << " step " << i;
    }
}

TEST(ParkAngModel, SingleStepAndResponses) {
    ParkAng m(1, 0.1, 0.1, 200.0);
    ASSERT_EQ(m.setTrial(trialVector({0.02, 100.0, 1.0e4})), 0);
    EXPECT_NEAR(m.getDamage(), 0.2025, 1e-12);  // E 1.0, Ep 0.5
    ASSERT_EQ(m.setTrial(trialVector({0.02, 100.0, 0.0})), 0);
    EXPECT_NEAR(m.getDamage(), 0.205, 1e-12);

    const char *trialWord[] = {"trial"};
    std::unique_ptr<Response> r(m.setResponse(trialWord, 1));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    const Vector &t = *r->getInformation().theVector;
    ASSERT_EQ(t.Size(), 6);
    EXPECT_DOUBLE_EQ(t(0), 100.0);  // force first
    EXPECT_DOUBLE_EQ(t(1), 0.02);
    EXPECT_DOUBLE_EQ(t(3), 1.0);
    EXPECT_NEAR(t(5), 0.205, 1e-12);
    const char *valueWord[] = {"Value"};
    std::unique_ptr<Response> v(m.setResponse(valueWord, 1));
    v->getResponse();
    EXPECT_DOUBLE_EQ((*v->getInformation().theVector)(0), 0.02);  // deformation first
    const char *capital[] = {"Damage"};
    EXPECT_EQ(m.setResponse(capital, 1), nullptr);
    Information info(0.0);
    EXPECT_EQ(m.getResponse(7, info), -1);
}

// Etotal 100, Cpower 1: the half cycle closes at the zero-force point u0 = 0.0075; the closing
// share 1.3125/98.6875 enters the index only once committed.
TEST(HystereticEnergyModel, HalfCyclesCombineAsIndependentShares) {
    HystereticEnergy m(2, 100.0, 1.0);
    EXPECT_NEAR(step(m, {0.01, 100.0, 1.0e4}), 0.0, 1e-15);
    EXPECT_NEAR(step(m, {0.03, 150.0, 1.0e4}), 1.875 / 97.0, 1e-12);
    EXPECT_NEAR(step(m, {0.0, -50.0, 1.0e4}), 1.875 / 97.0, 1e-12);
    const char *trialWord[] = {"trial"};
    std::unique_ptr<Response> r(m.setResponse(trialWord, 1));
    r->getResponse();
    const Vector &t = *r->getInformation().theVector;
    EXPECT_NEAR(t(3), 3.1875, 1e-12);             // E
    EXPECT_NEAR(t(4), 0.1875, 1e-12);             // H of the new half cycle
    EXPECT_NEAR(t(5), 0.0625 / 96.8125, 1e-12);   // its share
    EXPECT_NEAR(t(6), 1.3125 / 98.6875, 1e-12);   // closed half cycles
    // the next step: D = d + Dc - d Dc with the committed closed share
    ASSERT_EQ(m.setTrial(trialVector({-0.001, -60.0, 1.0e4})), 0);
    const double H = 0.1875 + 0.5 * (-60.0 - 50.0) * (-0.001);
    const double E = 3.1875 + 0.5 * (-60.0 - 50.0) * (-0.001);
    const double Ee = 0.5 * 3600.0 / 1.0e4;
    const double d = (H - Ee) / ((100.0 - Ee) - (E - Ee));
    const double Dc = 1.3125 / 98.6875;
    EXPECT_NEAR(m.getDamage(), std::fmax(d + Dc - d * Dc, 1.875 / 97.0), 1e-12);
}

// The index carried by a commit is the one the last getDamage recorded, so it never falls below
// an index read, but a larger share of an unread step is not kept: (0.03, 150) has the share
// 1.875/97, the unloading (0.02, 50) brings H back to 2.0 and the share to 1.875/98.
TEST(HystereticEnergyModel, CommitsCarryTheIndexLastRead) {
    for (bool fused : {false, true}) {
        SCOPED_TRACE(fused);
        HystereticEnergy m(2, 100.0, 1.0);
        auto commit = [&](const Point &p) {
            if (fused)
                return m.commitTrial(trialVector(p));
            const int r = m.setTrial(trialVector(p));
            m.commitState();
            return r;
        };
        ASSERT_EQ(commit({0.01, 100.0, 1.0e4}), 0);
        ASSERT_EQ(commit({0.03, 150.0, 1.0e4}), 0);
        ASSERT_EQ(commit({0.02, 50.0, 1.0e4}), 0);
        EXPECT_NEAR(m.getDamage(), 1.875 / 98.0, 1e-12);
        // read: from now on the index does not fall below it
        ASSERT_EQ(commit({0.021, 60.0, 1.0e4}), 0);
        ASSERT_EQ(commit({0.01, 10.0, 1.0e4}), 0);
        const double H = 2.0 + 0.5 * 110.0 * 0.001 - 0.5 * 70.0 * 0.011, Ee = 0.5 * 100.0 / 1.0e4;
        ASSERT_LT((H - Ee) / (100.0 - H), 1.875 / 98.0);
        EXPECT_NEAR(m.getDamage(), 1.875 / 98.0, 1e-12);
    }
}

TEST(HystereticEnergyModel, ZeroForceClosesAndSpentCapacityIsFull) {
    HystereticEnergy m(2, 1.0, 1.0);
    step(m, {0.01, 100.0, 0.0});    // H = E = 0.5
    step(m, {0.02, 100.0, 0.0});    // H = E = 1.5 > Etotal: the share is full, not NaN or above 1
    EXPECT_DOUBLE_EQ(m.getDamage(), 1.0);
    HystereticEnergy z(3, 100.0, 1.0);
    step(z, {0.01, 100.0, 0.0});
    ASSERT_EQ(z.setTrial(trialVector({0.02, 0.0, 0.0})), 0);  // exactly zero force
    const char *trialWord[] = {"trial"};
    std::unique_ptr<Response> r(z.setResponse(trialWord, 1));
    r->getResponse();
    const Vector &t = *r->getInformation().theVector;
    EXPECT_DOUBLE_EQ(t(3), 0.5);                 // energy kept at its committed value
    EXPECT_DOUBLE_EQ(t(4), 0.0);                 // the half cycle closed
    EXPECT_EQ(t(5), 0.0);                        // nothing open
    EXPECT_NEAR(t(6), 0.5 / 99.5, 1e-15);        // its committed share
    // closing at zero force with the capacity spent: the closed share is full, and so is the
    // empty half cycle that follows
    step(m, {0.03, 0.0, 0.0});
    ASSERT_EQ(m.setTrial(trialVector({0.04, 0.0, 0.0})), 0);
    std::unique_ptr<Response> rm(m.setResponse(trialWord, 1));
    rm->getResponse();
    const Vector &tm = *rm->getInformation().theVector;
    EXPECT_EQ(tm(5), 1.0);
    EXPECT_EQ(tm(6), 1.0);
}

// Elastic springs (F = K u) on sine cycles: every half cycle gives back what it took, so H and E
// equal F^2/2K up to the rounding of their trapezoid sums (some ulps of the half cycle's largest
// H, and of the largest E the history went through). Both histories have steps where that
// rounding leaves H or E below F^2/2K; the index stays at rounding level there too, instead of
// charging the whole recoverable energy. The second history, with long half cycles whose
// amplitude rises and falls, starts half cycles with E still carrying the rounding of larger
// ones before.
TEST(HystereticEnergyModel, ElasticHalfCyclesAtRoundingLevelDoNotDamage) {
    const struct { double K; int stepsPerHalfCycle, halfCycles; double swell; } cases[] = {
        {100.0, 100, 4, 0.0},    // amplitude 0.001
        {123.4, 1000, 8, 0.5},   // amplitude 0.001 (1 + 0.5 sin): up to 0.0015 and back
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stepsPerHalfCycle);
        HystereticEnergy m(2, 100.0, 1.0);
        const char *trialWord[] = {"trial"};
        std::unique_ptr<Response> r(m.setResponse(trialWord, 1));
        const Vector &t = *r->getInformation().theVector;
        const int n = c.stepsPerHalfCycle, total = n * c.halfCycles;
        int halfCycleShort = 0, totalShort = 0;
        double peak = 0.0, largest = 0.0, Fc = 0.0, maxIndex = 0.0;
        for (int i = 1; i <= total; i++) {
            const double a = 0.001 * (1.0 + c.swell * std::sin(M_PI * i / total));
            const double u = a * std::sin(M_PI * i / n), F = c.K * u;
            ASSERT_EQ(m.setTrial(trialVector({u, F, c.K})), 0);
            r->getResponse();
            const double Ee = 0.5 * F * F / c.K, H = t(4), E = t(3);
            peak = F * Fc < 0.0 ? Ee : std::fmax(peak, Ee);
            largest = std::fmax(largest, Ee);
            Fc = F;
            ASSERT_LT(std::fabs(H - Ee), 1.0e-13 * peak) << "step " << i;  // elastic: rounding only
            ASSERT_LT(std::fabs(E - Ee), 1.0e-13 * largest) << "step " << i;
            halfCycleShort += H - Ee < 0.0;
            totalShort += E - Ee < 0.0 && H - Ee >= 0.0;
            maxIndex = std::fmax(maxIndex, m.getDamage());
            m.commitState();
        }
        EXPECT_LT(maxIndex, 1.0e-15);
        EXPECT_GT(halfCycleShort, 0);  // the fixture does reach the rounding-level shortfalls
        EXPECT_GT(totalShort, 0);
    }
}

// A real loss of unloading stiffness keeps the rule: Ee = F^2/2K above H is dropped and the whole
// H counts, d = H / (Etotal - E), however small the loss as long as it is no rounding (1e-9 here).
// Loading from zero to (0.01, 1): H = E = 0.005 against Ee = 0.5 / K.
TEST(HystereticEnergyModel, DegradedUnloadingStiffnessDropsTheElasticEnergy) {
    const struct { double K, damage; } cases[] = {
        {100.0, 0.0},                              // Ee = H: nothing dissipated
        {99.0, 0.005 / 99.995},                    // 1 % softer
        {100.0 * (1.0 - 1.0e-9), 0.005 / 99.995},  // 1e-9 softer
        {101.0, (0.005 - 0.5 / 101.0) / (100.0 - 0.005)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.K);
        HystereticEnergy m(2, 100.0, 1.0);
        EXPECT_NEAR(step(m, {0.01, 1.0, c.K}), c.damage, 1e-18);
    }
}

TEST(NormalizedPeakModel, MeasuresAndPeaks) {
    NormalizedPeak defo(3, 0.05, -0.04, "deformation");
    EXPECT_NEAR(step(defo, {0.02, 0.0, 0.0}), 0.4, 1e-12);
    EXPECT_NEAR(step(defo, {-0.03, 0.0, 0.0}), 0.75, 1e-12);
    EXPECT_NEAR(step(defo, {0.01, 0.0, 0.0}), 0.75, 1e-12);

    NormalizedPeak plastic(4, 0.05, -0.04, "plasticDefo");
    ASSERT_EQ(plastic.setTrial(trialVector({0.03, 100.0, 1.0e4})), 0);
    EXPECT_NEAR(plastic.getDamage(), 0.4, 1e-12);
    ASSERT_EQ(plastic.setTrial(trialVector({0.03, 100.0, 0.0})), 0);
    EXPECT_NEAR(plastic.getDamage(), 0.6, 1e-12);
    // a fourth entry is accepted and plays no part in the index
    Vector four(4);
    four(0) = 0.03;
    four(1) = 100.0;
    four(2) = 1.0e4;
    four(3) = -7.0e5;
    ASSERT_EQ(plastic.setTrial(four), 0);
    EXPECT_NEAR(plastic.getDamage(), 0.4, 1e-12);

    NormalizedPeak energy(5, 1.0, -1.0, "Energy");
    EXPECT_NEAR(step(energy, {0.01, 100.0, 0.0}), 0.5, 1e-12);
    EXPECT_NEAR(step(energy, {0.03, 150.0, 0.0}), 3.0, 1e-12);

    NormalizedPeak force(6, 200.0, -100.0, "Force");
    EXPECT_NEAR(step(force, {0.0, -50.0, 0.0}), 0.5, 1e-12);

    EXPECT_FALSE(NormalizedPeak::checkArguments(-1.0, -0.04, "force"));
    EXPECT_FALSE(NormalizedPeak::checkArguments(0.05, 0.01, "force"));
    EXPECT_FALSE(NormalizedPeak::checkArguments(0.05, -0.04, "FORCE"));
    EXPECT_FALSE(NormalizedPeak::checkArguments(0.05, -0.04, nullptr));
    EXPECT_TRUE(NormalizedPeak::checkArguments(0.05, -0.04, "PlasticDeformation"));
    const char *trialWord[] = {"trial"};
    EXPECT_EQ(force.setResponse(trialWord, 1), nullptr);
}

// Ultimate values 10 on both sides, unloading stiffness 0.
TEST(KratzigModel, PrimaryAndFollowerEnergies) {
    Kratzig m(4, 10.0, 10.0);
    EXPECT_NEAR(step(m, {0.01, 100.0, 0.0}), 0.05, 1e-12);
    EXPECT_NEAR(step(m, {0.005, 40.0, 0.0}), 0.05, 1e-12);
    EXPECT_NEAR(m.getPosDamage(), 0.15 / 9.65, 1e-12);
    EXPECT_NEAR(step(m, {0.02, 150.0, 0.0}), 1.575 / 9.941666666666666, 1e-9);
    const char *trialWord[] = {"trial"};
    std::unique_ptr<Response> r(m.setResponse(trialWord, 1));
    r->getResponse();
    const Vector &t = *r->getInformation().theVector;
    EXPECT_NEAR(t(0), 1.633333333333333, 1e-12);   // PP
    EXPECT_NEAR(t(1), -0.058333333333333, 1e-12);  // PF
}

// A step that crosses zero and passes the old peak is split there: 0 to the peak is follower
// work, beyond it primary work.
TEST(KratzigModel, CrossingStepSplitsAtTheOldPeak) {
    Kratzig m(4, 10.0, 10.0);
    EXPECT_NEAR(step(m, {-0.01, -100.0, 0.0}), 0.05, 1e-12);   // NP 0.5
    EXPECT_NEAR(step(m, {0.01, 100.0, 0.0}), 0.05, 1e-12);
    EXPECT_NEAR(m.getPosDamage(), 0.05, 1e-12);                 // PP 0.5
    EXPECT_NEAR(m.getNegDamage(), 1.0 / 10.5, 1e-12);           // |NP| + |NF| over 10 + |NF|
    const char *trialWord[] = {"trial"};
    std::unique_ptr<Response> r(m.setResponse(trialWord, 1));
    r->getResponse();
    const Vector &t = *r->getInformation().theVector;
    EXPECT_NEAR(t(0), 0.5, 1e-12);
    EXPECT_NEAR(t(1), 0.0, 1e-12);
    EXPECT_NEAR(t(3), -0.5, 1e-12);  // NF: the unloading from -0.01 to 0
    // a second excursion beyond 0.01: 0 .. 0.01 follower, 0.01 .. 0.02 primary
    step(m, {-0.01, -100.0, 0.0});
    step(m, {0.02, 200.0, 0.0});
    r->getResponse();
    const double Fz = -100.0 + 300.0 * 0.01 / 0.03, Fpk = -100.0 + 300.0 * 0.02 / 0.03;
    EXPECT_NEAR(t(1), -0.5 + 0.5 * (Fz + Fpk) * 0.01, 1e-12);
    EXPECT_NEAR(t(0), 0.5 + 0.5 * (Fpk + 200.0) * 0.01, 1e-12);

    Kratzig neg(5, 10.0, -4.0);
    step(neg, {-0.04, -100.0, 0.0});  // NP = 2, D- = 2 / 4
    EXPECT_NEAR(neg.getDamage(), 0.5, 1e-12);
}

TEST(MehannyModel, HalfCyclesPrimaryAndFollowers) {
    Mehanny m(5, 1.0, 1.0, 1.0, 0.05, 0.05, 0.0, 0.0, 1.0, 1.0);
    const double x[] = {0.01, 0.02, 0.015, 0.005, 0.01};
    const double expected[] = {0.2, 0.4, 0.5, 0.7, 0.3 + 0.025 / 0.055};
    for (int i = 0; i < 5; i++)
        EXPECT_NEAR(step(m, {x[i], 0.0, 0.0}), expected[i], 1e-12) << i;

    Mehanny tol(6, 1.0, 1.0, 1.0, 0.05, 0.05, 0.002, 0.0, 1.0, 1.0);
    EXPECT_NEAR(step(tol, {0.001, 0.0, 0.0}), 0.0, 1e-15);     // collected
    EXPECT_NEAR(step(tol, {0.0025, 0.0, 0.0}), 0.03, 1e-12);   // P = 0.0015, the 0.001 dropped

    // plastic deformation d - F/K
    Mehanny p(7, 1.0, 1.0, 1.0, 0.05, 0.05, 0.0, 0.0, 1.0, 1.0);
    EXPECT_NEAR(step(p, {0.03, 100.0, 1.0e4}), 0.4, 1e-12);
    EXPECT_FALSE(Mehanny::checkArguments(1, 1, 0.0, 0.05, 0.05, 0, 0, 1, 1));
    EXPECT_FALSE(Mehanny::checkArguments(1, 1, 1, 0.0, 0.05, 0, 0, 1, 1));
    EXPECT_FALSE(Mehanny::checkArguments(-1, 1, 1, 0.05, 0.05, 0, 0, 1, 1));
}

// A trial starts from the committed record, the index included: the index read in a trial that
// a second trial of the same step replaces is not carried by the commit.
TEST(MehannyModel, ReadOfAReplacedTrialIsNotCommitted) {
    Mehanny m(8, 1.0, 1.0, 1.0, 0.05, 0.05, 0.0, 0.0, 1.0, 1.0);
    EXPECT_NEAR(step(m, {0.01, 0.0, 0.0}), 0.2, 1e-12);
    ASSERT_EQ(m.setTrial(trialVector({0.03, 0.0, 0.0})), 0);
    EXPECT_NEAR(m.getDamage(), 0.6, 1e-12);                  // read in a trial given up
    ASSERT_EQ(m.setTrial(trialVector({0.01, 0.0, 0.0})), 0);  // the step's final trial: no change
    m.commitState();
    EXPECT_NEAR(m.getDamage(), 0.2, 1e-12);
}

// Common behaviour of all five models on a cyclic history.
namespace {
struct ModelCase {
    const char *name;
    std::function<DamageModel *()> make;
    int exactSize;  // 3 when only 3 entries are accepted, 0 when more are
    bool checksStiffness;
};

std::vector<ModelCase> modelCases() {
    return {
        {"ParkAng", [] { return new ParkAng(1, 0.05, 0.2, 50.0); }, 3, true},
        {"HystereticEnergy", [] { return new HystereticEnergy(2, 20.0, 1.5); }, 0, true},
        {"NormalizedPeak", [] { return new NormalizedPeak(3, 0.05, -0.04, "plasticDefo"); }, 0, false},
        {"Kratzig", [] { return new Kratzig(4, 2.0, 3.0); }, 0, false},
        {"Mehanny", [] { return new Mehanny(5, 1.2, 0.8, 1.1, 0.05, 0.04, 0.0005, 0.01, 1.0, 1.0); }, 3, false},
    };
}

std::vector<Point> cyclicHistory() {
    std::vector<Point> h;
    for (int i = 1; i <= 40; i++) {
        const double d = 0.0015 * i * std::sin(0.4 * i);
        h.push_back({d, 100.0 * std::tanh(d / 0.01), 1.0e4});
    }
    return h;
}
}  // namespace

TEST(DamageModels, CopyRevertAndRefusedVectorsKeepTheHistory) {
    const std::vector<Point> h = cyclicHistory();
    for (const ModelCase &c : modelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DamageModel> m(c.make());
        for (int i = 0; i < 20; i++)
            step(*m, h[i]);
        std::unique_ptr<DamageModel> copy(m->getCopy());

        // a discarded trial, then refused vectors: none of them may leave a trace
        ASSERT_EQ(m->setTrial(trialVector({0.3, -500.0, 1.0e4})), 0);
        m->revertToLastCommit();
        EXPECT_EQ(m->setTrial(Vector(2)), -1);
        if (c.exactSize == 3)
            EXPECT_EQ(m->setTrial(Vector(4)), -1);
        else
            EXPECT_EQ(std::unique_ptr<DamageModel>(copy->getCopy())->setTrial(Vector(5)), 0);  // extra entries ignored
        if (c.checksStiffness)
            EXPECT_EQ(m->setTrial(trialVector({0.3, 1.0, -1.0})), -1);

        double last = 0.0;
        for (size_t i = 20; i < h.size(); i++) {
            const double a = step(*m, h[i]), b = step(*copy, h[i]);
            EXPECT_DOUBLE_EQ(a, b) << "step " << i;
            EXPECT_GE(a, last - 1e-15);  // the index never falls
            last = a;
        }
        EXPECT_GT(last, 0.0);
        m->revertToStart();
        EXPECT_EQ(m->getDamage(), 0.0);
        std::unique_ptr<DamageModel> fresh(c.make());
        for (size_t i = 0; i < 10; i++)
            EXPECT_DOUBLE_EQ(step(*m, h[i]), step(*fresh, h[i]));
    }
}

// A material commits its models with commitTrial; it must leave every model exactly where
// setTrial and commitState leave it, reading no index (the models that record the index in
// getDamage carry the one their last reader saw), also after a refused vector (the committed
// record then takes the unchanged trial) and for the pos/neg indices and the copies made later.
TEST(DamageModels, CommitTrialIsTheTwoCallStep) {
    const std::vector<Point> h = cyclicHistory();
    for (const ModelCase &c : modelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DamageModel> fused(c.make()), plain(c.make());
        for (size_t i = 0; i < h.size(); i++) {
            const Vector v = i == 25 ? Vector(2) : trialVector(h[i]);
            const int rf = fused->commitTrial(v);
            const int rp = plain->setTrial(v);
            plain->commitState();
            EXPECT_EQ(rf, rp) << "step " << i;
            if (i % 5 == 2) {  // a reader now and then, as a material reads at reversals
                EXPECT_EQ(fused->getDamage(), plain->getDamage()) << "step " << i;
                EXPECT_EQ(fused->getPosDamage(), plain->getPosDamage()) << "step " << i;
                EXPECT_EQ(fused->getNegDamage(), plain->getNegDamage()) << "step " << i;
            }
        }
        EXPECT_GT(plain->getDamage(), 0.0);
        std::unique_ptr<DamageModel> a(fused->getCopy()), b(plain->getCopy());
        for (int i = 0; i < 10; i++)
            EXPECT_EQ(step(*a, h[i]), step(*b, h[i])) << "copy step " << i;
    }
}

// The responses each Part names, the default ones where a model keeps them, and the size warning.
TEST(DamageModels, ResponsesAndTrialVectorWarnings) {
    const char *trial[] = {"trial"}, *value[] = {"Value"}, *defo[] = {"deformation"}, *index[] = {"damageindex"},
               *capital[] = {"Damage"};
    // Hysteretic energy: eight trial values, the last the index the last getDamage recorded
    HystereticEnergy he(2, 100.0, 1.0);
    step(he, {0.01, 100.0, 1.0e4});
    ASSERT_EQ(he.setTrial(trialVector({0.03, 150.0, 1.0e4})), 0);
    const double read = he.getDamage();
    std::unique_ptr<Response> rt(he.setResponse(trial, 1));
    rt->getResponse();
    ASSERT_EQ(rt->getInformation().theVector->Size(), 8);
    EXPECT_EQ((*rt->getInformation().theVector)(7), read);
    EXPECT_NEAR(read, 1.875 / 97.0, 1e-12);
    // equal and opposite forces: the zero-force point is the mid-point of the two deformations
    HystereticEnergy mid(3, 100.0, 1.0);
    step(mid, {0.01, -100.0, 0.0});
    ASSERT_EQ(mid.setTrial(trialVector({0.03, 100.0, 0.0})), 0);
    std::unique_ptr<Response> rm(mid.setResponse(trial, 1));
    rm->getResponse();
    EXPECT_NEAR((*rm->getInformation().theVector)(4), 0.5 * 100.0 * (0.03 - 0.02), 1e-15);  // H from u0 0.02
    EXPECT_NEAR((*rm->getInformation().theVector)(3), -0.5 + 0.5, 1e-15);

    // Kratzig's deformation response, Mehanny's trial and plastic-deformation responses
    Kratzig kr(4, 10.0, 10.0);
    step(kr, {0.01, 100.0, 0.0});
    ASSERT_EQ(kr.setTrial(trialVector({0.015, 120.0, 0.0})), 0);
    std::unique_ptr<Response> rd(kr.setResponse(defo, 1));
    ASSERT_NE(rd, nullptr);
    rd->getResponse();
    EXPECT_EQ(rd->getInformation().theDouble, 0.015);
    Kratzig zeroNeg(8, 10.0, 0.0);  // an ultimateNegDisp of 0 is ultimatePosDisp: NP 2 over 10
    EXPECT_NEAR(step(zeroNeg, {-0.04, -100.0, 0.0}), 0.2, 1e-12);
    Mehanny me(5, 1.0, 1.0, 1.0, 0.05, 0.05, 0.0, 0.0, 1.0, 1.0);
    for (double x : {0.01, 0.02, 0.015})
        step(me, {x, 0.0, 0.0});
    ASSERT_EQ(me.setTrial(trialVector({0.03, 100.0, 1.0e4})), 0);  // plastic 0.03 - 0.01
    std::unique_ptr<Response> mt(me.setResponse(trial, 1)), mv(me.setResponse(value, 1));
    ASSERT_NE(mt, nullptr);
    ASSERT_NE(mv, nullptr);
    mt->getResponse();
    mv->getResponse();
    const Vector &t = *mt->getInformation().theVector;
    ASSERT_EQ(t.Size(), 4);
    // the step back up from 0.015 to 0.02 opens a positive half cycle of 0.005 below PP: a follower
    EXPECT_NEAR(t(0), 0.02, 1e-15);   // PP
    EXPECT_NEAR(t(1), 0.005, 1e-15);  // PF
    EXPECT_NEAR(t(2), -0.005, 1e-15); // NP
    EXPECT_EQ(t(3), 0.0);             // NF
    EXPECT_NEAR(mv->getInformation().theDouble, 0.02, 1e-15);

    // NormalizedPeak keeps the defaults: "damageindex" gives id 1, "Damage" nothing, ids 0 and 2 -1
    NormalizedPeak np(6, 0.05, -0.04, "deformation");
    step(np, {0.02, 0.0, 0.0});
    std::unique_ptr<Response> ri(np.setResponse(index, 1));
    ASSERT_NE(ri, nullptr);
    ASSERT_EQ(ri->getResponse(), 0);
    EXPECT_NEAR(ri->getInformation().theDouble, 0.4, 1e-12);
    EXPECT_EQ(np.setResponse(capital, 1), nullptr);
    Information info(0.0);
    EXPECT_EQ(np.getResponse(0, info), -1);
    EXPECT_EQ(np.getResponse(2, info), -1);

    // a trial vector of the wrong size: the model's warning, -1, nothing changed
    ParkAng pa(7, 0.1, 0.1, 200.0);
    for (int size : {2, 4}) {
        ErrorStreamCapture capture;
        EXPECT_EQ(pa.setTrial(Vector(size)), -1);
        EXPECT_NE(capture.text().find("Wrong vector size for trial data"), std::string::npos) << capture.text();
    }
    EXPECT_EQ(pa.getDamage(), 0.0);
}

// Two commits and a revert: the committed state stays the second commit's (the revert of a step an
// analysis gives up takes the trial back, the commits stand), and the trial is the committed one.
TEST(DamageModels, RevertAfterTwoCommitsKeepsTheSecond) {
    for (const ModelCase &c : modelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DamageModel> m(c.make()), reference(c.make());
        const std::vector<Point> h = cyclicHistory();
        for (int i = 0; i < 12; i++) {
            step(*m, h[i]);
            step(*reference, h[i]);
        }
        ASSERT_EQ(m->setTrial(trialVector({0.2, 300.0, 1.0e4})), 0);
        m->getDamage();
        m->revertToLastCommit();
        for (size_t i = 12; i < h.size(); i++)
            EXPECT_EQ(step(*m, h[i]), step(*reference, h[i])) << "step " << i;
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/backbone/HystereticBackbone.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"
#include "material/uniaxial/hysteretic/FatigueMaterial.h"
#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"
#include "recorder/Response.h"

namespace {
double commitAt(UniaxialMaterial &m, double e) {
    m.setTrialStrain(e);
    const double f = m.getStress();
    m.commitState();
    return f;
}
}  // namespace

// Kmax 1000, Kur 1000, Rf 0.7, Fult -100, gap -0.01: at -0.11, delta = -0.1 and
// F = -0.1 / (0.001 + 0.0007) = -58.823529, tangent 1 / (1000 x 0.0017^2); the unloading line
// reaches zero force at -0.11 + 0.058823529.
TEST(HyperbolicGap, EnvelopeUnloadingAndReclosing) {
    HyperbolicGapMaterial m(1, 1000.0, 1000.0, 0.7, -100.0, -0.01);
    m.setTrialStrain(-0.005);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 0.0);
    m.setTrialStrain(-0.01);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 1000.0);
    m.setTrialStrain(0.02);
    EXPECT_EQ(m.getStress(), 0.0);
    m.setTrialStrain(-0.11);
    EXPECT_NEAR(m.getStress(), -58.823529, 1e-6);
    EXPECT_NEAR(m.getTangent(), 346.020761, 1e-6);
    m.commitState();
    const double zero = -0.11 + 0.1 / 1.7;
    EXPECT_NEAR(zero, -0.0511765, 1e-7);
    EXPECT_NEAR(commitAt(m, -0.08), -58.823529 + 30.0, 1e-6);
    EXPECT_EQ(commitAt(m, -0.04), 0.0);  // inside the reopened gap
    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    for (UniaxialMaterial *g : {static_cast<UniaxialMaterial *>(&m), copy.get()}) {
        g->setTrialStrain(-0.05);
        EXPECT_EQ(g->getStress(), 0.0);
        g->setTrialStrain(-0.06);  // closing again with Kur from the zero-force point
        EXPECT_NEAR(g->getStress(), -8.823529, 1e-6);
        EXPECT_EQ(g->getTangent(), 1000.0);
    }
    m.setTrialStrain(-0.2);  // beyond the envelope point: back on the hyperbola
    EXPECT_NEAR(m.getStress(), -0.19 / (0.001 + 0.7 * 0.19 / 100.0), 1e-9);

    HyperbolicGapMaterial k0(2, 0.0, 1000.0, 0.7, -10.0, -0.01);
    EXPECT_EQ(k0.getInitialTangent(), 5000.0);
}

TEST(HyperbolicGapBadInput, ConstructorConditionsRefuse) {
    EXPECT_FALSE(HyperbolicGapMaterial::checkParameters(1000.0, -100.0, 0.0));
    EXPECT_FALSE(HyperbolicGapMaterial::checkParameters(1000.0, 10.0, -0.01));
    EXPECT_FALSE(HyperbolicGapMaterial::checkParameters(0.0, 0.0, -0.01));
    EXPECT_TRUE(HyperbolicGapMaterial::checkParameters(0.0, -10.0, -0.01));
}

// Elastic 1000 wrapped with the defaults (E0 0.191, m -0.458): commits 0, a, 0, -a, 0, a, ...
// (a = 0.01). The first reversal sets peakB, the second counts a half cycle of range a, later ones
// half cycles of 2a; the open cycle at a positive peak adds 0.5/N(a) + 0.5/N(2a), and the level
// first passes 1 there at commit 553: "failed at pseudo peak", DI = 1.001106.
TEST(Fatigue, MinerDamageFailsAtThePredictedCommit) {
    const double N2a = std::pow(0.02 / 0.191, 1.0 / -0.458), Na = std::pow(0.01 / 0.191, 1.0 / -0.458);
    EXPECT_NEAR(N2a, 137.958, 1e-3);
    EXPECT_NEAR(Na, 626.637, 1e-3);
    ElasticMaterial elastic(1, 1000.0);
    FatigueMaterial f(2, elastic);
    const double quarter[4] = {0.0, 0.01, 0.0, -0.01};
    int failedAt = -1;
    double stressBefore = 0.0;
    for (int i = 0; i < 2000 && failedAt < 0; i++) {
        f.setTrialStrain(quarter[i % 4]);
        stressBefore = f.getStress();
        f.commitState();
        if (f.hasFailed())
            failedAt = i;
    }
    EXPECT_EQ(failedAt, 553);
    EXPECT_NEAR(stressBefore, 10.0, 1e-12);
    EXPECT_NEAR(f.getDamageIndex(), 1.001106, 1e-6);
    EXPECT_NEAR(f.getStress(), 1.0e-7, 1e-15);
    EXPECT_NEAR(f.getTangent(), 1.0e-5, 1e-15);
    f.revertToStart();
    EXPECT_FALSE(f.hasFailed());
    f.setTrialStrain(0.005);
    EXPECT_NEAR(f.getStress(), 5.0, 1e-12);

    // four steps a quarter: the level passes 1 one commit earlier, at 0.0075, after 274 counted
    // half cycles of 2a: DL = 0.5/N(a) + 274 x 0.5/N(2a) + 0.5/N(0.0175) + 0.5/N(2a) = 1.000189
    FatigueMaterial g(3, elastic);
    double lastStrain = 0.0;
    for (int i = 0; i < 8000 && !g.hasFailed(); i++) {
        const int q = i % 16;
        const double x = q <= 4 ? 0.0025 * q : (q <= 12 ? 0.01 - 0.0025 * (q - 4) : -0.01 + 0.0025 * (q - 12));
        lastStrain = x;
        g.setTrialStrain(x);
        g.commitState();
    }
    EXPECT_NEAR(lastStrain, 0.0075, 1e-12);
    const double N175 = std::pow(0.0175 / 0.191, 1.0 / -0.458);
    EXPECT_NEAR(g.getDamageLevel(), 0.5 / Na + 275.0 * 0.5 / N2a + 0.5 / N175, 1e-12);
}

TEST(Fatigue, StrainLimitFailsAtTheNextCommit) {
    ElasticMaterial elastic(1, 1000.0);
    FatigueMaterial f(2, elastic, 0.8, 0.191, -0.458, -0.05, 0.05);
    commitAt(f, 0.04);
    EXPECT_FALSE(f.hasFailed());
    f.setTrialStrain(0.05);
    EXPECT_NEAR(f.getStress(), 50.0, 1e-12);  // the trial itself passes through
    f.commitState();
    EXPECT_TRUE(f.hasFailed());
    EXPECT_EQ(f.getDamageIndex(), 0.8);
    EXPECT_EQ(f.getDamageLevel(), 0.8);
    Information info(0.0);
    EXPECT_EQ(f.getResponse(5, info), 0);
    EXPECT_EQ(info.theDouble, 0.8);
    EXPECT_EQ(f.getResponse(9, info), -1);

    FatigueMaterial clipped(3, elastic, 1.5);  // reported and taken as 1
    commitAt(clipped, 0.3);
    EXPECT_FALSE(clipped.hasFailed());
}

// setTrial (the one call a fiber section makes) gives what setTrialStrain, getStress and
// getTangent give, before failure (the yielding component's own values) and after it (scaled).
TEST(Fatigue, SetTrialAgreesWithTheThreeCallsBeforeAndAfterFailure) {
    Steel01 steel(1, 60.0, 30000.0, 0.02);
    FatigueMaterial single(2, steel, 0.3), separate(3, steel, 0.3);
    int failedAt = -1;
    for (int i = 0; i < 400; i++) {
        const double x = 0.03 * std::sin(0.35 * i);
        double stress = -1.0, tangent = -1.0;
        ASSERT_EQ(single.setTrial(x, stress, tangent), 0);
        separate.setTrialStrain(x);
        ASSERT_EQ(stress, separate.getStress()) << "step " << i;
        ASSERT_EQ(tangent, separate.getTangent()) << "step " << i;
        single.commitState();
        separate.commitState();
        ASSERT_EQ(single.hasFailed(), separate.hasFailed());
        if (failedAt < 0 && single.hasFailed())
            failedAt = i;
    }
    ASSERT_GT(failedAt, 0);
    double stress = 0.0, tangent = 0.0;
    single.setTrial(0.01, stress, tangent);
    EXPECT_NEAR(tangent, 1.0e-8 * 30000.0, 1e-15);
    EXPECT_LT(std::fabs(stress), 1.0e-8 * 61.0);
}

// A backbone of the test's own: sigma = 100 tanh(eps / 0.01).
namespace {
class TanhBackbone : public HystereticBackbone {
  public:
    explicit TanhBackbone(int tag) : HystereticBackbone(tag, 0) {}
    double getStress(double e) override { return 100.0 * std::tanh(e / 0.01); }
    double getTangent(double e) override { return 1.0e4 / std::pow(std::cosh(e / 0.01), 2.0); }
    double getEnergy(double) override { return 0.0; }
    double getYieldStrain() override { return 0.01; }
    HystereticBackbone *getCopy() override { return new TanhBackbone(getTag()); }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    void Print(TVL_Stream &, int) override {}
};
}  // namespace

TEST(Backbone, StressIsReadOffTheCurveWithoutHistory) {
    clearHystereticBackbones();
    TanhBackbone *curve = new TanhBackbone(7);
    ASSERT_TRUE(storeHystereticBackbone(*curve));
    TanhBackbone duplicate(7);
    EXPECT_FALSE(storeHystereticBackbone(duplicate));
    EXPECT_EQ(getHystereticBackbone(8), nullptr);
    BackboneMaterial m(1, *getHystereticBackbone(7));
    EXPECT_DOUBLE_EQ(m.getInitialTangent(), 1.0e4);
    commitAt(m, 0.03);
    EXPECT_NEAR(commitAt(m, 0.0), 0.0, 1e-15);  // no residual stress after unloading
    m.setTrialStrain(0.01);
    m.revertToLastCommit();
    EXPECT_NEAR(m.getStress(), 100.0 * std::tanh(1.0), 1e-12);  // the trial strain stays
    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    EXPECT_NEAR(copy->getStress(), m.getStress(), 1e-15);
    clearHystereticBackbones();
    EXPECT_NEAR(copy->getTangent(), 1.0e4 / std::pow(std::cosh(1.0), 2.0), 1e-9);  // its own copy
}

// The level is summed only when asked for while it surely stays below Dmax. On a growing,
// irregular history it must still equal DI + sum w / N(r) over the open-cycle records at every
// commit, and no commit may pass Dmax with a positive stress without failing.
TEST(Fatigue, LevelFromTheOpenCycleRecordsAtEveryCommit) {
    ElasticMaterial elastic(1, 1000.0);
    for (double Dmax : {1.0, 0.3}) {
        SCOPED_TRACE(Dmax);
        FatigueMaterial f(2, elastic, Dmax, 0.05, -0.5);
        const char *words[1] = {"cyclesAndRange"};
        DummyStream out;
        std::unique_ptr<Response> records(f.setResponse(words, 1, out));
        ASSERT_NE(records, nullptr);
        auto life = [](double r) { return std::pow(r / 0.05, 1.0 / -0.5); };
        int failedAt = -1, checked = 0;
        for (int i = 0; i < 20000; i++) {
            const double x = 0.0001 * (1.0 + 0.002 * i) * (std::sin(0.37 * i) + 0.3 * std::sin(1.3 * i));
            f.setTrialStrain(x);
            const double stress = f.getStress();
            f.commitState();
            if (f.hasFailed()) {
                failedAt = i;
                break;
            }
            ASSERT_EQ(records->getResponse(), 0);
            const Vector &r = *records->getInformation().theVector;
            double level = f.getDamageIndex();
            for (int k : {2, 4})
                if (r(k) > 0.0)
                    level += r(k) / life(r(k + 1));
            EXPECT_NEAR(f.getDamageLevel(), level, 1e-12 * (1.0 + level)) << "commit " << i;
            EXPECT_FALSE(level > Dmax && stress > 0.0) << "commit " << i << " passed Dmax without failing";
            checked++;
        }
        EXPECT_GT(checked, 1000);
        ASSERT_GE(failedAt, 0);
        EXPECT_GT(f.getDamageIndex(), Dmax - 1e-12);
    }
}

// The counting written out plainly, step by step, as the rules of the four-peak scheme state it
// (no kept bounds, no deferred sums), around an elastic component of stiffness 1000: the
// material must agree with it at every commit, whatever shortcut it takes between reversals.
namespace {
struct PlainFatigueCount {
    double Dmax, E0, m, minStrain, maxStrain;
    double DI = 0, DL = 0, rangeX = 0, rangePrev = 0, A = 0, B = 0, C = 0, D = 0;
    int peakCount = 0, firstPeakFound = 0, started = 0;
    double slope = 0, slopePrev = 0, strainPrev = 0;
    bool failed = false;
    double rec[6] = {};  // cycleWeight, cycleRange, pendingWeight1, pendingRange1, pendingWeight2, pendingRange2

    double inv(double r, double w) const { return w / std::fabs(std::pow(r / E0, 1.0 / m)); }
    static int sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }
    void pending(int k, double r, double w) {
        rec[k] = r < 1e-10 ? 0.0 : w;
        rec[k + 1] = r < 1e-10 ? 0.0 : r;
    }
    double term(double r, double w) const { return r < 1e-10 ? 0.0 : inv(r, w); }
    void commit(double e) {
        rec[0] = rec[1] = 0;
        if (failed)
            return;
        if (e >= maxStrain || e <= minStrain) {
            failed = true;
            DI = DL = Dmax;
            return;
        }
        if (!started) {
            A = strainPrev = e;
            started = 1;
            peakCount = 0;
            B = C = D = 0;
        }
        slope = e - strainPrev;
        if (slope == 0)
            slope = slopePrev;
        if (sign(slopePrev) != 0 && sign(slopePrev) != sign(slope)) {
            if (!firstPeakFound) {
                B = strainPrev;
                firstPeakFound = 1;
                rangePrev = std::fabs(strainPrev - A);
            } else {
                if (peakCount == 1) {
                    D = strainPrev;
                    rangeX = std::fabs(strainPrev - C);
                } else {
                    C = strainPrev;
                    rangeX = std::fabs(strainPrev - B);
                }
                if (rangeX < rangePrev) {
                    peakCount++;
                    if (peakCount == 1) {
                        rangePrev = std::fabs(C - B);
                    } else if (peakCount == 2) {
                        DI += inv(rangeX, 1.0);
                        rec[0] = 1, rec[1] = rangeX;
                        C = D = 0;
                        peakCount = 0;
                        rangePrev = std::fabs(B - A);
                    }
                } else if (peakCount == 1) {
                    DI += inv(rangePrev, 1.0);
                    rec[0] = 1, rec[1] = rangePrev;
                    B = D;
                    C = D = 0;
                    peakCount = 0;
                    rangePrev = std::fabs(B - A);
                } else {
                    DI += inv(rangePrev, 0.5);
                    rec[0] = 0.5, rec[1] = rangePrev;
                    A = B;
                    B = C;
                    C = D = 0;
                    rangePrev = rangeX;
                    peakCount = 0;
                }
            }
            DL = DI;
            failed = DI >= Dmax;
        }
        if (!failed) {
            if (B == 0 && C == 0 && D == 0) {
                rangeX = std::fabs(e - A);
                DL = DI + term(rangeX, 0.5);
                pending(2, rangeX, 0.5);
                rec[4] = rec[5] = 0;
            } else if (B != 0 && C == 0 && D == 0) {
                rangeX = std::fabs(e - B);
                DL = DI + term(rangeX, 0.5);
                pending(2, rangeX, 0.5);
                DL += term(rangePrev, 0.5);
                pending(4, rangePrev, 0.5);
            } else if (B != 0 && C != 0 && D == 0) {
                if (std::fabs(A - e) <= std::fabs(A - B)) {
                    DL = DI + term(std::fabs(C - e), 1.0);
                    pending(4, std::fabs(C - e), 1.0);
                    DL += term(std::fabs(A - B), 0.5);
                    pending(2, std::fabs(A - B), 0.5);
                } else {
                    rangeX = std::fabs(e - A);
                    DL = DI + term(rangePrev, 1.0);
                    pending(4, rangePrev, 1.0);
                    DL += term(rangeX, 0.5);
                    pending(2, rangeX, 0.5);
                }
            }
            if (DL > Dmax && 1000.0 * e > 0.0) {
                DI = DL;
                failed = true;
            }
        }
        slopePrev = slope;
        strainPrev = e;
    }
};
}  // namespace

TEST(Fatigue, CountingAgreesWithThePlainRulesAtEveryCommit) {
    struct Case {
        const char *name;
        double Dmax, E0, m, minStrain, maxStrain;
        double (*strain)(int);
    };
    const Case cases[] = {
        // growing irregular cycles: nested cycles (cases 3 and 4 of the open cycle), pseudo peak
        {"irregular", 0.3, 0.05, -0.5, -1e16, 1e16,
         [](int i) { return 0.0001 * (1.0 + 0.002 * i) * (std::sin(0.37 * i) + 0.3 * std::sin(1.3 * i)); }},
        // smooth growing cycles with held strains (zero slope) and a strain limit reached late
        {"held steps to the limit", 1.0, 0.191, -0.458, -0.012, 0.012,
         [](int i) { return 0.001 * (1.0 + 0.002 * i) * std::sin(2.0 * M_PI * (i / 3) / 40.0); }},
        // cycles about a mean offset, peaks at 0 after the first excursion
        {"offset cycles", 1.0, 0.2, -0.6, -1e16, 1e16,
         [](int i) { return 0.004 + 0.004 * std::cos(2.0 * M_PI * i / 16.0) * (1.0 + 0.01 * i); }},
    };
    ElasticMaterial elastic(1, 1000.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FatigueMaterial f(2, elastic, c.Dmax, c.E0, c.m, c.minStrain, c.maxStrain);
        PlainFatigueCount plain{c.Dmax, c.E0, c.m, c.minStrain, c.maxStrain};
        const char *words[1] = {"cyclesAndRange"};
        DummyStream out;
        std::unique_ptr<Response> records(f.setResponse(words, 1, out));
        ASSERT_NE(records, nullptr);
        int commits = 0;
        for (int i = 0; i < 6000 && !plain.failed; i++) {
            const double e = c.strain(i);
            f.setTrialStrain(e);
            f.commitState();
            plain.commit(e);
            ASSERT_EQ(f.hasFailed(), plain.failed) << "commit " << i;
            ASSERT_DOUBLE_EQ(f.getDamageIndex(), plain.DI) << "commit " << i;
            ASSERT_DOUBLE_EQ(f.getDamageLevel(), plain.DL) << "commit " << i;
            ASSERT_EQ(records->getResponse(), 0);
            const Vector &r = *records->getInformation().theVector;
            for (int k = 0; k < 6; k++)
                ASSERT_DOUBLE_EQ(r(k), plain.rec[k]) << "commit " << i << " entry " << k;
            commits++;
        }
        EXPECT_TRUE(plain.failed) << "the history should end in failure";
        EXPECT_GT(commits, 100);
    }
}

// Short committed histories around Elastic 1000 with the defaults (E0 0.191, m -0.458) and the
// damage index or level each commit must leave, from the counting rules by hand.
TEST(Fatigue, ShortHistoriesCountTheirCycles) {
    auto N = [](double r) { return std::fabs(std::pow(r / 0.191, 1.0 / -0.458)); };
    const double a = 0.01;
    struct Step {
        double strain;
        double DI, DL;
    };
    struct Case {
        const char *name;
        double Dmax;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // 0, +a, -a, +a, ...: the first reversal sets peakB, the second counts a half cycle of a,
        // every later one a half cycle of 2a (1/N(2a) a loop); the open cycle adds the open
        // half cycle and the last closed range
        {"alternating",
         1.0,
         {{0.0, 0.0, 0.0},
          {a, 0.0, 0.5 / N(a)},
          {-a, 0.0, 0.5 / N(2 * a) + 0.5 / N(a)},
          {a, 0.5 / N(a), 0.5 / N(2 * a) + 0.5 / N(a) + 0.5 / N(2 * a)},
          {-a, 0.5 / N(a) + 0.5 / N(2 * a), 0.5 / N(a) + 0.5 / N(2 * a) + 1.0 / N(2 * a)},
          {a, 0.5 / N(a) + 1.0 / N(2 * a), 0.5 / N(a) + 2.0 / N(2 * a)},
          {-a, 0.5 / N(a) + 1.5 / N(2 * a), 0.5 / N(a) + 2.5 / N(2 * a)}}},
        // a reversal at exactly 0.0 leaves peakB an empty slot: the open cycle is measured from
        // peakA alone (with peakB taken, 0.5/N(0.005) + 0.5/N(0.01))
        {"peak at zero", 1.0, {{0.01, 0.0, 0.0}, {0.0, 0.0, 0.5 / N(0.01)}, {0.005, 0.0, 0.5 / N(0.005)}}},
    };
    ElasticMaterial elastic(1, 1000.0);
    for (const Case &c : cases) {
        FatigueMaterial f(2, elastic, c.Dmax);
        int i = 0;
        for (const Step &s : c.steps) {
            f.setTrialStrain(s.strain);
            f.commitState();
            EXPECT_NEAR(f.getDamageIndex(), s.DI, 1e-15) << c.name << " commit " << i;
            EXPECT_NEAR(f.getDamageLevel(), s.DL, 1e-15) << c.name << " commit " << i;
            EXPECT_FALSE(f.hasFailed()) << c.name << " commit " << i;
            i++;
        }
    }
}

// The level of the open cycle fails the material only while the component pulls: Dmax 0.02 and a
// first excursion to -0.05 (0.5/N(0.05) = 0.027) leaves it working; the index reaching Dmax at a
// peak fails it whatever the sign.
TEST(Fatigue, OpenCycleFailsOnlyUnderPositiveStressAPeakAtOnce) {
    auto N = [](double r) { return std::fabs(std::pow(r / 0.191, 1.0 / -0.458)); };
    ElasticMaterial elastic(1, 1000.0);
    FatigueMaterial f(2, elastic, 0.02);
    commitAt(f, 0.0);
    commitAt(f, -0.05);
    EXPECT_NEAR(f.getDamageLevel(), 0.5 / N(0.05), 1e-15);
    EXPECT_GT(f.getDamageLevel(), 0.02);
    EXPECT_FALSE(f.hasFailed());
    commitAt(f, -0.001);  // still negative stress: working
    EXPECT_FALSE(f.hasFailed());
    commitAt(f, 0.001);  // positive stress with the level above Dmax: "failed at pseudo peak"
    EXPECT_TRUE(f.hasFailed());
    EXPECT_NEAR(f.getStress(), 1e-8, 1e-20);

    // cycles between -0.03 and -0.01 (stress always negative): the level never fails it; each loop
    // closes a full cycle of 0.02 at a peak, and the third takes the index past Dmax 0.02 there
    FatigueMaterial g(3, elastic, 0.02);
    commitAt(g, 0.0);
    int i = 0;
    for (; i < 40 && !g.hasFailed(); i++)
        commitAt(g, i % 2 == 0 ? -0.03 : -0.01);
    ASSERT_TRUE(g.hasFailed());
    EXPECT_NEAR(g.getDamageIndex(), 3.0 / N(0.02), 1e-15);
    EXPECT_EQ(i, 8);  // failed by the eighth commit, at -0.01 after the third loop's peak at -0.03
}

// Print with flag 100 writes the damage level alone; any other flag the block.
TEST(Fatigue, PrintedLevelAndBlock) {
    ElasticMaterial elastic(4, 1000.0);
    FatigueMaterial f(2, elastic, 0.5, 0.2, -0.5);
    commitAt(f, 0.0);
    commitAt(f, 0.02);  // DL = 0.5/N(0.02) = 0.5 (0.02/0.2)^2 = 0.005
    ErrorStreamCapture level;
    f.Print(errorStream, 100);
    EXPECT_EQ(level.text(), "0.005\n");
    ErrorStreamCapture block;
    f.Print(errorStream, 0);
    EXPECT_EQ(block.text(), "FatigueMaterial tag: 2\n\tMaterial: 4\n\tDI: 0 Dmax: 0.5\n\tE0: 0.2 m: -0.5\n\tDL: 0.005\n");

    // the six responses, and none for another word
    f.setTrialStrain(0.01);
    struct Word {
        const char *word;
        std::vector<double> value;
    };
    const Word words[] = {{"stress", {10.0}},           {"tangent", {1000.0}},
                          {"strain", {0.01}},           {"stressStrain", {10.0, 0.01}},
                          {"stressANDstrain", {10.0, 0.01}}, {"damage", {0.0}},
                          {"cyclesAndRange", {0.0, 0.0, 0.5, 0.02, 0.0, 0.0}}};
    DummyStream out;
    for (const Word &w : words) {
        const char *word = w.word;
        std::unique_ptr<Response> r(f.setResponse(&word, 1, out));
        ASSERT_NE(r, nullptr) << w.word;
        ASSERT_EQ(r->getResponse(), 0) << w.word;
        const Information &info = r->getInformation();
        if (w.value.size() == 1) {
            EXPECT_DOUBLE_EQ(info.theDouble, w.value[0]) << w.word;
        } else {
            ASSERT_EQ(info.theVector->Size(), int(w.value.size())) << w.word;
            for (size_t k = 0; k < w.value.size(); k++)
                EXPECT_DOUBLE_EQ((*info.theVector)(int(k)), w.value[k]) << w.word << " " << k;
        }
    }
    const char *other = "DL";
    EXPECT_EQ(f.setResponse(&other, 1, out), nullptr);
}

// Every trial starts from the committed state: the iterates a step went through before its last
// trial change nothing. From the envelope point (-0.11, -58.82) a step whose first iterate goes
// beyond it (-0.2) and whose last is -0.09 unloads from -0.11 as the direct step does (zero force
// at -0.0512), so the later reopening and closing to -0.06 give -8.82 on either path. A step of
// zero length after a trial elsewhere returns the committed force.
TEST(HyperbolicGap, TrialsStartFromTheCommittedState) {
    auto run = [](bool detour) {
        HyperbolicGapMaterial m(1, 1000.0, 1000.0, 0.7, -100.0, -0.01);
        commitAt(m, -0.11);
        if (detour)
            m.setTrialStrain(-0.2);
        commitAt(m, -0.09);
        commitAt(m, -0.04);
        m.setTrialStrain(-0.06);
        return m.getStress();
    };
    const double zero = -0.11 + 0.1 / 1.7;
    EXPECT_NEAR(run(false), 1000.0 * (-0.06 - zero), 1e-9);
    EXPECT_NEAR(run(true), 1000.0 * (-0.06 - zero), 1e-9);

    HyperbolicGapMaterial m(2, 1000.0, 1000.0, 0.7, -100.0, -0.01);
    commitAt(m, -0.11);
    const double f08 = commitAt(m, -0.08);
    m.setTrialStrain(-0.07);
    m.setTrialStrain(-0.08);  // zero length away from the envelope
    EXPECT_NEAR(m.getStress(), f08, 1e-12);
    EXPECT_EQ(m.getTangent(), 1000.0);
    m.setTrialStrain(-0.11);  // closing meets the envelope at envStrain
    EXPECT_NEAR(m.getStress(), -0.1 / 0.0017, 1e-9);

    EXPECT_EQ(m.getClassTag(), 38);
    EXPECT_STREQ(m.classTypeName(), "HyperbolicGapMaterial");
    ErrorStreamCapture capture;
    m.Print(errorStream, 1);
    EXPECT_EQ(capture.text(), "Hyperbolic tag: 2\n  Kmax: 1000\n  Kur: 1000\n  Rf: 0.7\n  Fult: -100\n  initial gap: -0.01\n");
}

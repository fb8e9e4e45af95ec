#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "material/damage/HystereticEnergy.h"
#include "material/damage/Kratzig.h"
#include "material/damage/Mehanny.h"
#include "material/damage/NormalizedPeak.h"
#include "material/damage/ParkAng.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/uniaxial/snap/Bilinear.h"
#include "material/uniaxial/snap/Clough.h"
#include "material/uniaxial/snap/CloughDamage.h"
#include "material/uniaxial/snap/CloughHenry.h"
#include "material/uniaxial/snap/Pinching.h"
#include "material/uniaxial/snap/PinchingDamage.h"

namespace {

// elstk 100, fy +-10, alfa 0.05, Resfac 0.2, alfaCap -0.1, cap +-0.5; dy = 0.1, the capping line
// from (0.5, 12) reaches the residual 2 at 1.5.
const double backbone[8] = {100.0, 10.0, -10.0, 0.05, 0.2, -0.1, 0.5, -0.5};

std::vector<double> cloughParams(double gammaS = 0.0, double gammaK = 0.0) {
    std::vector<double> p(backbone, backbone + 8);
    const double rest[8] = {gammaS, gammaK, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0};
    p.insert(p.end(), rest, rest + 8);
    return p;
}

double commitAt(UniaxialMaterial &m, double d) {
    m.setTrialStrain(d);
    const double f = m.getStress();
    m.commitState();
    return f;
}

std::vector<double> cyclicHistory() {
    std::vector<double> h;
    for (int i = 1; i <= 160; i++)
        h.push_back(0.02 * i * std::sin(0.15 * i) / 4.0);
    return h;
}

}  // namespace

TEST(SnapEnvelope, MonotonicPushFollowsTheBackbone) {
    const struct { double d, force, tangent; } rows[] = {
        {0.05, 5.0, 100.0}, {0.3, 11.0, 5.0}, {1.0, 7.0, -10.0}, {2.0, 2.0, 0.0}};
    Clough m(1, cloughParams().data());
    for (const auto &r : rows) {
        m.setTrialStrain(r.d);
        EXPECT_NEAR(m.getStress(), r.force, 1e-12) << r.d;
        EXPECT_NEAR(m.getTangent(), r.tangent, 1e-12) << r.d;
        m.commitState();
    }
    // mirror image on the negative side
    Clough n(2, cloughParams().data());
    for (const auto &r : rows) {
        n.setTrialStrain(-r.d);
        EXPECT_NEAR(n.getStress(), -r.force, 1e-12) << r.d;
        n.commitState();
    }
}

// From (0.3, 11): unloading with 100 reaches zero force at 0.19; reloading aims at the negative
// yield point (-0.1, -10) with k = 10 / 0.29.
TEST(SnapClough, UnloadsAndReloadsTowardsTheOtherPeak) {
    Clough m(1, cloughParams().data());
    commitAt(m, 0.3);
    m.setTrialStrain(0.25);
    EXPECT_NEAR(m.getStress(), 6.0, 1e-12);
    EXPECT_NEAR(m.getTangent(), 100.0, 1e-12);
    m.setTrialStrain(0.0);
    EXPECT_NEAR(m.getStress(), -10.0 / 0.29 * 0.19, 1e-9);
    EXPECT_NEAR(m.getTangent(), 10.0 / 0.29, 1e-9);
    EXPECT_NEAR(m.getStress(), -6.551724, 1e-6);

    // the compressive-only variant: same history, tension reported as zero
    CloughHenry h(2, cloughParams().data());
    h.setTrialStrain(0.3);
    EXPECT_EQ(h.getStress(), 0.0);
    EXPECT_EQ(h.getTangent(), 0.0);
    h.commitState();
    h.setTrialStrain(0.0);
    EXPECT_NEAR(h.getStress(), -6.551724, 1e-6);
}

// Strength deterioration with energy: gammaS 10 gives the capacity 10 fy dy = 10. The first
// qualifying crossing (one step from 0.3 to 0) scales the negative side by 1 - E / (10 - E), E the
// trapezoidal energy of the two steps.
TEST(SnapClough, EnergyDeterioratesTheSideBeingLoaded) {
    Clough m(1, cloughParams(10.0).data());
    commitAt(m, 0.3);
    m.setTrialStrain(0.0);
    const double f = -10.0 / 0.29 * 0.19;
    const double E = 0.5 * 11.0 * 0.3 + 0.5 * (11.0 + f) * (-0.3);
    EXPECT_NEAR(m.getTrialRecord(SnapHysteresis::energyTotal), E, 1e-12);
    EXPECT_EQ(m.getTrialRecord(SnapHysteresis::energyExcursion), 0.0);  // reset at the crossing
    const double beta = E / (10.0 - E);
    EXPECT_NEAR(m.getTrialRecord(SnapHysteresis::fyNeg), -10.0 * (1.0 - beta), 1e-12);
    EXPECT_NEAR(m.getTrialRecord(SnapHysteresis::alfaNeg), 0.05 * (1.0 - beta), 1e-12);
    EXPECT_EQ(m.getTrialRecord(SnapHysteresis::fyPos), 10.0);
    EXPECT_NEAR(m.getStress(), f, 1e-12);  // this call's force is not changed

    // gammaK: the unloading stiffness after a reversal is (1 - betaK) kExcursion
    Clough k(2, cloughParams(0.0, 10.0).data());
    commitAt(k, 0.3);
    k.setTrialStrain(0.29);
    const double Ee = 11.0 * 11.0 / 200.0;
    const double betaK = (1.65 - Ee) / (10.0 - (1.65 - Ee));
    EXPECT_NEAR(k.getTangent(), 100.0 * (1.0 - betaK), 1e-9);
}

TEST(SnapClough, CopyAndRevertContinueTheHistory) {
    const std::vector<double> h = cyclicHistory();
    Clough m(1, cloughParams(20.0, 30.0).data());
    for (size_t i = 0; i < 80; i++)
        commitAt(m, h[i]);
    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    m.setTrialStrain(-3.0);
    m.revertToLastCommit();
    for (size_t i = 80; i < h.size(); i++)
        EXPECT_DOUBLE_EQ(commitAt(m, h[i]), commitAt(*copy, h[i])) << i;
}

// Without damage models CloughDamage is the Clough hysteresis without deterioration.
TEST(SnapCloughDamage, WithoutModelsMatchesCloughWithoutEnergy) {
    Clough c(1, cloughParams().data());
    CloughDamage d(2, backbone, nullptr, nullptr, nullptr, nullptr);
    for (double x : cyclicHistory()) {
        d.setTrialStrain(x);
        c.setTrialStrain(x);
        EXPECT_DOUBLE_EQ(d.getStress(), c.getStress()) << x;
        EXPECT_DOUBLE_EQ(d.getTangent(), c.getTangent()) << x;
        c.commitState();
        d.commitState();
    }
    EXPECT_EQ(d.getTrialRecord(SnapHysteresis::kUnload), 100.0);
}

// Elastic cycles (amplitude 0.01 growing to 0.09, below dy = 0.1) with a hysteretic-energy
// stiffness model: nothing is dissipated, so every reversal reads an index of rounding level and
// the unloading stiffness stays elstk; the zero-force points stay at the origin and the spring
// stays on its elastic line, F = 100 d.
TEST(SnapCloughDamage, ElasticCyclesKeepTheUnloadingStiffness) {
    HystereticEnergy prototype(2, 100.0, 1.0);
    CloughDamage m(1, backbone, nullptr, &prototype, nullptr, nullptr);
    for (int i = 1; i <= 2000; i++) {
        const double x = 0.01 * (1.0 + 8.0 * i / 2000.0) * std::sin(2.0 * M_PI * i / 200.0);
        m.setTrialStrain(x);
        ASSERT_EQ(m.getTrialRecord(SnapHysteresis::kUnload), 100.0) << "step " << i;
        ASSERT_NEAR(m.getStress(), 100.0 * x, 1e-12) << "step " << i;
        m.commitState();
    }
}

// A Park-Ang strength model with deltaU 1 and beta 0 has the index max|d|: each qualifying
// crossing scales the loaded side's current yield force by (1 - D), so repeated crossings compound.
TEST(SnapCloughDamage, StrengthIndexScalesTheYieldForceAtEachCrossing) {
    ParkAng strength(7, 1.0, 0.0, 1.0);
    CloughDamage m(1, backbone, &strength, nullptr, nullptr, nullptr);
    commitAt(m, 0.3);                                   // D = 0.3
    commitAt(m, 0.0);                                   // crossing towards negative
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::fyNeg), -7.0, 1e-12);
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::alfaNeg), 0.035, 1e-12);
    commitAt(m, -0.4);                                  // D = 0.4
    for (double x = -0.3; x < 0.45; x += 0.1) {         // back until the force crosses
        commitAt(m, x);
        if (m.getStress() > 0.0)
            break;
    }
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::fyPos), 6.0, 1e-12);
    const double before = m.getCommittedRecord(SnapHysteresis::fyNeg);
    double D = 0.4;  // the largest |d| committed so far
    for (double x = m.getStrain() - 0.05; x > -0.6; x -= 0.05) {
        commitAt(m, x);
        if (m.getStress() < 0.0)
            break;
        D = std::fmax(0.4, std::fabs(x));
    }
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::fyNeg), before * (1.0 - D), 1e-12);  // compounded
    EXPECT_NEAR(before, -7.0, 1e-12);

    // a revert discards the trial together with the models' trials; a commit straight after it
    // gives the model the committed point, not the abandoned 0.9
    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    m.setTrialStrain(0.9);
    m.revertToLastCommit();
    m.commitState();
    copy->commitState();
    double index = 0.0;
    ASSERT_TRUE(m.getDamageIndex(index));
    EXPECT_NEAR(index, D, 1e-12);
    for (double x : cyclicHistory())
        EXPECT_DOUBLE_EQ(commitAt(m, x), commitAt(*copy, x));
}

// The stiffness model is fed every committed (d, F, kUnload) and read only at reversals, so a
// hysteretic-energy index ratchets against what was read: at every reversal of a growing cyclic
// history kUnload = (1 - D) kExcursion with D of a model fed the same points through setTrial and
// commitState and read only there. The history also has reversals where a model read at every
// commit would give another index.
TEST(SnapCloughDamage, StiffnessIndexIsReadAtReversalsOnly) {
    HystereticEnergy prototype(2, 60.0, 1.0);
    CloughDamage m(1, backbone, nullptr, &prototype, nullptr, nullptr);
    HystereticEnergy read(3, 60.0, 1.0), everyCommit(4, 60.0, 1.0);
    Vector v(3);
    int reversals = 0, differing = 0;
    for (int i = 0; i < 1200; i++) {
        const double x = 0.1 * (0.5 + 3.5 * i / 1200.0) * std::sin(2.0 * M_PI * i / 100.0);
        const double kExcursion = m.getCommittedRecord(SnapHysteresis::kExcursion);
        m.setTrialStrain(x);
        const double before = m.getCommittedRecord(SnapHysteresis::direction);
        if (before != 0.0 && m.getTrialRecord(SnapHysteresis::direction) != before) {
            reversals++;
            const double D = std::fmin(read.getDamage(), 1.0);
            EXPECT_EQ(m.getTrialRecord(SnapHysteresis::kUnload), D >= 1.0 ? 1.0e-7 : (1.0 - D) * kExcursion)
                << "step " << i;
            if (everyCommit.getDamage() != read.getDamage())
                differing++;
        }
        m.commitState();
        v(0) = m.getStrain();
        v(1) = m.getStress();
        v(2) = m.getCommittedRecord(SnapHysteresis::kUnload);
        read.setTrial(v);
        read.commitState();
        everyCommit.setTrial(v);
        everyCommit.getDamage();
        everyCommit.commitState();
    }
    EXPECT_GT(reversals, 20);
    EXPECT_GT(differing, 0);
    EXPECT_LT(m.getCommittedRecord(SnapHysteresis::kUnload), 100.0);
}

TEST(SnapFamilyBadInput, ConstructorChecksRefuse) {
    std::vector<double> p = cloughParams();
    EXPECT_TRUE(Clough::checkParameters("Clough", p.data()));
    const struct { int index; double value; } bad[] = {
        {5, 0.1}, {4, 1.5}, {3, 0.9}, {3, -0.1}, {8, -1.0}, {13, -1.0}, {0, 0.0}};
    for (const auto &b : bad) {
        std::vector<double> q = p;
        q[b.index] = b.value;
        EXPECT_FALSE(Clough::checkParameters("Clough", q.data())) << b.index;
        EXPECT_EQ(b.index >= 8, SnapHysteresis::checkBackbone("CloughDamage", q.data())) << b.index;
    }
}

namespace {
// elstk 100, fy +-10, alfa 0.05, alfaCap -0.1, cap +-0.5, flagCapenv, Resfac 0.2
std::vector<double> bilinearParams(double flagCapenv = 0.0, double alfa = 0.05) {
    return {100.0, 10.0, -10.0, alfa, -0.1, 0.5, -0.5, flagCapenv, 0.2};
}
}  // namespace

// The elastic trial line clipped to the hardening line 10 + 5 (d - 0.1) and, past 0.5, to the
// capping branch from (0.5, 12).
TEST(SnapBilinear, ElasticLineClippedToTheCappedBound) {
    Bilinear m(1, bilinearParams().data(), nullptr, nullptr, nullptr);
    m.setTrialStrain(0.05);
    EXPECT_NEAR(m.getStress(), 5.0, 1e-12);
    EXPECT_NEAR(m.getTangent(), 100.0, 1e-12);
    m.commitState();
    m.revertToStart();
    m.setTrialStrain(0.3);
    EXPECT_NEAR(m.getStress(), 11.0, 1e-12);
    EXPECT_NEAR(m.getTangent(), 11.0 / 0.3, 1e-9);  // the secant of the step
    m.commitState();
    m.setTrialStrain(1.0);
    EXPECT_NEAR(m.getStress(), 7.0, 1e-12);
    m.commitState();
    m.setTrialStrain(1.0);
    EXPECT_NEAR(m.getTangent(), 100.0, 1e-12);  // a zero step gives the elastic stiffness
    m.setTrialStrain(0.95);
    EXPECT_NEAR(m.getStress(), 2.0, 1e-12);     // elastic unloading
    m.setTrialStrain(2.0);
    EXPECT_NEAR(m.getStress(), 2.0, 1e-12);     // the residual plateau

    // alfa 0: the hardening bound is the yield force itself (no 0/0)
    Bilinear epp(2, bilinearParams(0.0, 0.0).data(), nullptr, nullptr, nullptr);
    epp.setTrialStrain(0.3);
    EXPECT_NEAR(epp.getStress(), 10.0, 1e-12);
    epp.commitState();
    epp.setTrialStrain(0.6);
    EXPECT_NEAR(epp.getStress(), 10.0 - 0.1 * 100.0 * 0.1, 1e-12);
}

// flagCapenv 1: after the capping branch down to 7 at 1.0, reloading never passes 7.
TEST(SnapBilinear, CappedEnvelopeNeverExceedsTheLowestCappedForce) {
    for (double flag : {0.0, 1.0}) {
        Bilinear m(1, bilinearParams(flag).data(), nullptr, nullptr, nullptr);
        for (double d : {0.3, 0.6, 1.0, 0.5, 0.0, 0.3})
            commitAt(m, d);
        double highest = 0.0;
        for (double d = 0.3; d <= 0.7; d += 0.01)
            highest = std::fmax(highest, commitAt(m, d));
        if (flag == 1.0)
            EXPECT_LE(highest, 7.0 + 1e-12);
        else
            EXPECT_GT(highest, 7.5);  // the hardening bound 10 + 5 (d - 0.1) comes back
    }
}

// Park-Ang with deltaU 1 and beta 0 (index max|d|) as strength model: at the next zero-force
// prediction fy = fRes + (fy0 - fRes)(1 - D); responses give the three indices.
TEST(SnapBilinear, StrengthIndexLowersTheYieldForcesFromTheInputValues) {
    ParkAng strength(7, 1.0, 0.0, 1.0);
    Bilinear m(1, bilinearParams().data(), &strength, nullptr, nullptr);
    commitAt(m, 0.4);                  // D = 0.4
    m.setTrialStrain(0.1);             // prediction 12.5 - 30 < 0: deterioration
    EXPECT_NEAR(m.getTrialRecord(Bilinear::fyPos), 2.0 + 8.0 * 0.6, 1e-12);
    EXPECT_NEAR(m.getTrialRecord(Bilinear::fyNeg), -2.0 - 8.0 * 0.6, 1e-12);
    m.commitState();

    Information info(Vector(3));
    EXPECT_EQ(m.getResponse(6, info), 0);
    EXPECT_NEAR((*info.theVector)(0), 0.4, 1e-12);
    EXPECT_EQ((*info.theVector)(1), 0.0);
    EXPECT_EQ(m.getResponse(99, info), -1);
    EXPECT_EQ(m.getResponse(5, info), 0);
    EXPECT_EQ(info.theDouble, 100.0);

    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    m.setTrialStrain(-2.0);
    m.revertToLastCommit();
    // a commit straight after the revert gives the model the committed point, not the abandoned -2
    m.commitState();
    copy->commitState();
    EXPECT_EQ(m.getResponse(6, info), 0);
    EXPECT_NEAR((*info.theVector)(0), 0.4, 1e-12);
    for (double x : cyclicHistory())
        EXPECT_DOUBLE_EQ(commitAt(m, x), commitAt(*copy, x));
}

// One model given for all three roles is kept once and fed once per commit: the response, the
// three indices and a copy match a material given three separate models of the same law, through
// trials between commits, reverts and a restart, for every kind of model.
TEST(SnapBilinear, OneModelInSeveralRolesMatchesSeparateModels) {
    using Make = std::function<DamageModel *(int)>;
    const Make makers[] = {
        [](int t) { return new ParkAng(t, 0.5, 0.2, 10.0); },
        [](int t) { return new HystereticEnergy(t, 20.0, 1.0); },
        [](int t) { return new Kratzig(t, 0.5, 0.5); },
        [](int t) { return new Mehanny(t, 1.0, 1.0, 1.0, 0.5, 0.5, 0.0, 0.0, 1.0, 1.0); },
        [](int t) { return new NormalizedPeak(t, 0.5, -0.5, "deformation"); },
    };
    const std::vector<double> h = cyclicHistory();
    for (size_t k = 0; k < std::size(makers); k++) {
        SCOPED_TRACE(k);
        std::unique_ptr<DamageModel> shared(makers[k](7)), a(makers[k](8)), b(makers[k](9)), c(makers[k](10));
        Bilinear once(1, bilinearParams().data(), shared.get(), shared.get(), shared.get());
        Bilinear apart(2, bilinearParams().data(), a.get(), b.get(), c.get());
        Information io(Vector(3)), ia(Vector(3));
        auto same = [&](UniaxialMaterial &x, UniaxialMaterial &y) {
            ASSERT_EQ(x.getStress(), y.getStress());
            ASSERT_EQ(x.getTangent(), y.getTangent());
            x.getResponse(6, io);
            y.getResponse(6, ia);
            for (int i = 0; i < 3; i++)
                ASSERT_EQ((*io.theVector)(i), (*ia.theVector)(i)) << i;
        };
        for (int pass = 0; pass < 2; pass++) {
            for (size_t i = 0; i < h.size(); i++) {
                for (double f : {0.5, 1.0}) {
                    once.setTrialStrain(f * h[i]);
                    apart.setTrialStrain(f * h[i]);
                    same(once, apart);
                }
                if (i % 7 == 3) {  // an abandoned trial
                    once.setTrialStrain(-h[i]);
                    apart.setTrialStrain(-h[i]);
                    once.revertToLastCommit();
                    apart.revertToLastCommit();
                }
                once.commitState();
                apart.commitState();
            }
            io.theVector->Zero();
            once.getResponse(6, io);
            EXPECT_GT((*io.theVector)(0), 0.1);  // the history did damage the material
            once.revertToStart();
            apart.revertToStart();
        }
        std::unique_ptr<UniaxialMaterial> copyOnce(once.getCopy()), copyApart(apart.getCopy());
        for (double x : h) {
            copyOnce->setTrialStrain(x);
            copyApart->setTrialStrain(x);
            same(*copyOnce, *copyApart);
            copyOnce->commitState();
            copyApart->commitState();
        }
    }
}

TEST(SnapBilinearBadInput, FatalChecksRefuseAndAdviceDoesNot) {
    EXPECT_TRUE(Bilinear::checkParameters(bilinearParams().data()));
    EXPECT_TRUE(Bilinear::checkParameters(bilinearParams(0.0, 0.9).data()));  // alpha advice only
    const struct { int index; double value; } bad[] = {{1, -1.0}, {2, 1.0}, {0, 0.0}, {4, 0.0}, {5, 0.05}, {8, 1.5}};
    for (const auto &b : bad) {
        std::vector<double> p = bilinearParams();
        p[b.index] = b.value;
        EXPECT_FALSE(Bilinear::checkParameters(p.data())) << b.index;
    }
}

namespace {
// fp 0.5 both sides, kappad 0.5, no energy deterioration
std::vector<double> pinchingParams(double fp = 0.5, double kappad = 0.5) {
    std::vector<double> p(backbone, backbone + 8);
    const double rest[11] = {fp, fp, kappad, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0};
    p.insert(p.end(), rest, rest + 11);
    return p;
}

// A damage model whose index the test sets (shared by every copy).
double setIndex = 0.0;
class SetDamage : public DamageModel {
  public:
    SetDamage() : DamageModel(99, 0) {}
    int setTrial(const Vector &) override { return 0; }
    double getDamage() override { return setIndex; }
    double getPosDamage() override { return setIndex; }
    double getNegDamage() override { return setIndex; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    DamageModel *getCopy() override { return new SetDamage; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    void Print(TVL_Stream &, int) override {}
};
}  // namespace

// After (0.3, 11) and (-0.3, -11): zeroPos = -0.19, kPinch = 5.5 / 0.49, dPinch = 0.5 (0.3 - 0.11)
// = 0.095, fPinch = kPinch (0.095 + 0.19); beyond dPinch the line to the peak (0.3, 11).
TEST(SnapPinching, ReloadsAlongThePinchingLineThenToThePeak) {
    Pinching m(1, pinchingParams().data());
    commitAt(m, 0.3);
    commitAt(m, -0.3);
    const double kPinch = 5.5 / 0.49, fPinch = kPinch * 0.285, k2 = (11.0 - fPinch) / 0.205;
    m.setTrialStrain(0.05);
    EXPECT_NEAR(m.getStress(), kPinch * 0.24, 1e-9);
    EXPECT_NEAR(m.getStress(), 2.693878, 1e-6);
    EXPECT_NEAR(m.getTangent(), kPinch, 1e-9);
    m.setTrialStrain(0.1);
    EXPECT_NEAR(m.getStress(), fPinch + k2 * 0.005, 1e-9);
    EXPECT_NEAR(m.getStress(), 3.389248, 1e-6);
    EXPECT_NEAR(m.getTangent(), 38.053758, 1e-6);
    m.setTrialStrain(-0.25);  // still on the unloading line from (-0.3, -11)
    EXPECT_NEAR(m.getStress(), -6.0, 1e-9);
}

// fp 1, kappad 0: the reloading goes straight from the zero-force point to the peak, as in Clough
// (growing cycles that turn at their peaks leave no last points).
TEST(SnapPinching, WithoutPinchingIsClough) {
    Pinching p(1, pinchingParams(1.0, 0.0).data());
    Clough c(2, cloughParams().data());
    for (int i = 1; i <= 8; i++) {
        const double peak = (i % 2 ? 1.0 : -1.0) * 0.15 * i;
        const double from = p.getStrain();
        for (int k = 1; k <= 10; k++) {
            const double x = from + (peak - from) * k / 10.0;
            EXPECT_NEAR(commitAt(p, x), commitAt(c, x), 1e-9) << "cycle " << i << " x " << x;
        }
    }
}

// The pinching pair: PinchingDamage recomputes the loaded side from the input values at every
// qualifying crossing, so an index back at 0 restores the input backbone; CloughDamage compounds.
TEST(SnapPinching, DamageVariantNeverCompounds) {
    SetDamage model;
    PinchingDamage pd(1, pinchingParams().data(), &model, nullptr, nullptr, nullptr);
    CloughDamage cd(2, backbone, &model, nullptr, nullptr, nullptr);
    setIndex = 0.5;
    for (UniaxialMaterial *m : {static_cast<UniaxialMaterial *>(&pd), static_cast<UniaxialMaterial *>(&cd)}) {
        commitAt(*m, 0.3);
        commitAt(*m, -0.3);  // crossing towards negative: fyNeg -10 x 0.5
    }
    EXPECT_NEAR(pd.getCommittedRecord(SnapHysteresis::fyNeg), -5.0, 1e-12);
    EXPECT_NEAR(cd.getCommittedRecord(SnapHysteresis::fyNeg), -5.0, 1e-12);
    for (UniaxialMaterial *m : {static_cast<UniaxialMaterial *>(&pd), static_cast<UniaxialMaterial *>(&cd)}) {
        commitAt(*m, 0.4);   // crossing towards positive
        commitAt(*m, -0.4);  // and back: the negative side again
    }
    EXPECT_NEAR(pd.getCommittedRecord(SnapHysteresis::fyNeg), -5.0, 1e-12);
    EXPECT_NEAR(cd.getCommittedRecord(SnapHysteresis::fyNeg), -2.5, 1e-12);
    setIndex = 0.0;
    commitAt(pd, 0.5);
    commitAt(pd, -0.5);
    EXPECT_NEAR(pd.getCommittedRecord(SnapHysteresis::fyNeg), -10.0, 1e-12);
    EXPECT_NEAR(pd.getCommittedRecord(SnapHysteresis::alfaNeg), 0.05, 1e-12);
    EXPECT_NEAR(pd.getCommittedRecord(SnapHysteresis::fyPos), 10.0, 1e-12);

    std::unique_ptr<UniaxialMaterial> copy(pd.getCopy());
    pd.setTrialStrain(1.5);
    pd.revertToLastCommit();
    for (double x : cyclicHistory())
        EXPECT_DOUBLE_EQ(commitAt(pd, x), commitAt(*copy, x));
}

TEST(SnapPinchingBadInput, KappadAndEnergyValuesAreChecked) {
    std::vector<double> p = pinchingParams();
    EXPECT_TRUE(Pinching::checkParameters("Pinching", p.data(), true));
    p[10] = 1.5;
    EXPECT_FALSE(Pinching::checkParameters("PinchingDamage", p.data(), false));
    p = pinchingParams();
    p[12] = -1.0;
    EXPECT_FALSE(Pinching::checkParameters("Pinching", p.data(), true));
    EXPECT_TRUE(Pinching::checkParameters("PinchingDamage", p.data(), false));
}

// Without deterioration: peak-oriented reloading, and the last point a turn leaves on a partial
// reloading (0.2, f02 after unloading to 0.15) reloaded through once the zero point lies to its
// right; a turn at the peak records nothing. Numbers from the rules by hand on the backbone above.
TEST(SnapClough, PeakOrientedReloadingAndTheLastPointLeft) {
    Clough m(1, cloughParams().data());
    EXPECT_NEAR(commitAt(m, 0.3), 11.0, 1e-12);
    EXPECT_NEAR(commitAt(m, -0.4), -11.5, 1e-12);  // a turn at the peak 0.3: dLastPos stays past dMax
    EXPECT_GT(m.getCommittedRecord(SnapHysteresis::dLastPos), 0.3);
    // reloading from zeroPos = -0.4 + 11.5/100 straight at (0.3, 11)
    const double zp1 = -0.285, f02 = 11.0 * (0.2 - zp1) / (0.3 - zp1);
    m.setTrialStrain(0.2);
    EXPECT_NEAR(m.getStress(), f02, 1e-12);
    EXPECT_NEAR(m.getTangent(), 11.0 / (0.3 - zp1), 1e-9);
    m.commitState();
    // a turn at (0.2, f02), not the peak, on a tangent other than kUnload = elstk
    EXPECT_NEAR(commitAt(m, 0.15), f02 - 5.0, 1e-12);
    EXPECT_EQ(m.getTangent(), 100.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::kUnload), 100.0);
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::dLastPos), 0.2, 1e-15);
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::fLastPos), f02, 1e-12);
    // towards negative: reloading from zeroNeg = 0.2 - f02/100 at (-0.4, -11.5), to -0.2
    const double zn = 0.2 - f02 / 100.0, km = -11.5 / (-0.4 - zn), fm = km * (-0.2 - zn);
    EXPECT_NEAR(commitAt(m, -0.2), fm, 1e-12);
    // back towards positive: zeroPos = -0.2 - fm/100 lies right of zp1, so (0.2, f02) is above the
    // direct line and the reloading passes through it, then on to the peak
    const double zp2 = -0.2 - fm / 100.0, k2 = f02 / (0.2 - zp2);
    ASSERT_GT(k2, 11.0 / (0.3 - zp2));
    m.setTrialStrain(0.1);
    EXPECT_NEAR(m.getStress(), k2 * (0.1 - zp2), 1e-12);
    EXPECT_NEAR(m.getTangent(), k2, 1e-9);
    m.commitState();
    m.setTrialStrain(0.25);
    EXPECT_NEAR(m.getTangent(), (11.0 - f02) / 0.1, 1e-9);
    EXPECT_NEAR(m.getStress(), f02 + (11.0 - f02) / 0.1 * 0.05, 1e-12);
    m.commitState();
    EXPECT_NEAR(commitAt(m, 0.4), 11.5, 1e-12);  // past the peak: the envelope again
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::kUnload), 100.0);
}

// Zero crossings inside the elastic range do not qualify: energyExcursion keeps growing and the
// sides keep their strength; the first crossing after the yield deformation resets it.
TEST(SnapClough, ElasticCrossingsDoNotDeteriorate) {
    Clough m(1, cloughParams(10.0).data());
    commitAt(m, 0.05);
    commitAt(m, -0.05);
    commitAt(m, 0.05);
    EXPECT_NEAR(m.getCommittedRecord(SnapHysteresis::energyExcursion), 0.125, 1e-15);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyNeg), -10.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyPos), 10.0);
    commitAt(m, 0.3);
    commitAt(m, 0.0);  // the side left went past dyPos: this crossing qualifies
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::energyExcursion), 0.0);
    EXPECT_LT(m.getCommittedRecord(SnapHysteresis::fyNeg), -0.0);
    EXPECT_GT(m.getCommittedRecord(SnapHysteresis::fyNeg), -10.0);
}

// An unloading stiffness that falls to 1e-7 or below at a turn towards positive (cK 1e-12:
// 1 - betaK = -1e-12 ln(base)) warns "Total stiffness loss" and the step goes on with it: the
// zero-force point is dP - fP/kUnload. A turn towards negative says nothing.
TEST(SnapClough, TotalStiffnessLossWarnsAndGoesOn) {
    std::vector<double> p = cloughParams(0.0, 10.0);
    p[13] = 1e-12;
    const double Ee = 11.0 * 11.0 / 200.0, base = (1.65 - Ee) / (10.0 - (1.65 - Ee));
    const double k = (1.0 - std::pow(base, 1e-12)) * 100.0;
    ASSERT_GT(k, 0.0);
    ASSERT_LE(k, 1e-7);
    for (double side : {1.0, -1.0}) {
        Clough m(1, p.data());
        commitAt(m, -0.3 * side);
        ErrorStreamCapture capture;
        ASSERT_EQ(m.setTrialStrain(-0.29 * side), 0);
        EXPECT_EQ(capture.text().find("Warning: Clough::SetTrial  : Total stiffness loss\n") != std::string::npos,
                  side > 0.0)
            << capture.text();
        EXPECT_NEAR(m.getTangent(), k, 1e-6 * k);
        EXPECT_NEAR(m.getStress(), -11.0 * side + k * 0.01 * side, 1e-12);
        const int zero = side > 0.0 ? SnapHysteresis::zeroPos : SnapHysteresis::zeroNeg;
        EXPECT_NEAR(m.getTrialRecord(zero), (-0.3 + 11.0 / k) * side, 1e-6 * 11.0 / k);
    }
}

// A strength index of 1 or more (Park-Ang, deltaU 0.1, beta 0: max|d| / 0.1 = 3) is taken as 1 at
// the next qualifying crossing, after its message: the side being loaded keeps no yield force.
TEST(SnapCloughDamage, StrengthIndexOfOneTakesTheWholeYieldForce) {
    ParkAng strength(7, 0.1, 0.0, 1.0);
    CloughDamage m(1, backbone, &strength, nullptr, nullptr, nullptr);
    commitAt(m, 0.3);
    ErrorStreamCapture capture;
    commitAt(m, 0.0);
    EXPECT_NE(capture.text().find("Total loss for strength degradation\n"), std::string::npos) << capture.text();
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyNeg), 0.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::alfaNeg), 0.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyPos), 10.0);
}

// revertToLastCommit after a commit takes the trial back to that commit and keeps it (the step an
// analysis reverts has committed nothing): material and models go on as an unbroken run that made
// the same commit, not from the commit before.
TEST(SnapCloughDamage, RevertAfterACommitKeepsThatCommit) {
    ParkAng strength(7, 1.0, 0.0, 1.0);
    HystereticEnergy stiffness(8, 60.0, 1.0);
    CloughDamage m(1, backbone, &strength, &stiffness, nullptr, nullptr);
    CloughDamage reference(2, backbone, &strength, &stiffness, nullptr, nullptr);
    for (double x : {0.3, -0.35, 0.2, 0.45}) {
        commitAt(m, x);
        commitAt(reference, x);
    }
    m.setTrialStrain(-0.6);  // a trial the revert abandons
    m.revertToLastCommit();
    EXPECT_EQ(m.getTrialRecord(SnapHysteresis::dMax), 0.45);
    EXPECT_EQ(m.getStrain(), 0.45);
    for (double x : {-0.1, -0.5, 0.1, 0.4})
        EXPECT_EQ(commitAt(m, x), commitAt(reference, x)) << x;
    double a = 0.0, b = 0.0;
    ASSERT_TRUE(m.getDamageIndex(a));
    ASSERT_TRUE(reference.getDamageIndex(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, 0.5);
}

// A crossing while the side left stays within its yield deformation reads no index: a strength
// model at D = 0.09 (Park-Ang, deltaU 1) leaves both sides as built.
TEST(SnapCloughDamage, ElasticCrossingReadsNoDamage) {
    ParkAng strength(7, 1.0, 0.0, 1.0);
    CloughDamage m(1, backbone, &strength, nullptr, nullptr, nullptr);
    for (double x : {0.05, -0.09, 0.08, -0.02})
        commitAt(m, x);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyNeg), -10.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::fyPos), 10.0);
    EXPECT_EQ(m.getCommittedRecord(SnapHysteresis::alfaPos), 0.05);
    EXPECT_NEAR(m.getStress(), -2.0, 1e-12);
}

// A pinching deformation kappad (dMax - fMax/kUnload) before the zero-force point switches pinching
// off: after the peak (0.3, 11), an unloading to (0.185, f) with f on the negative pinching line
// puts zeroPos right of dPinch = 0.1 (0.3 - 0.11), and the reloading aims straight at the peak.
TEST(SnapPinching, PinchingDeformationBeforeTheZeroPointGoesStraight) {
    Pinching m(1, pinchingParams(0.5, 0.1).data());
    commitAt(m, 0.3);
    // towards negative: zeroNeg 0.19; fMin -10 at dMin -0.1; dPinch = 0.1 (-0.1 + 0.1) = 0 below zeroNeg
    const double kPinchNeg = -10.0 * 0.5 / (-0.1 - 0.19), f = kPinchNeg * (0.185 - 0.19);
    EXPECT_NEAR(commitAt(m, 0.185), f, 1e-12);
    const double zp = 0.185 - f / 100.0, dPinch = 0.1 * (0.3 - 0.11);
    ASSERT_LT(dPinch, zp);
    m.setTrialStrain(0.2);
    const double k3 = 11.0 / (0.3 - zp);
    EXPECT_NEAR(m.getStress(), k3 * (0.2 - zp), 1e-12);
    EXPECT_NEAR(m.getTangent(), k3, 1e-9);
}

// Along a growing cyclic history with stiffness deterioration, a reloading force never passes the
// unloading line through the committed point: below c.fP + kUnload (d - c.dP) loading towards
// positive, above it towards negative.
TEST(SnapPinching, ReloadingStaysWithinTheUnloadingLine) {
    std::vector<double> energy = pinchingParams(0.4, 0.6);
    energy[12] = 20.0;  // gammaK
    SetDamage model;
    setIndex = 0.3;
    std::vector<std::unique_ptr<UniaxialMaterial>> laws;
    laws.emplace_back(new Pinching(1, pinchingParams(0.4, 0.6).data()));
    laws.emplace_back(new Pinching(2, energy.data()));
    laws.emplace_back(new PinchingDamage(3, pinchingParams(0.4, 0.6).data(), nullptr, &model, nullptr, nullptr));
    int reloading = 0;
    for (auto &law : laws) {
        SnapHysteresis &m = dynamic_cast<SnapHysteresis &>(*law);
        for (int i = 1; i <= 400; i++) {
            const double x = 0.6 * (0.2 + i / 400.0) * std::sin(2.0 * M_PI * i / 37.0);
            const double cd = m.getCommittedRecord(SnapHysteresis::dP), cf = m.getCommittedRecord(SnapHysteresis::fP);
            m.setTrialStrain(x);
            const double bound = cf + m.getTrialRecord(SnapHysteresis::kUnload) * (x - cd);
            if (x >= cd)
                ASSERT_LE(m.getStress(), bound + 1e-12) << "law " << m.getTag() << " step " << i;
            else
                ASSERT_GE(m.getStress(), bound - 1e-12) << "law " << m.getTag() << " step " << i;
            if (std::fabs(m.getStress() - bound) > 1e-9)
                reloading++;
            m.commitState();
        }
    }
    EXPECT_GT(reloading, 300);
    setIndex = 0.0;
}

// A turn towards negative whose unloading stiffness has vanished (stiffness capacity spent, both
// peaks on a residual of 0, so the peak-to-peak stiffness is 0 too) goes on with 1e-7 from the
// committed point: the trial answers for its own strain, not for the abandoned trial before it
// (fMin 0 on the residual: the pinching line is 0 and above the unloading line).
TEST(SnapPinching, VanishedUnloadingStiffnessGoesOnFromTheCommittedPoint) {
    std::vector<double> p = pinchingParams();
    p[4] = 0.0;     // Resfac: the residual plateau carries nothing
    p[12] = 1e-3;   // gammaK: a capacity of 1e-3 fy dy, spent at once
    Pinching m(1, p.data());
    for (double x = -0.25; x >= -2.0; x -= 0.25)
        commitAt(m, x);
    for (double x = -1.75; x <= 2.0; x += 0.25)
        commitAt(m, x);
    ASSERT_EQ(m.getStress(), 0.0);
    m.setTrialStrain(2.5);  // abandoned
    ASSERT_EQ(m.setTrialStrain(1.9), 0);
    EXPECT_DOUBLE_EQ(m.getStrain(), 1.9);
    EXPECT_EQ(m.getTrialRecord(SnapHysteresis::kUnload), 1e-7);
    EXPECT_EQ(m.getStress(), 0.0);  // the larger of the pinching line (0) and the unloading, -1e-8
}

// Elastic cycles inside the yield range: the tangent is elstk and the strength model is not read
// until a prediction reaches zero force; a zero step gives elstk.
TEST(SnapBilinear, ElasticCyclesReadNoDamageUntilZeroForce) {
    SetDamage model;
    setIndex = 0.6;
    Bilinear m(1, bilinearParams().data(), &model, nullptr, nullptr);
    commitAt(m, 0.01);  // the first step starts at zero force: read there
    EXPECT_NEAR(m.getTrialRecord(Bilinear::fyPos), 2.0 + 8.0 * 0.4, 1e-12);
    setIndex = 0.2;
    for (double x : {0.03, 0.02, 0.04, 0.01, 0.03}) {
        m.setTrialStrain(x);
        EXPECT_NEAR(m.getTangent(), 100.0, 1e-9) << x;
        EXPECT_NEAR(m.getStress(), 100.0 * x, 1e-12) << x;
        EXPECT_NEAR(m.getTrialRecord(Bilinear::fyPos), 5.2, 1e-12) << x;  // still the index 0.6
        m.commitState();
    }
    m.setTrialStrain(0.03);
    EXPECT_EQ(m.getTangent(), 100.0);
    m.setTrialStrain(-0.01);  // the prediction 3 - 4 crosses zero: the index 0.2 is read
    EXPECT_NEAR(m.getTrialRecord(Bilinear::fyPos), 2.0 + 8.0 * 0.8, 1e-12);
    EXPECT_NEAR(m.getTrialRecord(Bilinear::fyNeg), -2.0 - 8.0 * 0.8, 1e-12);
    setIndex = 0.0;
}

// A strength index of 1 or more puts both yield forces at the residual forces; an index back at 0
// gives the input yield forces again. Without models the damage response is three zeros.
TEST(SnapBilinear, StrengthIndexBeyondOneAndBack) {
    SetDamage model;
    Bilinear m(1, bilinearParams().data(), &model, nullptr, nullptr);
    setIndex = 1.7;
    commitAt(m, 0.3);
    EXPECT_EQ(m.getTrialRecord(Bilinear::fyPos), 2.0);
    EXPECT_EQ(m.getTrialRecord(Bilinear::fyNeg), -2.0);
    setIndex = 0.0;
    commitAt(m, -0.3);  // crossing zero: read again
    EXPECT_EQ(m.getTrialRecord(Bilinear::fyPos), 10.0);
    EXPECT_EQ(m.getTrialRecord(Bilinear::fyNeg), -10.0);

    Bilinear bare(2, bilinearParams().data(), nullptr, nullptr, nullptr);
    commitAt(bare, 0.3);
    Information info(Vector(3));
    (*info.theVector)(0) = (*info.theVector)(1) = (*info.theVector)(2) = 9.0;
    EXPECT_EQ(bare.getResponse(6, info), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ((*info.theVector)(i), 0.0) << i;
}

// A stiffness index of 1 without hardening leaves no elastic stiffness (kHard 0): the law goes on
// with 1e-7, finite forces on the residual bound.
TEST(SnapBilinear, LostElasticStiffnessWithoutHardeningStaysFinite) {
    SetDamage model;
    setIndex = 1.0;
    Bilinear m(1, bilinearParams(0.0, 0.0).data(), nullptr, &model, nullptr);
    for (double x : {0.05, 0.3, -0.2, 0.4}) {
        m.setTrialStrain(x);
        EXPECT_TRUE(std::isfinite(m.getStress())) << x;
        EXPECT_TRUE(std::isfinite(m.getTangent())) << x;
        m.commitState();
    }
    EXPECT_EQ(m.getTrialRecord(Bilinear::kUnload), 1e-7);
    setIndex = 0.0;
}

// Class tags, class-type texts and the printed state of the family (any flag).
TEST(SnapFamily, ClassTagsNamesAndPrintedState) {
    std::unique_ptr<UniaxialMaterial> laws[] = {
        std::unique_ptr<UniaxialMaterial>(new Clough(1, cloughParams().data())),
        std::unique_ptr<UniaxialMaterial>(new CloughHenry(2, cloughParams().data())),
        std::unique_ptr<UniaxialMaterial>(new CloughDamage(3, backbone, nullptr, nullptr, nullptr, nullptr)),
        std::unique_ptr<UniaxialMaterial>(new Pinching(4, pinchingParams().data())),
        std::unique_ptr<UniaxialMaterial>(new PinchingDamage(5, pinchingParams().data(), nullptr, nullptr, nullptr, nullptr)),
        std::unique_ptr<UniaxialMaterial>(new Bilinear(6, bilinearParams().data(), nullptr, nullptr, nullptr)),
    };
    const struct {
        int classTag;
        const char *type, *text;
    } want[] = {
        {3002, "Clough", "BondSlipMaterial Tag: 1\nD : 0.05\nF : 5\nEK: 100\n\n"},
        {0, "CloughHenry", "BondSlipMaterial Tag: 2\nD : 0.05\nF : 5\nEK: 100\n\n"},
        {3004, "CloughDamage", "BondSlipMaterial Tag: 3\nD : 0.05\nF : 5\nEK: 100\n\n"},
        {3003, "Pinching", "BondSlipMaterial Tag: 4\nD : 0.05\nF : 5\nEK: 100\nInput Parameters:\n\n"},
        {3005, "PinchingDamage", "BondSlipMaterial Tag: 5\nD : 0.05\nF : 5\nEK: 100\nInput Parameters:\n\n"},
        {3001, "Bilinear", "Bilinear Tag: 6\nd : 0.05\nf : 5\nek: 100\n\n"},
    };
    for (int i = 0; i < 6; i++) {
        laws[i]->setTrialStrain(0.05);
        EXPECT_EQ(laws[i]->getClassTag(), want[i].classTag) << want[i].type;
        EXPECT_STREQ(laws[i]->classTypeName(), want[i].type);
        for (int flag : {0, 2}) {
            ErrorStreamCapture capture;
            laws[i]->Print(errorStream, flag);
            EXPECT_EQ(capture.text(), want[i].text) << want[i].type << " flag " << flag;
        }
    }
}

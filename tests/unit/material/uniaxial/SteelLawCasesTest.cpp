// The bilinear, Menegotto-Pinto and hardening-plasticity steels against closed forms written out
// here: first loading, reversals, isotropic shifts, the committed records, parameters and the
// printed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"

namespace {

using Mat = std::unique_ptr<UniaxialMaterial>;

// The committed record a material sends, as doubles.
std::vector<double> committedRecord(UniaxialMaterial &m) {
    ByteChannel c;
    EXPECT_GE(m.sendSelf(0, c), 0);
    std::vector<double> v(c.bytes.size() / 8);
    memcpy(v.data(), c.bytes.data(), 8 * v.size());
    return v;
}

void commitAt(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        m.setTrialStrain(e);
        m.commitState();
    }
}

std::string printed(UniaxialMaterial &m, int flag) {
    RecordingStream s;
    m.Print(s, flag);
    return s.text;
}

}  // namespace

// A trial strain within the round-off tolerance of the committed strain, after a trial of the same
// step moved elsewhere, gives back the committed stress and tangent exactly (the laws that test the
// increment against the committed strain).
TEST(SteelLawCases, TrialAtTheCommittedStrainAfterAnotherTrial) {
    struct Case {
        const char *name;
        std::function<UniaxialMaterial *()> make;
        std::vector<double> history;
    };
    const std::vector<Case> cases = {
        {"Steel01", [] { return new Steel01(1, 60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0); }, {0.004, 0.01, 0.002}},
        {"Steel03", [] { return new Steel03(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0); },
         {0.004, 0.01, 0.002}},
        {"SteelMP", [] { return new SteelMP(1, 60.0, 29000.0, 0.02, 20.0, 18.5, 0.15, 0.01, 2.0); },
         {0.004, 0.01, 0.002}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Mat m(c.make());
        commitAt(*m, c.history);
        const double eC = m->getStrain(), sC = m->getStress(), tC = m->getTangent();
        for (double away : {eC + 0.006, eC - 0.006}) {
            m->setTrialStrain(away);
            ASSERT_NE(m->getStress(), sC);
            m->setTrialStrain(eC + 1.0e-16);
            EXPECT_EQ(m->getStress(), sC) << "after a trial at " << away;
            EXPECT_EQ(m->getTangent(), tC) << "after a trial at " << away;
        }
    }
}

// Steel01: the first non-zero increment only sets the direction; with a1 = a3 = 0 the shift factors
// of the committed record stay exactly 1 along a cyclic history of growing amplitude, and the
// stress on either bound is b E0 eps +- fy (1 - b) with the tangent b E0.
TEST(SteelLawCases, Steel01ShiftFactorsAndTheFirstIncrement) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02;
    for (double first : {0.01, -0.01}) {
        Steel01 m(1, fy, E0, b, 0.4, 1.0, 0.4, 1.0);
        m.setTrialStrain(first);
        m.commitState();
        const std::vector<double> r = committedRecord(m);
        EXPECT_EQ(r[12], first > 0.0 ? 1.0 : -1.0) << "direction";
        EXPECT_EQ(r[10], 1.0) << "shiftP after the first increment";
        EXPECT_EQ(r[11], 1.0) << "shiftN after the first increment";
        EXPECT_EQ(r[8], 0.0) << "epsMin";
        EXPECT_EQ(r[9], 0.0) << "epsMax";
        // further loading the same way stays on the unshifted bound
        m.setTrialStrain(2.0 * first);
        EXPECT_NEAR(m.getStress(), b * E0 * 2.0 * first + (first > 0.0 ? 1.0 : -1.0) * fy * (1.0 - b), 1e-12);
    }
    Steel01 plain(1, fy, E0, b, 0.0, 1.0, 0.0, 1.0);
    for (int k = 1; k <= 6; k++) {
        const double a = 0.004 * k;
        for (double e : {a, -a}) {
            plain.setTrialStrain(e);
            EXPECT_NEAR(plain.getStress(), b * E0 * e + (e > 0.0 ? 1.0 : -1.0) * fy * (1.0 - b), 1e-11) << e;
            EXPECT_EQ(plain.getTangent(), b * E0) << e;
            plain.commitState();
            const std::vector<double> r = committedRecord(plain);
            EXPECT_EQ(r[10], 1.0);
            EXPECT_EQ(r[11], 1.0);
        }
    }
    // a1 > 0: the committed shiftN after the reversal from e1 is 1 + a1 (e1 / (2 a2 fy/E0))^0.8
    Steel01 hard(1, fy, E0, b, 0.4, 2.0, 0.0, 55.0);
    commitAt(hard, {0.012, 0.0});
    EXPECT_NEAR(committedRecord(hard)[11], 1.0 + 0.4 * std::pow(0.012 / (2.0 * 2.0 * fy / E0), 0.8), 1e-14);
    EXPECT_EQ(committedRecord(hard)[10], 1.0);
}

// Steel01: revertToStart keeps the parameters and zeroes an existing sensitivity history; an
// unknown parameter id changes nothing, the trial tangent included; the initial-tangent derivative
// is 1 only while E0 is active.
TEST(SteelLawCases, Steel01RevertToStartAndParameterRefusals) {
    Steel01 m(1, 60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0);
    m.activateParameter(2);
    m.setTrialStrain(0.01);
    ASSERT_EQ(m.commitSensitivity(0.5, 0, 1), 0);
    m.commitState();
    m.setTrialStrain(0.011);
    const double loaded = m.getStressSensitivity(0, false);
    EXPECT_NE(loaded, 0.0);
    m.revertToStart();
    EXPECT_EQ(m.getStrain(), 0.0);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 29000.0);
    const std::vector<double> r = committedRecord(m);
    EXPECT_EQ(std::vector<double>(r.begin() + 1, r.begin() + 8),
              (std::vector<double>{60.0, 29000.0, 0.02, 0.3, 1.0, 0.3, 1.0}));
    // the history is zero: an elastic trial gives Ss + dE (eps - epsC) - E0 Se = eps
    m.setTrialStrain(0.001);
    EXPECT_NEAR(m.getStressSensitivity(0, false), 0.001, 1e-18);
    EXPECT_EQ(m.getInitialTangentSensitivity(0), 1.0);
    for (int id : {0, 1, 3, 4, 7}) {
        m.activateParameter(id);
        EXPECT_EQ(m.getInitialTangentSensitivity(0), 0.0) << id;
    }

    const char *unknown[] = {"fu"}, *sigmaY[] = {"sigmaY"}, *Fy[] = {"Fy"}, *a4[] = {"a4"};
    Parameter p(1, 0);
    EXPECT_EQ(m.setParameter(unknown, 1, p), -1);
    EXPECT_EQ(m.setParameter(sigmaY, 1, p), 0);
    EXPECT_EQ(m.setParameter(Fy, 1, p), 0);
    EXPECT_EQ(m.setParameter(a4, 1, p), 0);
    m.setTrialStrain(0.01);
    const double tangent = m.getTangent();
    ASSERT_EQ(tangent, 580.0);
    Information info(1.0);
    EXPECT_EQ(m.updateParameter(8, info), -1);
    EXPECT_EQ(m.updateParameter(0, info), -1);
    EXPECT_EQ(m.getTangent(), tangent);
    Information fy(70.0);
    EXPECT_EQ(m.updateParameter(1, fy), 0);
    EXPECT_EQ(m.getTangent(), 29000.0) << "a known id sets the trial tangent to E0";
}

// Steel02: the first branch from the virgin state runs from (0, 0) towards (epsY, fy) with R = R0;
// far beyond epsY it meets the asymptote fy + b E0 (eps - epsY); a trial of zero increment is
// branch 3 and stays virgin-like; the initial stress shifts the strain.
TEST(SteelLawCases, Steel02FirstBranchVirginStateAndInitialStress) {
    const double fy = 60.0, E0 = 30000.0, b = 0.02, R0 = 18.0, epsY = fy / E0;
    auto firstBranch = [&](double eps) {
        const double r = eps / epsY, u = std::pow(1.0 + std::pow(std::fabs(r), R0), 1.0 / R0);
        return (b * r + (1.0 - b) * r / u) * fy;
    };
    Steel02 m(1, fy, E0, b, R0, 0.925, 0.15);
    for (double eps : {1.0e-5, 4.0e-4, 0.002, 0.003, 0.01}) {
        m.setTrialStrain(eps);
        EXPECT_NEAR(m.getStress(), firstBranch(eps), 1e-12 * fy) << eps;
    }
    m.setTrialStrain(1.0e-5);
    EXPECT_NEAR(m.getStress(), E0 * 1.0e-5, 1e-9 * fy);
    EXPECT_NEAR(m.getTangent(), E0, 1e-9 * E0);
    m.setTrialStrain(0.2);
    EXPECT_NEAR(m.getStress(), fy + b * E0 * (0.2 - epsY), 1e-12 * fy);
    EXPECT_NEAR(m.getTangent(), b * E0, 1e-9 * E0);

    // zero increment from the virgin state: branch 3, committed; then the law is the virgin one
    Steel02 v(1, fy, E0, b, R0, 0.925, 0.15, 0.0, 1.0, 0.0, 1.0, 0.0), fresh(1, fy, E0, b, R0, 0.925, 0.15);
    v.setTrialStrain(0.0);
    EXPECT_EQ(v.getStress(), 0.0);
    EXPECT_EQ(v.getTangent(), E0);
    v.commitState();
    EXPECT_EQ(committedRecord(v)[17], 3.0);
    for (double eps : {-0.003, -0.001, 0.004}) {
        v.setTrialStrain(eps);
        fresh.setTrialStrain(eps);
        EXPECT_EQ(v.getStress(), fresh.getStress()) << eps;
        EXPECT_EQ(v.getTangent(), fresh.getTangent()) << eps;
        v.commitState();
        fresh.commitState();
    }

    // the initial stress: at a command strain 0 the stress is s and the strain s/E0
    const double s = 12.0;
    Steel02 pre(1, fy, E0, b, R0, 0.925, 0.15, 0.0, 1.0, 0.0, 1.0, s);
    pre.setTrialStrain(0.0);
    EXPECT_EQ(pre.getStress(), s);
    EXPECT_EQ(pre.getTangent(), E0);
    EXPECT_EQ(pre.getStrain(), s / E0);
    pre.commitState();
    pre.setTrialStrain(0.001);
    EXPECT_EQ(pre.getStrain(), 0.001 + s / E0);
}

// Steel02 in a step of several trials: every trial starts from the committed state, so a trial that
// reverses and one that goes on along the branch give what they give alone; with a1 = a3 = 0 the
// committed target after a reversal lies on the unshifted asymptote.
TEST(SteelLawCases, Steel02TrialsStartFromTheCommittedState) {
    const double fy = 60.0, E0 = 30000.0, b = 0.02, epsY = fy / E0, Esh = b * E0;
    auto make = [] { return new Steel02(1, 60.0, 30000.0, 0.02, 20.0, 0.925, 0.15, 0.0, 1.0, 0.0, 1.0, 0.0); };
    Mat m(make());
    commitAt(*m, {0.01});
    for (double e : {0.015, -0.01, 0.0, 0.012}) {
        Mat alone(make());
        commitAt(*alone, {0.01});
        alone->setTrialStrain(e);
        m->setTrialStrain(e);
        EXPECT_EQ(m->getStress(), alone->getStress()) << e;
        EXPECT_EQ(m->getTangent(), alone->getTangent()) << e;
    }
    // the reversal from 0.01: reversal point the committed one, target on -fy + Esh (eps + epsY)
    Mat c(make());
    commitAt(*c, {0.01});
    const double sigR = c->getStress();
    commitAt(*c, {0.005});
    std::vector<double> r = committedRecord(*c);
    EXPECT_EQ(r[15], 0.01);
    EXPECT_EQ(r[16], sigR);
    EXPECT_NEAR(r[14], Esh * (r[13] + epsY) - fy, 1e-12 * fy);
    EXPECT_NEAR(r[14], sigR + E0 * (r[13] - 0.01), 1e-10 * fy) << "on the elastic line through the reversal";
    // and back from compression: target on fy + Esh (eps - epsY)
    commitAt(*c, {-0.02, -0.01});
    r = committedRecord(*c);
    EXPECT_NEAR(r[14], fy + Esh * (r[13] - epsY), 1e-12 * fy);
}

// Steel03: R(0) = 0.6 r when cR1, cR2 < 0.1 and r otherwise; the first loading continues after its
// commit on the same curve; a reversal from tension starts at the committed point with tangent E0;
// with a1 = a3 = 0 the shift factors stay 1.
TEST(SteelLawCases, Steel03TransitionFirstLoadingAndReversal) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02, r = 20.0;
    Steel03 low(1, fy, E0, b, r, 0.0, 0.0, 0.0, 55.0, 0.0, 55.0), general(2, fy, E0, b, r, 0.925, 0.15, 0.0, 55.0,
                                                                             0.0, 55.0);
    EXPECT_EQ(committedRecord(low)[24], 0.6 * r);
    EXPECT_EQ(committedRecord(general)[24], r);

    auto curve = [&](double eps, double R) {
        const double t = 1.0 + std::pow(std::fabs(eps / (fy / E0)), R);
        return E0 * (1.0 - b) * eps / std::pow(t, 1.0 / R) + b * E0 * eps;
    };
    Steel03 m(1, fy, E0, b, r, 0.925, 0.15, 0.0, 55.0, 0.0, 55.0);
    m.setTrialStrain(0.001);
    EXPECT_NEAR(m.getStress(), curve(0.001, r), 1e-12 * fy);
    m.commitState();
    for (double eps : {0.0015, 0.002, 0.004, 0.02}) {
        m.setTrialStrain(eps);
        EXPECT_NEAR(m.getStress(), curve(eps, r), 1e-10 * fy) << eps;
        m.commitState();
    }
    const double eC = m.getStrain(), sC = m.getStress();
    m.setTrialStrain(eC - 1.0e-9);
    EXPECT_NEAR(m.getStress(), sC - E0 * 1.0e-9, 1e-9 * fy);
    EXPECT_NEAR(m.getTangent(), E0, 1e-6 * E0);
    // a cycle with a1 = a3 = 0 keeps the shift factors at 1
    commitAt(m, {0.0, -0.02, 0.0, 0.03, -0.03});
    std::vector<double> rec = committedRecord(m);
    EXPECT_EQ(rec[13], 1.0);
    EXPECT_EQ(rec[14], 1.0);
    // the targets lie on the bounds Esh eps +- fy (1 - b)
    EXPECT_NEAR(rec[17], b * E0 * rec[16] - fy * (1.0 - b), 1e-10 * fy);
}

// SteelMP: with a1 = 0 the targets lie on asymptotes through (+-epsY, +-fy); an update of fy, E0 or b
// returns a loaded material to the virgin state and clears the active parameter; a
// commitSensitivity without a strain increment stores nothing.
TEST(SteelLawCases, SteelMPAsymptotesUpdatesAndHeldSensitivity) {
    const double fy = 60.0, E0 = 29000.0, b = 0.02, epsY = fy / E0, Esh = b * E0;
    SteelMP m(1, fy, E0, b, 20.0, 18.5, 0.15, 0.0, 0.0);
    commitAt(m, {0.01, 0.004});
    std::vector<double> r = committedRecord(m);
    EXPECT_NEAR(r[13], Esh * (r[12] + epsY) - fy, 1e-12 * fy);
    commitAt(m, {-0.01, -0.004});
    r = committedRecord(m);
    EXPECT_NEAR(r[13], Esh * (r[12] - epsY) + fy, 1e-12 * fy);

    SteelMP s(1, fy, E0, b, 20.0, 18.5, 0.15, 0.01, 2.0), fresh(1, 65.0, E0, b, 20.0, 18.5, 0.15, 0.01, 2.0);
    s.activateParameter(2);
    s.setTrialStrain(0.01);
    s.commitSensitivity(0.0, 0, 1);
    s.commitState();
    s.setTrialStrain(0.012);
    s.commitSensitivity(1.0e-3, 0, 1);
    s.commitState();
    EXPECT_EQ(s.getStrainSensitivity(0), 1.0e-3);
    // no increment: the history stays
    s.setTrialStrain(0.012);
    EXPECT_EQ(s.commitSensitivity(5.0, 0, 1), 0);
    EXPECT_EQ(s.getStrainSensitivity(0), 1.0e-3);
    EXPECT_EQ(s.getInitialTangentSensitivity(0), 1.0);
    Information fy65(65.0);
    EXPECT_EQ(s.updateParameter(1, fy65), 0);
    EXPECT_EQ(s.getInitialTangentSensitivity(0), 0.0) << "the active parameter is cleared";
    EXPECT_EQ(s.getStrain(), 0.0);
    EXPECT_EQ(s.getStress(), 0.0);
    EXPECT_EQ(committedRecord(s), committedRecord(fresh));
    for (double e : {0.003, 0.02, -0.01}) {
        s.setTrialStrain(e);
        fresh.setTrialStrain(e);
        EXPECT_EQ(s.getStress(), fresh.getStress()) << e;
        s.commitState();
        fresh.commitState();
    }
    Information any(1.0);
    EXPECT_EQ(s.updateParameter(-1, any), -1);
    EXPECT_EQ(s.updateParameter(4, any), -1);
}

// Hardening: elastic below sigmaY; a plastic trial followed in the same step by an elastic one and
// a commit leaves the plastic strain where it was; repeating the last trial strain changes nothing,
// after a revert too; the plastic tangent grows with eta/dt.
TEST(SteelLawCases, HardeningTrialsWithinAStepAndViscosity) {
    HardeningMaterial m(1, 1000.0, 10.0, 40.0, 60.0);
    m.setTrialStrain(0.008);
    EXPECT_EQ(m.getStress(), 8.0);
    EXPECT_EQ(m.getTangent(), 1000.0);
    m.setTrialStrain(0.03);
    EXPECT_NEAR(m.getTangent(), 1000.0 * 100.0 / 1100.0, 1e-12);
    m.setTrialStrain(0.005);
    m.commitState();
    EXPECT_EQ(committedRecord(m)[6], 0.0) << "committed plastic strain";
    m.setTrialStrain(0.03);
    const double s1 = m.getStress(), t1 = m.getTangent();
    m.setTrialStrain(0.03);
    EXPECT_EQ(m.getStress(), s1);
    m.revertToLastCommit();
    m.setTrialStrain(0.03);
    EXPECT_EQ(m.getStress(), s1);
    EXPECT_EQ(m.getTangent(), t1);
    // after the revert the next trial starts from the committed plastic variables
    m.revertToLastCommit();
    m.setTrialStrain(-0.001);
    EXPECT_EQ(m.getStress(), -1.0);

    const double saved = ops_Dt;
    double previous = 0.0;
    for (double dt : {1.0, 0.1, 0.01}) {
        ops_Dt = dt;
        HardeningMaterial v(1, 1000.0, 10.0, 40.0, 60.0, 5.0);
        v.setTrialStrain(0.03);
        const double etadt = 5.0 / dt;
        EXPECT_NEAR(v.getTangent(), 1000.0 * (100.0 + etadt) / (1100.0 + etadt), 1e-9) << dt;
        EXPECT_GT(v.getTangent(), previous);
        previous = v.getTangent();
    }
    ops_Dt = saved;
}

// UniaxialJ2Plasticity: an elastic excursion leaves nothing behind; after tension yield the
// compressive yield lies sigmaY + Hiso alpha below the back stress, and a revert gives the
// committed state back; an elastic step still records its stress and strain sensitivities.
TEST(SteelLawCases, UniaxialJ2YieldSurfaceAndElasticSensitivities) {
    const double E = 1000.0, sY = 10.0, Hkin = 30.0, Hiso = 70.0;
    UniaxialJ2Plasticity m(1, E, sY, Hkin, Hiso);
    commitAt(m, {0.005, -0.006, 0.0});
    EXPECT_EQ(m.getStress(), 0.0);
    std::vector<double> r = committedRecord(m);
    EXPECT_EQ(r[5], 0.0);
    EXPECT_EQ(r[6], 0.0);
    EXPECT_EQ(r[7], 0.0);

    commitAt(m, {0.03});
    const double w = E + Hkin + Hiso, dGamma = (E * 0.03 - sY) / w;
    const double back = Hkin * dGamma, radius = sY + Hiso * dGamma;
    r = committedRecord(m);
    EXPECT_NEAR(r[6], back, 1e-12);
    EXPECT_NEAR(r[7], dGamma, 1e-15);
    // the elastic range after the reversal reaches down to back - radius
    const double epsP = dGamma, yieldStrain = (back - radius) / E + epsP;
    m.setTrialStrain(yieldStrain + 1.0e-6);
    EXPECT_EQ(m.getTangent(), E);
    EXPECT_NEAR(m.getStress(), back - radius + E * 1.0e-6, 1e-9);
    m.setTrialStrain(yieldStrain - 1.0e-6);
    EXPECT_NEAR(m.getTangent(), E * (Hkin + Hiso) / w, 1e-12);
    // a revert gives the committed state back (the trial of a failed try does not stay)
    const double committedStress = E * (0.03 - dGamma);
    m.revertToLastCommit();
    EXPECT_EQ(m.getStrain(), 0.03);
    EXPECT_NEAR(m.getStress(), committedStress, 1e-12);
    EXPECT_NEAR(m.getTangent(), E * (Hkin + Hiso) / w, 1e-12);

    // an elastic step with an E-sensitivity: row 3 = (dEps - Sp) E + (eps - epsP) dE, row 4 = dEps
    UniaxialJ2Plasticity s(1, E, sY, Hkin, Hiso);
    s.activateParameter(2);
    s.setTrialStrain(0.004);
    ASSERT_EQ(s.commitSensitivity(2.0e-4, 0, 1), 0);
    s.commitState();
    EXPECT_NEAR(s.getStressSensitivity(1, false), 2.0e-4 * E + 0.004, 1e-15);
    EXPECT_EQ(s.getStrainSensitivity(1), 2.0e-4);
}

// The printed texts, whatever the flag.
TEST(SteelLawCases, PrintedTexts) {
    Steel01 s1(3, 60.0, 29000.0, 0.02, 0.1, 2.0, 0.3, 4.0);
    Steel02 s2(4, 60.0, 30000.0, 0.02);
    Steel03 s3(5, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.3, 4.0);
    SteelMP mp(6, 60.0, 29000.0, 0.02, 20.0, 18.5, 0.15, 0.01, 2.0);
    HardeningMaterial h(7, 1000.0, 10.0, 40.0, 60.0, 5.0);
    UniaxialJ2Plasticity j(8, 1000.0, 10.0, 60.0, 40.0);
    s2.setTrialStrain(0.001);
    // Steel02 prints its trial state
    char buf[160];
    snprintf(buf, sizeof buf, "Steel02:(strain, stress, tangent) %g %g %g\n", 0.001, s2.getStress(), s2.getTangent());
    const std::vector<std::pair<UniaxialMaterial *, std::string>> cases = {
        {&s1, "Steel01 tag: 3\n  fy: 60   E0: 29000   b:  0.02   a1: 0.1   a2: 2   a3: 0.3   a4: 4 "},
        {&s2, buf},
        {&s3, "Steel03 tag: 5\n fy: 60   E0: 29000   b: 0.02   r:  20 cR1: 0.925 cR2: 0.15\n  a1: 0.1   a2: 2 "
              "  a3: 0.3   a4: 4 "},
        {&mp, "SteelMP tag: 6\n fy: 60   E0: 29000   b: 0.02   r0:  20\n  CR1: 18.5   CR2: 0.15   a1: 0.01   a2: 2 "},
        {&h, "HardeningMaterial, tag: 7\n  E: 1000\n  sigmaY: 10\n  Hiso: 40\n  Hkin: 60\n  eta: 5\n"},
        {&j, "UniaxialJ2Plasticity, tag: 8\n  E: 1000\n  sigmaY: 10\n  Hiso: 40\n  Hkin: 60\n"},
    };
    for (const auto &c : cases) {
        for (int flag : {0, 1, 2, -1})
            EXPECT_EQ(printed(*c.first, flag), c.second) << c.first->getTag() << " flag " << flag;
    }
}

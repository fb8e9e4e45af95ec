// The pinching hysteretic law and the modified Ibarra-Krawinkler bilinear law against closed forms
// written out here: envelopes, reversals, pinching, damage, failure and deterioration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../../channel/ByteChannel.h"
#include "../../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"

namespace {

std::vector<double> committedRecord(UniaxialMaterial &m) {
    ByteChannel c;
    EXPECT_GE(m.sendSelf(0, c), 0);
    std::vector<double> v(c.bytes.size() / 8);
    memcpy(v.data(), c.bytes.data(), 8 * v.size());
    return v;
}

int receive(UniaxialMaterial &m, const std::vector<double> &record) {
    ByteChannel c;
    c.bytes.assign(reinterpret_cast<const char *>(record.data()), 8 * record.size());
    FEM_ObjectBroker broker;
    return m.recvSelf(0, c, broker);
}

void commitAt(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        m.setTrialStrain(e);
        m.commitState();
    }
}

TrilinearEnvelope envelope(double mom3 = 20.0) {
    TrilinearEnvelope b;
    const double v[12] = {10, 0.01, 15, 0.02, mom3, 0.04, -10, -0.01, -15, -0.02, -mom3, -0.04};
    b.set(v);
    return b;
}

}  // namespace

// HystereticMaterial: strain 0 on a fresh material; a strain within eps of the committed one gives
// the committed stress and tangent, not those of the trial before; the residual branch beyond rot3p; straight reloading
// to the previous peak without pinching or damage; the damage of a side never loaded past its
// first point; the two-point form's stored points.
TEST(HystereticLawCases, EnvelopeReloadingDamageAndForms) {
    HystereticMaterial m(1, envelope(), 0.5, 0.5, 0.1, 0.05, 0.0);
    m.setTrialStrain(0.0);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 1000.0);
    commitAt(m, {0.005});
    m.setTrialStrain(0.012);
    const double s1 = m.getStress(), t1 = m.getTangent();
    ASSERT_EQ(s1, 11.0);
    ASSERT_EQ(t1, 500.0);
    // the trial state of a strain given up does not stay: the committed state (README
    // held-trial-at-committed-strain)
    m.setTrialStrain(0.005 + 1e-17);
    EXPECT_EQ(m.getStrain(), 0.005 + 1e-17);
    EXPECT_EQ(m.getStress(), 5.0);
    EXPECT_EQ(m.getTangent(), 1000.0);

    // beyond rot3p: flat (E3p <= 0) at mom3p with 1e-9 E1p, or the third branch on (E3p > 0)
    HystereticMaterial flat(1, envelope(15.0), 0.5, 0.5, 0.0, 0.0, 0.0), rising(1, envelope(), 0.5, 0.5, 0.0, 0.0, 0.0);
    flat.setTrialStrain(0.06);
    EXPECT_EQ(flat.getStress(), 15.0);
    EXPECT_EQ(flat.getTangent(), 1000.0 * 1e-9);
    rising.setTrialStrain(0.06);
    EXPECT_NEAR(rising.getStress(), 20.0 + 250.0 * 0.02, 1e-12);
    EXPECT_EQ(rising.getTangent(), 250.0);

    // no pinching, no damage: unloading from 0.03 (17.5) with Emax 1000 to 0.0125, reloading on
    // the straight line from there to the peak; the negative side likewise
    HystereticMaterial s(1, envelope(), 1.0, 1.0, 0.0, 0.0, 0.0);
    commitAt(s, {0.03, 0.02});
    EXPECT_NEAR(s.getStress(), 17.5 - 10.0, 1e-12);
    EXPECT_EQ(s.getTangent(), 1000.0);
    commitAt(s, {0.0125, -0.01, -0.005});
    for (double e : {0.0, 0.02, 0.029}) {
        // the negative unloading from -0.01 (-10) reaches zero at -0.0; the line from 0 to (0.03, 17.5)
        s.setTrialStrain(e);
        const double zero = committedRecord(s)[21];
        EXPECT_NEAR(s.getStress(), 17.5 * (e - zero) / (0.03 - zero), 1e-10) << e;
    }

    // damage: a reversal from a positive peak within rot1p leaves the negative target alone
    HystereticMaterial d(1, envelope(), 0.5, 0.5, 0.5, 0.5, 0.0);
    commitAt(d, {-0.02, 0.008, 0.0});
    EXPECT_EQ(committedRecord(d)[19], -0.02) << "negPeak unchanged";
    commitAt(d, {0.02, 0.0});
    EXPECT_LT(committedRecord(d)[19], -0.02) << "past rot1p the damage grows the target";

    // the two-point form: mid points stored, the line of the stored positive points written
    testing::internal::CaptureStderr();
    std::unique_ptr<HystereticMaterial> two(
        HystereticMaterial::twoPoint(1, 10, 0.01, 20, 0.03, -10, -0.01, -20, -0.03, 0.5, 0.5, 0, 0, 0));
    const std::string line = testing::internal::GetCapturedStderr();
    const std::vector<double> r = committedRecord(*two);
    EXPECT_EQ(r[3], 15.0);
    EXPECT_EQ(r[4], 0.02);
    EXPECT_EQ(r[6], 0.03);
    EXPECT_EQ(r[10], -0.02);
    EXPECT_EQ(line, "10 15 20 0.01 0.02 0.03\n");
}

// Unloading that would cross zero stress before the zero-crossing strain is held at 0 with 1e-9
// times the largest slope of the side being left. The unloading line runs from the committed point
// to that strain with the slope Emax k, so only a state whose stress lies above that line (a
// received record) reaches the clamp.
TEST(HystereticLawCases, UnloadingHeldAtZeroStress) {
    HystereticMaterial m(1, envelope(), 0.5, 0.5, 0.0, 0.0, 0.0);
    commitAt(m, {-0.02, -0.015});
    std::vector<double> r = committedRecord(m);
    ASSERT_EQ(r[23], 1.0) << "reloading towards positive";
    r[21] = -0.002;  // negZero
    r[24] = -1.0;    // stress at -0.015
    ASSERT_EQ(receive(m, r), 0);
    m.setTrialStrain(-0.012);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 1000.0 * 1e-9);
    RecordingStream s;
    m.Print(s, 0);
    EXPECT_EQ(s.text.substr(0, s.text.find('\n', s.text.find('\n') + 1) + 1),
              "Hysteretic Material, tag: 1\nmom1p: 10\n");
}

namespace {

// Ke 1000, As AsNeg 0.01, My +-10, lamdas as given, Cs Ck Ca Cd 1, thetap 0.03, thetapc 0.1, K 0.4,
// thetau 0.2, PD 1
Bilin *bilin(double lamdaS = 10.0, double lamdaK = 10.0, double lamdaD = 10.0) {
    const double p[23] = {1000, 0.01, 0.01, 10, -10, lamdaS, lamdaK, 0, lamdaD, 1, 1, 1, 1,
                          0.03, 0.03, 0.1, 0.1, 0.4, 0.4, 0.2, 0.2, 1, 1};
    return new Bilin(1, p);
}

}  // namespace

// Bilin's envelope: elastic to My/Ke, hardening As Ke, the cap at thetay + thetap, the post-capping
// slope down to the residual K My, then 1e-7; past thetau failure for good.
TEST(BilinLawCases, EnvelopeResidualAndFailure) {
    const double Ke = 1000.0, My = 10.0, cp = 0.01 + 0.03, capForce = My + 0.01 * Ke * 0.03;
    const double alphaCap = -(0.01 * Ke * cp + My) / (Ke * 0.1);
    auto run = [](Bilin &m, double to) {
        const int n = 200;
        const double from = m.getStrain();
        for (int i = 1; i <= n; i++) {
            m.setTrialStrain(from + (to - from) * i / n);
            m.commitState();
        }
    };
    std::unique_ptr<Bilin> m(bilin());
    m->setTrialStrain(0.005);
    EXPECT_DOUBLE_EQ(m->getStress(), 5.0);
    EXPECT_EQ(m->getTangent(), Ke);
    m->revertToStart();
    run(*m, 0.02);
    EXPECT_NEAR(m->getStress(), My + 10.0 * 0.01, 1e-9);
    EXPECT_NEAR(m->getTangent(), 0.01 * Ke, 1e-9);
    run(*m, cp);
    EXPECT_NEAR(m->getStress(), capForce, 1e-9);
    run(*m, 0.07);
    EXPECT_NEAR(m->getStress(), capForce + alphaCap * Ke * (0.07 - cp), 1e-9);
    run(*m, 0.15);
    EXPECT_NEAR(m->getStress(), 0.4 * My, 1e-6);
    EXPECT_NEAR(m->getTangent(), 1e-7, 1e-12);
    run(*m, 0.21);
    EXPECT_EQ(m->getStress(), 1e-10);
    EXPECT_EQ(m->getTangent(), 1e-7);
    run(*m, 0.1);
    EXPECT_NEAR(std::fabs(m->getStress()), 1e-10, 1e-16) << "failed for good";
    run(*m, -0.1);
    EXPECT_NEAR(std::fabs(m->getStress()), 1e-10, 1e-16);
}

// Without reference energies nothing deteriorates: a repeated cycle gives the same loop; with them
// the unloading stiffness falls but never below 0.1 Ke; a repeated trial strain gives one answer.
TEST(BilinLawCases, DeteriorationAndItsFloor) {
    auto cycle = [](Bilin &m, double amp, std::vector<double> &stresses) {
        for (double t : {amp, 0.0, -amp, 0.0}) {
            const double from = m.getStrain();
            for (int i = 1; i <= 20; i++) {
                m.setTrialStrain(from + (t - from) * i / 20);
                m.setTrialStrain(from + (t - from) * i / 20);
                m.commitState();
                stresses.push_back(m.getStress());
            }
        }
    };
    std::unique_ptr<Bilin> none(bilin(0.0, 0.0, 0.0));
    std::vector<double> first, second, third;
    cycle(*none, 0.03, first);
    cycle(*none, 0.03, second);
    cycle(*none, 0.03, third);
    for (size_t i = 0; i < second.size(); i++)
        EXPECT_NEAR(third[i], second[i], 1e-9) << i;

    std::unique_ptr<Bilin> fast(bilin(0.5, 0.2, 0.5));
    double lowest = 1e300;
    for (int k = 0; k < 12; k++) {
        std::vector<double> s;
        cycle(*fast, 0.03, s);
        fast->setTrialStrain(fast->getStrain() - 1e-5);
        lowest = std::min(lowest, fast->getTangent());
        fast->revertToLastCommit();
    }
    EXPECT_GE(lowest, 0.1 * 1000.0 * (1.0 - 1e-12));
    EXPECT_LT(lowest, 0.5 * 1000.0) << "the stiffness did deteriorate";
}

// SelfCentering (k1 1000, k2 100, ActF 10, beta 0.5: activation strain 0.01, band 5 high): the
// elastic core about the slip offset, the flag branches, no slip or bearing without their strains,
// the slip plateau, and trials that start from the committed flag state.
TEST(SelfCenteringLawCases, FlagBranchesSlipAndTrials) {
    SelfCenteringMaterial m(1, 1000.0, 100.0, 10.0, 0.5);
    commitAt(m, {0.02});
    EXPECT_NEAR(m.getStress(), 11.0, 1e-12);
    EXPECT_EQ(m.getTangent(), 100.0);
    commitAt(m, {0.016});  // unloading by 4e-3 < beta ActF/k1 = 5e-3: elastic
    EXPECT_NEAR(m.getStress(), 11.0 - 4.0, 1e-12);
    EXPECT_EQ(m.getTangent(), 1000.0);
    commitAt(m, {0.012});  // past the band's inner end 0.015: k2 down from (0.015, 6)
    EXPECT_NEAR(m.getStress(), 6.0 - 100.0 * 0.003, 1e-12);
    EXPECT_EQ(m.getTangent(), 100.0);
    for (double e : {0.004, -0.003, 0.0049}) {
        m.setTrialStrain(e);
        EXPECT_NEAR(m.getStress(), 1000.0 * e, 1e-12) << "the initial elastic line at " << e;
        EXPECT_EQ(m.getTangent(), 1000.0);
    }
    SelfCenteringMaterial big(1, 1000.0, 100.0, 10.0, 0.5);
    big.setTrialStrain(1.0);
    EXPECT_NEAR(big.getStress(), 10.0 + 100.0 * 0.99, 1e-9) << "no slip and no bearing";

    // slip from 0.03: the plateau ActF + k2 (0.03 - 0.01) = 12, the slip growing by each increment
    SelfCenteringMaterial s(1, 1000.0, 100.0, 10.0, 0.5, 0.03, 0.0, 0.0);
    commitAt(s, {0.02, 0.03, 0.035, 0.04});
    EXPECT_NEAR(s.getStress(), 12.0, 1e-12);
    EXPECT_NEAR(committedRecord(s)[13], 0.04 - 0.035 + 0.035 - 0.03, 1e-15);

    // a trial that moved the band, given up for one inside it: the commit keeps the committed band
    SelfCenteringMaterial a(1, 1000.0, 100.0, 10.0, 0.5), b(1, 1000.0, 100.0, 10.0, 0.5);
    commitAt(a, {0.02});
    commitAt(b, {0.02});
    a.setTrialStrain(0.03);
    a.setTrialStrain(0.018);
    a.commitState();
    b.setTrialStrain(0.018);
    b.commitState();
    EXPECT_EQ(committedRecord(a), committedRecord(b));
    a.setTrialStrain(0.016);
    EXPECT_NEAR(a.getStress(), 1000.0 * (0.016 - 0.009), 1e-12);
    // a trial within eps of the committed strain: the committed state
    a.setTrialStrain(0.03);
    a.setTrialStrain(0.018 + 1e-18);
    EXPECT_NEAR(a.getStress(), 9.0, 1e-12);
}

// TARN (F0 5, FI 0.5, DU 2, S0 3, R1 0.05, R2 -0.05, R3 1.2, R4 0.01, alpha 0.8, beta 1.1), with the
// backbone Env(y) = (F0 + K1 y)(1 - exp(-S0 y/F0)).
TEST(TARNLawCases, BackbonePinchingFailureAndReloadingStiffness) {
    const double F0 = 5.0, FI = 0.5, DU = 2.0, S0 = 3.0, K1 = 0.15, Kdes = -0.15, Kun = 3.6, Kpin = 0.03;
    auto env = [&](double y) { return (F0 + K1 * y) * (1.0 - std::exp(-S0 * y / F0)); };
    auto make = [](double fi) { return new TARNMaterial(1, 5.0, fi, 2.0, 3.0, 0.05, -0.05, 1.2, 0.01, 0.8, 1.1); };
    std::unique_ptr<TARNMaterial> m(make(FI));
    for (double x : {0.1, -0.1, 0.15}) {
        m->setTrialStrain(x);
        EXPECT_NEAR(m->getStress(), x > 0 ? env(x) : -env(-x), 1e-12) << x;
        m->commitState();
        const std::vector<double> r = committedRecord(*m);
        EXPECT_EQ(r[14], 1.0) << "state 1";
        for (int i = 19; i <= 27; i++)
            EXPECT_EQ(r[i], 0.0) << "no peak or target at " << i;
    }
    // up the backbone to 1.5, then unloading: slope Kun down to the lower pinching line, then it
    const double x0 = 1.5 - env(1.5) / Kun, xi = (FI - x0 * Kun) / ((0.01 - 1.2) * S0);
    commitAt(*m, {0.5, 1.0, 1.5});
    for (double x : {1.3, 1.0, xi + 0.01}) {
        m->setTrialStrain(x);
        EXPECT_NEAR(m->getStress(), Kun * (x - x0), 1e-10) << x;
        EXPECT_NEAR(m->getTangent(), Kun, 1e-15);
        m->commitState();
    }
    for (double x : {xi - 0.01, 0.3, 0.0}) {
        m->setTrialStrain(x);
        EXPECT_NEAR(m->getStress(), Kpin * x - FI, 1e-10) << x;
        m->commitState();
    }
    // the negative side never loaded: the reloading stiffness is S0; after the positive backbone
    // was reached, reloading towards it takes S0 (delta0/|beta dmax|)^alpha
    EXPECT_EQ(committedRecord(*m)[27], S0);
    commitAt(*m, {0.5});
    EXPECT_NEAR(committedRecord(*m)[27], S0 * std::pow((F0 / S0) / (1.1 * 1.5), 0.8), 1e-12);

    // failure at xLimit, the smaller of where the falling branch meets zero and the pinching line
    const double Fu = env(DU), xZero = DU - Fu / Kdes, xCross = (FI + Fu - Kdes * DU) / ((0.01 + 0.05) * S0);
    const double xLimit = std::min(xZero, xCross);
    std::unique_ptr<TARNMaterial> f(make(FI));
    f->setTrialStrain(xLimit * (1.0 - 1e-9));
    EXPECT_NEAR(f->getStress(), Fu + Kdes * (xLimit * (1.0 - 1e-9) - DU), 1e-9) << "on the falling branch";
    EXPECT_GT(f->getStress(), 0.0);
    testing::internal::CaptureStderr();
    f->setTrialStrain(xLimit);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Strain too large\n");
    EXPECT_EQ(f->getStress(), 1e-8 * xLimit);
    EXPECT_EQ(f->getTangent(), 1e-8);

    // v in [0, 2 DU]: with FI 20 the upper pinching line lies above the backbone everywhere, the
    // bisection ends at 2 DU and the state-1 region reaches 1.05 v = 4.2, past DU
    std::unique_ptr<TARNMaterial> high(make(20.0));
    high->setTrialStrain(3.0);
    EXPECT_NEAR(high->getStress(), env(3.0), 1e-12);
    high->commitState();
    EXPECT_EQ(committedRecord(*high)[14], 1.0);
    high->setTrialStrain(4.3);
    high->commitState();
    EXPECT_NE(committedRecord(*high)[14], 1.0) << "beyond 1.05 v";
}

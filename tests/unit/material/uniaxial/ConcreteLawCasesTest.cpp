// The plain, tension-softening, rational-curve, plastic-strain, rule-based, crack-closing and
// cementitious concretes against closed forms written out here: envelopes, the unloading end
// strains, partial cycles, tension reloading, committed records and printed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/ECC01.h"

namespace {

using Mat = std::unique_ptr<UniaxialMaterial>;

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

std::string printed(UniaxialMaterial &m) {
    RecordingStream s;
    m.Print(s, 0);
    return s.text;
}

// the end-strain factor of the shared concrete unloading rule
double endFactor(double q) { return q < 2.0 ? 0.145 * q * q + 0.13 * q : 0.707 * (q - 2.0) + 0.834; }

}  // namespace

// Concrete01 (fpc -30, epsc0 -0.002, fpcu -25, epscu -0.004, Ec0 30000): a positive strain carries
// nothing and leaves the history; beyond epscu the stress is fpcu and the unloading end strain
// takes q from epscu; a reload short of the minimum strain runs on the line through the end strain
// and meets the envelope at the minimum strain; a failed receive leaves tag 0.
TEST(ConcreteLawCases, Concrete01TensionResidualAndReloading) {
    const double Ec0 = 30000.0;
    Concrete01 m(7, -30.0, -0.002, -25.0, -0.004);
    commitAt(m, {-0.003});
    const double q = 1.5, end = endFactor(q) * -0.002, sMin = -27.5, slope = sMin / (-0.003 - end);
    std::vector<double> r = committedRecord(m);
    EXPECT_NEAR(r[7], end, 1e-16);
    EXPECT_NEAR(r[6], slope, 1e-9);
    m.setTrialStrain(0.001);
    EXPECT_EQ(m.getStress(), 0.0);
    EXPECT_EQ(m.getTangent(), 0.0);
    m.commitState();
    std::vector<double> after = committedRecord(m);
    EXPECT_EQ(std::vector<double>(after.begin() + 5, after.begin() + 8), std::vector<double>(r.begin() + 5, r.begin() + 8));
    // back to -0.0005 (between the end strain and 0): no stress; then reloading on the line
    commitAt(m, {-0.0005});
    EXPECT_EQ(m.getStress(), 0.0);
    m.setTrialStrain(-0.002);
    EXPECT_NEAR(m.getStress(), slope * (-0.002 - end), 1e-10);
    EXPECT_NEAR(m.getTangent(), slope, 1e-9);
    m.commitState();
    commitAt(m, {-0.003});
    EXPECT_NEAR(m.getStress(), sMin, 1e-10);
    m.setTrialStrain(-0.0032);
    EXPECT_NEAR(m.getStress(), -30.0 + 2500.0 * 0.0012, 1e-10) << "the descending line past the minimum";
    EXPECT_EQ(m.getTangent(), -2500.0);

    // beyond epscu: fpcu with tangent 0; the end strain from q = epscu/epsc0 = 2, not from 2.5
    Concrete01 c(1, -30.0, -0.002, -25.0, -0.004);
    c.setTrialStrain(-0.005);
    EXPECT_EQ(c.getStress(), -25.0);
    EXPECT_EQ(c.getTangent(), 0.0);
    c.commitState();
    r = committedRecord(c);
    EXPECT_NEAR(r[7], 0.834 * -0.002, 1e-16);
    EXPECT_NEAR(r[6], -25.0 / (-0.005 + 0.834 * 0.002), 1e-9);
    EXPECT_GT(-25.0 / (-0.005 + 0.834 * 0.002), -25.0 / Ec0 / (-0.005)) << "a slope below Ec0";

    // the named peak strain, and a receive that fails
    Information info(0.0);
    EXPECT_EQ(c.getNamedVariable("ec", info), 0);
    EXPECT_EQ(info.theDouble, -0.002);
    EXPECT_EQ(c.getNamedVariable("eps", info), -1);
    ByteChannel empty;
    FEM_ObjectBroker broker;
    EXPECT_LT(m.recvSelf(0, empty, broker), 0);
    EXPECT_EQ(m.getTag(), 0);
}

// Concrete02 (fpc -30, epsc0 -0.002, fpcu -6, epscu -0.006, rat 0.1, ft 3, Ets 3000): a step from
// tension below the minimum strain lands on the compression envelope; in the compressive loop the
// stress stays between the reloading line through (emin, sm) of slope Er and half that slope through
// (x0, 0); just past x0 with no tensile excursion yet the slope is Ec0.
TEST(ConcreteLawCases, Concrete02CompressiveLoopBounds) {
    const double Ec0 = 30000.0;
    Concrete02 m(1, -30.0, -0.002, -6.0, -0.006, 0.1, 3.0, 3000.0);
    commitAt(m, {0.0002});
    m.setTrialStrain(-0.003);
    EXPECT_NEAR(m.getStress(), -24.0, 1e-12);
    EXPECT_NEAR(m.getTangent(), -6000.0, 1e-9);
    m.commitState();

    const double xr = (-6.0 - 0.1 * Ec0 * -0.006) / (0.9 * Ec0), sr = Ec0 * xr;
    const double emin = -0.003, sm = -24.0, Er = (sm - sr) / (emin - xr), x0 = emin - sm / Er;
    double eC = emin, sC = sm;
    int clampedLow = 0, clampedHigh = 0;
    for (double e : {-0.002, -0.0025, -0.0012, -0.0029, -0.0015, -0.001}) {
        m.setTrialStrain(e);
        double s = sC + Ec0 * (e - eC), t = Ec0;
        const double lo = sm + Er * (e - emin), hi = 0.5 * Er * (e - x0);
        if (s <= lo) {
            s = lo;
            t = Er;
            clampedLow++;
        }
        if (s >= hi) {
            s = hi;
            t = 0.5 * Er;
            clampedHigh++;
        }
        EXPECT_NEAR(m.getStress(), s, 1e-10) << e;
        EXPECT_NEAR(m.getTangent(), t, 1e-7) << e;
        EXPECT_GE(m.getStress(), lo - 1e-10) << e;
        EXPECT_LE(m.getStress(), hi + 1e-10) << e;
        m.commitState();
        eC = e;
        sC = m.getStress();
    }
    EXPECT_GT(clampedLow, 0);
    EXPECT_GT(clampedHigh, 0);
    // past the zero-stress strain, inside the tensile excursion 0.0002 of the start: the secant
    // through (x0, 0) to the tension envelope at the excursion, 2.7 / 0.0002
    m.setTrialStrain(x0 + 2.0e-5);
    EXPECT_NEAR(m.getStress(), 13500.0 * 2.0e-5, 1e-9);
    EXPECT_NEAR(m.getTangent(), 13500.0, 1e-6);
    // with no tensile excursion yet the slope past x0 is Ec0
    Concrete02 n(1, -30.0, -0.002, -6.0, -0.006, 0.1, 3.0, 3000.0);
    commitAt(n, {-0.003, -0.002});
    n.setTrialStrain(x0 + 2.0e-5);
    EXPECT_NEAR(n.getStress(), Ec0 * 2.0e-5, 1e-9);
    EXPECT_EQ(n.getTangent(), Ec0);
    Information info(0.0);
    EXPECT_EQ(m.getNamedVariable("ec", info), 0);
    EXPECT_EQ(info.theDouble, -0.002);
}

// Concrete04 (fpc -30, epsc0 -0.002, epscu -0.006, Ec0 25000): without tension a positive strain
// carries nothing and zeroes the tension slope at once; beyond epscu no stress, and the unloading
// end strain takes q from epscu; Ec0 <= fpc/epsc0 gives n = 400; with tension the secant to the
// origin carries unloading and reloading up to the maximum strain, then the exponential branch; a
// strain between the end strain and 0 carries nothing either way.
TEST(ConcreteLawCases, Concrete04BranchesAndExponent) {
    Concrete04 plain(1, -30.0, -0.002, -0.006, 25000.0);
    EXPECT_EQ(committedRecord(plain)[9], 0.0);
    plain.revertToStart();
    EXPECT_EQ(committedRecord(plain)[9], 25000.0);
    plain.setTrialStrain(0.0);
    plain.setTrialStrain(0.0);
    EXPECT_EQ(plain.getTangent(), 25000.0) << "zero strain is no tension";
    plain.setTrialStrain(0.001);
    EXPECT_EQ(plain.getStress(), 0.0);
    EXPECT_EQ(plain.getTangent(), 0.0);
    plain.commitState();
    EXPECT_EQ(committedRecord(plain)[9], 0.0);
    plain.setTrialStrain(0.001);
    EXPECT_EQ(plain.getStress(), 0.0);
    EXPECT_EQ(plain.getTangent(), 0.0);

    Concrete04 c(1, -30.0, -0.002, -0.006, 25000.0);
    c.setTrialStrain(-0.007);
    EXPECT_EQ(c.getStress(), 0.0);
    EXPECT_EQ(c.getTangent(), 0.0);
    c.commitState();
    std::vector<double> r = committedRecord(c);
    EXPECT_NEAR(r[8], endFactor(3.0) * -0.002, 1e-16) << "q from epscu, 3";
    EXPECT_EQ(r[6], -0.007);

    // Ec0 not above fpc/epsc0 = 15000: n = 400
    for (double Ec0 : {15000.0, 10000.0}) {
        Concrete04 n400(1, -30.0, -0.002, -0.006, Ec0);
        const double x = 0.5, n = 400.0;
        n400.setTrialStrain(-0.001);
        EXPECT_NEAR(n400.getStress(), -30.0 * n * x / (n - 1.0 + std::pow(x, n)), 1e-12) << Ec0;
    }

    // tension: x0 = ft/Ec0 = 1.2e-4, exponential decay to 0.1 ft at etu = 0.001
    Concrete04 t(1, -30.0, -0.002, -0.006, 25000.0, 3.0, 0.001, 0.1);
    auto envelope = [](double x) { return 3.0 * std::pow(0.1, (x - 1.2e-4) / (0.001 - 1.2e-4)); };
    commitAt(t, {0.0005});
    const double peak = envelope(0.0005), secant = peak / 0.0005;
    EXPECT_NEAR(t.getStress(), peak, 1e-12);
    for (double e : {0.0002, 0.0001, 0.0004}) {
        t.setTrialStrain(e);
        EXPECT_NEAR(t.getStress(), secant * e, 1e-12) << e;
        EXPECT_NEAR(t.getTangent(), secant, 1e-9) << e;
        t.commitState();
    }
    t.setTrialStrain(0.0007);
    EXPECT_NEAR(t.getStress(), envelope(0.0007), 1e-12);
    EXPECT_NEAR(t.getTangent(), std::log(0.1) * envelope(0.0007) / (0.001 - 1.2e-4), 1e-8);

    // between the compressive end strain and 0: nothing, going either way
    Concrete04 z(1, -30.0, -0.002, -0.006, 25000.0, 3.0, 0.001, 0.1);
    commitAt(z, {-0.002});
    const double end = committedRecord(z)[8];
    ASSERT_NEAR(end, endFactor(1.0) * -0.002, 1e-16);
    commitAt(z, {-0.0002});
    EXPECT_EQ(z.getStress(), 0.0);
    EXPECT_EQ(z.getTangent(), 0.0);
    commitAt(z, {0.0001, -0.0003});
    EXPECT_EQ(z.getStress(), 0.0);
    EXPECT_EQ(z.getTangent(), 0.0);
}

// Concrete06 (fc -30, eo -0.002, r 2, alphaC 0.32, fcr 3, ecr 1e-4, b 0.4, alphaT 0.08; Ec = Et =
// 30000): the virgin compressive partial cycle above -1e-8, the envelope below it; the tension
// line to ecr and the power decay from there; the post-peak exponent at eo itself; the partial
// cycle clamped by the lines through the minimum point and through the zero-stress strain (slope at
// most 0.071 Ec); tensile reloading along T[8] to the peak and on along the shifted envelope;
// positive fc and eo as their negatives.
TEST(ConcreteLawCases, Concrete06EnvelopesAndCycles) {
    const double fc = -30.0, eo = -0.002, r = 2.0, k = 1.0, aC = 0.32, fcr = 3.0, ecr = 1e-4, b = 0.4, aT = 0.08;
    const double Ec = (fc / eo) * r / (r - 1.0), Et = fcr / ecr;
    auto comp = [&](double x, double kk, double &t) {
        const double y = x / eo, c = x > eo ? r : r * kk, D = r - 1.0 + std::pow(y, c);
        t = (fc / eo) * (r / D - c * r * std::pow(y, c) / (D * D));
        return fc * r * y / D;
    };
    double t;
    {
        Concrete06 m(1, fc, eo, r, k, aC, fcr, ecr, b, aT);
        m.setTrialStrain(-5.0e-9);
        EXPECT_NEAR(m.getStress(), Ec * -5.0e-9, 1e-14);
        EXPECT_EQ(m.getTangent(), Ec);
        m.setTrialStrain(-1.0e-8);
        EXPECT_NEAR(m.getStress(), comp(-1.0e-8, k, t), 1e-18);
        m.setTrialStrain(-0.001);
        EXPECT_NEAR(m.getStress(), comp(-0.001, k, t), 1e-12);
        EXPECT_NEAR(m.getTangent(), t, 1e-8);
        m.setTrialStrain(0.5 * ecr);
        EXPECT_NEAR(m.getStress(), Et * 0.5 * ecr, 1e-12);
        EXPECT_EQ(m.getTangent(), Et);
        m.setTrialStrain(ecr);
        EXPECT_NEAR(m.getStress(), fcr, 1e-12);
        m.setTrialStrain(3.0 * ecr);
        EXPECT_NEAR(m.getStress(), fcr * std::pow(1.0 / 3.0, b), 1e-12);
        EXPECT_NEAR(m.getTangent(), -fcr * std::pow(1.0 / 3.0, b) * b / (3.0 * ecr), 1e-8);
    }
    {
        // at eo the post-peak exponent r k: the tangent (fc/eo)(1 - k), not 0
        Concrete06 m(1, fc, eo, r, 2.0, aC, fcr, ecr, b, aT);
        m.setTrialStrain(eo);
        EXPECT_NEAR(m.getStress(), fc, 1e-12);
        EXPECT_NEAR(m.getTangent(), (fc / eo) * (1.0 - 2.0), 1e-9);
        m.setTrialStrain(1.5 * eo);
        EXPECT_NEAR(m.getStress(), comp(1.5 * eo, 2.0, t), 1e-12);
    }
    {
        // partial cycle after the envelope at -0.003
        Concrete06 m(1, fc, eo, r, k, aC, fcr, ecr, b, aT);
        const double xm = -0.003;
        const double sm = comp(xm, k, t);
        const double p = std::max((1.0 - std::exp(-aC * xm / eo)) * xm, xm - sm / Ec);
        const double s = std::min(sm / (xm - p), Ec), s2 = std::min(s, 0.071 * Ec);
        commitAt(m, {xm});
        std::vector<double> rec = committedRecord(m);
        EXPECT_NEAR(rec[10 + 4], p, 1e-16);
        EXPECT_NEAR(rec[10 + 9], s, 1e-8);
        double eC = xm, sC = sm;
        int lines[3] = {0, 0, 0};
        for (double x : {-0.0025, -0.0012, -0.0028, -0.0024, -0.0027}) {
            m.setTrialStrain(x);
            const double sE = sC + Ec * (x - eC), sL = sm + s * (x - xm), sU = s2 * (x - p);
            double expect, tangent;
            if (sE >= sL && sE <= sU) {
                expect = sE, tangent = Ec, lines[0]++;
            } else if (sE >= sU) {
                expect = sU, tangent = s2, lines[1]++;
            } else {
                expect = sL, tangent = s, lines[2]++;
            }
            EXPECT_NEAR(m.getStress(), expect, 1e-10) << x;
            EXPECT_NEAR(m.getTangent(), tangent, 1e-7) << x;
            m.commitState();
            eC = x;
            sC = m.getStress();
        }
        EXPECT_GT(lines[0], 0);
        EXPECT_GT(lines[1], 0);
        EXPECT_GT(lines[2], 0);
    }
    {
        // tension to 3 ecr, back to 1 ecr, reloading to 2 ecr and on to 5 ecr
        Concrete06 m(1, fc, eo, r, k, aC, fcr, ecr, b, aT);
        const double x1 = 3.0 * ecr, s1 = fcr * std::pow(ecr / x1, b);
        const double q = std::min((1.0 - std::exp(-aT * x1 / ecr)) * x1, x1 - s1 / Et);
        const double g = std::min(s1 / (x1 - q), Et);
        commitAt(m, {x1, ecr});
        EXPECT_NEAR(m.getStress(), g * (ecr - q), 1e-10);
        m.setTrialStrain(2.0 * ecr);
        EXPECT_NEAR(m.getStress(), g * (2.0 * ecr - q), 1e-10);
        EXPECT_NEAR(m.getTangent(), g, 1e-8);
        m.commitState();
        // offset T[2] = q - 0 (case after tension, w = T[1] = 0 before); envelope at x - q + q
        const double x2 = 5.0 * ecr;
        m.setTrialStrain(x2);
        EXPECT_NEAR(m.getStress(), fcr * std::pow(ecr / (x2 - q + q), b), 1e-10);
    }
    // positive fc and eo
    Concrete06 neg(1, fc, eo, r, k, aC, fcr, ecr, b, aT), pos(1, -fc, -eo, r, k, aC, fcr, ecr, b, aT);
    EXPECT_EQ(pos.getInitialTangent(), neg.getInitialTangent());
    for (double x : {-0.001, -0.003, -0.0015, 0.0002, 0.0001, -0.0025, -0.004}) {
        neg.setTrialStrain(x);
        pos.setTrialStrain(x);
        EXPECT_EQ(pos.getStress(), neg.getStress()) << x;
        EXPECT_EQ(pos.getTangent(), neg.getTangent()) << x;
        neg.commitState();
        pos.commitState();
    }
    Information info(0.0);
    EXPECT_EQ(pos.getNamedVariable("ec", info), 0);
    EXPECT_EQ(info.theDouble, eo);
}

// Concrete07 (fpc -30, epsc0 -0.002, Ec 25000, fpt 3, epst0 2e-4, xcrp 2, xcrn 1.3, r 4):
// nn = np = 5/3, the envelopes y(x; n) = n x/D with their straight extensions to xsp and xcrk.
TEST(ConcreteLawCases, Concrete07RulesAgainstTheClosedForms) {
    const double fpc = -30.0, epsc0 = -0.002, Ec = 25000.0, fpt = 3.0, epst0 = 2e-4, xcrp = 2.0, xcrn = 1.3, r = 4.0;
    const double n = Ec * epsc0 / fpc;
    auto yz = [&](double x, double &z) {
        const double D = 1.0 + (n - r / (r - 1.0)) * x + std::pow(x, r) / (r - 1.0);
        z = (1.0 - std::pow(x, r)) / (D * D);
        return n * x / D;
    };
    double zc, zp;
    const double yc = yz(xcrn, zc), yp = yz(xcrp, zp);
    const double xsp = xcrn - yc / (n * zc), xcrk = xcrp - yp / (n * zp);
    auto make = [&] { return new Concrete07(1, fpc, epsc0, Ec, fpt, epst0, xcrp, xcrn, r); };
    {
        std::unique_ptr<Concrete07> m(make());
        EXPECT_NEAR(m->getSpallingStrain(), xsp, 1e-12);
        EXPECT_NEAR(m->getCrackingStrain(), xcrk, 1e-12);
        double z;
        for (double x : {0.5, 1.0, 1.2}) {
            m->setTrialStrain(x * epsc0);
            EXPECT_NEAR(m->getStress(), fpc * yz(x, z), 1e-12) << x;
            EXPECT_NEAR(m->getTangent(), Ec * z, 1e-8) << x;
            EXPECT_EQ(m->getRule(), 1);
        }
        const double x = 0.5 * (xcrn + xsp);
        m->setTrialStrain(x * epsc0);
        EXPECT_NEAR(m->getStress(), fpc * (yc + n * zc * (x - xcrn)), 1e-12);
        EXPECT_NEAR(m->getTangent(), Ec * zc, 1e-8);
        m->setTrialStrain((xsp + 0.01) * epsc0);
        EXPECT_EQ(m->getStress(), 0.0);
        EXPECT_EQ(m->getTangent(), 0.0);
        EXPECT_EQ(m->getRule(), 5);
        m->setTrialStrain((xcrk + 0.01) * epst0);
        EXPECT_EQ(m->getStress(), 0.0);
        EXPECT_EQ(m->getRule(), 6);
        // an increment within eps after a trial elsewhere: the committed stress and tangent
        m->setTrialStrain(-0.001);
        m->commitState();
        const double sC = m->getStress(), tC = m->getTangent();
        m->setTrialStrain(-0.0015);
        ASSERT_NE(m->getTangent(), tC);
        m->setTrialStrain(-0.001 + 1e-19);
        EXPECT_EQ(m->getStress(), sC);
        EXPECT_EQ(m->getTangent(), tC);
    }
    {
        // unloading from the envelope at -0.002: zero stress at eps_pl- with the end slope
        // Eplc = 0.1 Ec exp(-2 eps_un/epsc0)
        std::unique_ptr<Concrete07> m(make());
        double z;
        const double eun = -0.002, fun = fpc * yz(1.0, z);
        const double Esec = Ec * (fun / (Ec * epsc0) + 0.57) / (eun / epsc0 + 0.57), epl = eun - fun / Esec;
        const double Eplc = 0.1 * Ec * std::exp(-2.0 * eun / epsc0);
        commitAt(*m, {-0.001, eun});
        m->setTrialStrain(epl);
        EXPECT_NEAR(m->getStress(), 0.0, 1e-9);
        EXPECT_NEAR(m->getTangent(), Eplc, 1e-6);
        EXPECT_EQ(m->getRule(), 3);
        std::vector<double> rec = committedRecord(*m);
        EXPECT_EQ(rec[13], eun) << "H0, the last compressive reversal";
    }
    {
        // no compressive reversal yet: from the tensile envelope back toward compression the
        // reversal eps_un- = -2e-5 is taken, and rule 10 ends there at the envelope stress
        std::unique_ptr<Concrete07> m(make());
        double z;
        commitAt(*m, {1.0e-4});
        EXPECT_EQ(m->getRule(), 2);
        m->setTrialStrain(-2.0e-5);
        EXPECT_EQ(m->getRule(), 10);
        EXPECT_NEAR(m->getStress(), fpc * yz(2.0e-5 / 0.002, z), 1e-10);
        m->commitState();
        std::vector<double> rec = committedRecord(*m);
        EXPECT_EQ(rec[13], -2.0e-5);
        EXPECT_NEAR(rec[14], fpc * yz(0.01, z), 1e-12);
    }
    {
        // cracked at 0.001 (rule 6), then toward compression: the crack-closing power curve of
        // rule 13 from the committed strain to the default reversal at 0.05 epsc0
        std::unique_ptr<Concrete07> m(make());
        commitAt(*m, {0.001});
        EXPECT_EQ(m->getRule(), 6);
        EXPECT_EQ(committedRecord(*m)[24], 1.0) << "cracked";
        double z;
        const double x0 = 0.001, x1 = 0.05 * epsc0, y1 = fpc * yz(0.05, z);
        const double Esec = Ec * (y1 / (Ec * epsc0) + 0.57) / (0.05 + 0.57), epl = x1 - y1 / Esec;
        const double E1 = y1 / (x1 - epl), Es = y1 / (x1 - x0);
        const double R = std::fabs((E1 - Es) / Es), A = Es / std::pow(std::fabs(x1 - x0), R);
        ASSERT_LT(R, 100.0);
        for (double e : {0.0008, 0.0003}) {
            m->setTrialStrain(e);
            EXPECT_EQ(m->getRule(), 13) << e;
            EXPECT_NEAR(m->getStress(), (e - x0) * A * std::pow(std::fabs(e - x0), R), 1e-10) << e;
            EXPECT_NEAR(m->getTangent(), (R + 1.0) * A * std::pow(std::fabs(e - x0), R), 1e-6) << e;
        }
        EXPECT_EQ(committedRecord(*m)[29], 0.0) << "H10 moves with the trial only";
        m->commitState();
        EXPECT_EQ(committedRecord(*m)[29], x0);
        m->setTrialStrain(x1);
        EXPECT_NEAR(m->getStress(), y1, 1e-10) << "the curve ends at the default reversal";
        // once cracked, back toward tension past the closing line's zero: no tensile stress
        m->setTrialStrain(0.0006);
        EXPECT_EQ(m->getStress(), 0.0);
        EXPECT_EQ(m->getTangent(), 0.0);
        EXPECT_EQ(m->getRule(), 6);
    }
}

// Concrete01WithSITC (Concrete01's -30, -0.002, -25, -0.004; s_end 0.03): a committed strain at or
// beyond s_end and a compressive trial start on the crack-closing line Ec (x - s_end) with
// Ec = stress at the minimum / (minimum - s_end); from a smaller tensile strain the reload is the
// unloading line through the end strain.
TEST(ConcreteLawCases, Concrete01WithSITCCrackClosingLine) {
    Concrete01WithSITC m(1, -30.0, -0.002, -25.0, -0.004);
    commitAt(m, {-0.003, 0.04});
    const double Ec = -27.5 / (-0.003 - 0.03);
    EXPECT_NEAR(committedRecord(m)[12], Ec, 1e-10);
    m.setTrialStrain(-0.001);
    EXPECT_NEAR(m.getStress(), Ec * (-0.001 - 0.03), 1e-10);
    EXPECT_NEAR(m.getTangent(), Ec, 1e-10);
    EXPECT_EQ(m.getStateIndex(), 3);

    Concrete01WithSITC s(1, -30.0, -0.002, -25.0, -0.004);
    commitAt(s, {-0.003, 0.02});
    const double end = endFactor(1.5) * -0.002, slope = -27.5 / (-0.003 - end);
    s.setTrialStrain(-0.0015);
    EXPECT_NEAR(s.getStress(), slope * (-0.0015 - end), 1e-10);
    EXPECT_EQ(s.getStateIndex(), 2);
    s.setTrialStrain(-0.0005);
    EXPECT_EQ(s.getStress(), 0.0);
}

// ECC01 (3, 1e-4, 4, 0.02, 0.05, -30, -0.002, -0.01; alphaT1, alphaT2, alphaC, alphaCU; betaT, betaC):
// the compressive ascent with the constant tangent sigc0/epsc0; the tensile plastic strains of the
// hardening and softening zones; compressive unloading sr p^alphaC to betaC (min - epsc0); a
// minimum above epsc0 keeps every compressive state on the envelope; a branch of h = 0 leaves the
// trial stress and tangent as they were.
TEST(ConcreteLawCases, ECC01BranchesAndPlasticStrains) {
    auto make = [](double alphaC) {
        return new ECC01(1, 3.0, 0.0001, 4.0, 0.02, 0.05, -30.0, -0.002, -0.01, 1.0, 1.0, alphaC, 1.0, 0.5, 0.5);
    };
    Mat m(make(2.0));
    for (double x : {-0.0005, -0.001, -0.0019}) {
        m->setTrialStrain(x);
        const double c = x / -0.002;
        EXPECT_NEAR(m->getStress(), 5.0 * -30.0 * c / (4.0 + std::pow(c, 5)), 1e-12) << x;
        EXPECT_EQ(m->getTangent(), 15000.0) << x;
    }
    m->setTrialStrain(-0.002);
    EXPECT_EQ(m->getStress(), -30.0);

    // hardening zone: to 0.01, plastic strain 0.5 (0.01 - 1e-4) = 0.00495
    Mat h(make(1.0));
    commitAt(*h, {0.01, 0.005});
    EXPECT_GT(h->getStress(), 0.0);
    commitAt(*h, {0.0049});
    EXPECT_EQ(h->getStress(), 0.0);
    EXPECT_EQ(committedRecord(*h)[19], 9.0);
    // softening zone: 0.5 (0.02 - 1e-4) = 0.00995 whatever the maximum
    for (double max : {0.03, 0.045}) {
        Mat s(make(1.0));
        commitAt(*s, {0.02, max});
        s->setTrialStrain(0.0099);
        EXPECT_EQ(s->getStress(), 0.0) << max;
        s->setTrialStrain(0.0101);
        EXPECT_GT(s->getStress(), 0.0) << max;
        EXPECT_EQ(committedRecord(*s)[19], 3.0);
    }
    // compressive unloading from -0.006 with alphaC 2: sr ((x - ec)/(er - ec))^2 to ec = -0.002
    Mat c(make(2.0));
    commitAt(*c, {-0.006});
    const double sr = c->getStress(), ec = 0.5 * (-0.006 + 0.002);
    EXPECT_NEAR(sr, -15.0, 1e-12);
    c->setTrialStrain(-0.004);
    const double p = (-0.004 - ec) / (-0.006 - ec);
    EXPECT_NEAR(c->getStress(), sr * p * p, 1e-12);
    EXPECT_NEAR(c->getTangent(), 2.0 * sr * p / (-0.006 - ec), 1e-8);
    c->setTrialStrain(-0.0019);
    EXPECT_EQ(c->getStress(), 0.0);
    // a minimum above epsc0: the envelope every time
    Mat e(make(2.0));
    for (double x : {-0.001, -0.0005, -0.0008, -0.0002, -0.0012}) {
        e->setTrialStrain(x);
        const double cc = x / -0.002;
        EXPECT_NEAR(e->getStress(), 5.0 * -30.0 * cc / (4.0 + std::pow(cc, 5)), 1e-12) << x;
        e->commitState();
        EXPECT_EQ(committedRecord(*e)[19], -1.0) << x;
    }
    // h = 0: an unloading curve (index 5) whose reversal strain is the plastic strain, received
    Mat z(make(1.0));
    commitAt(*z, {0.01, 0.006});
    std::vector<double> rec = committedRecord(*z);
    ASSERT_EQ(rec[19], 5.0);
    rec[18] = 0.5 * (0.01 - 0.0001);  // reversal strain = bt
    rec[17] = 1.0;
    ASSERT_EQ(receive(*z, rec), 0);
    const double sC = z->getStress(), tC = z->getTangent();
    z->setTrialStrain(0.0055);
    EXPECT_EQ(z->getStress(), sC);
    EXPECT_EQ(z->getTangent(), tC);
}

// The printed texts.
TEST(ConcreteLawCases, PrintedTexts) {
    Concrete01 c1(1, -30.0, -0.002, -25.0, -0.004);
    Concrete02 c2(2, -30.0, -0.002, -6.0, -0.006, 0.1, 3.0, 3000.0);
    Concrete04 c4(3, -30.0, -0.002, -0.006, 25000.0, 3.0, 0.001, 0.2);
    Concrete06 c6(4, -30.0, -0.002, 2.0, 1.5, 0.32, 3.0, 0.0001, 0.4, 0.08);
    Concrete07 c7(5, -30.0, -0.002, 25000.0, 3.0, 0.0002, 2.0, 1.3, 4.0);
    Concrete01WithSITC s(6, -30.0, -0.002, -25.0, -0.004, 0.02);
    ECC01 e(7, 3.0, 0.0001, 4.0, 0.02, 0.05, -30.0, -0.002, -0.01, 1.0, 1.5, 2.0, 2.5, 0.5, 0.6);
    char c7text[200];
    snprintf(c7text, sizeof c7text, "Concrete07, tag: 5\n  fpc: -30\n  epsc0: -0.002\n  fpt: 3\n  epst0: 0.0002\n  xsp: %g\n  xcrk: %g\n",
             c7.getSpallingStrain(), c7.getCrackingStrain());
    const std::vector<std::pair<UniaxialMaterial *, std::string>> cases = {
        {&c1, "Concrete01, tag: 1\n  fpc: -30\n  epsc0: -0.002\n  fpcu: -25\n  epscu: -0.004\n"},
        {&c2, "Concrete02:(strain, stress, tangent) 0 0 30000\n"},
        {&c4, "Concrete04, tag: 3\n  fpc: -30\n  epsc0: -0.002\n  fct: 3\n  epscu: -0.006\n  Ec0:  25000\n"
              "  etu:  0.001\n  beta: 0.2\n"},
        {&c6, "Concrete06, tag: 4\n  fc: -30\n  eo: -0.002\n  r: 2\n  k: 1.5\n  ecr : 0.0001\n  fcr : 3\n"
              "  b: 0.4\n  alphaC: 0.32\n  alphaT: 0.08\n"},
        {&c7, c7text},
        {&s, "Concrete01WithSITC, tag: 6\n  fpc: -30\n  epsc0: -0.002\n  fpcu: -25\n  epscu: -0.004\n"},
        {&e, "ECC01, tag: 7\n  sigt0: 3\n  epst0: 0.0001\n  sigt1: 4\n  epst1: 0.02\n  epst2: 0.05\n"
             "  sigc0: -30\n  epsc0: -0.002\n  epsc1: -0.01\n  alphaT1: 1\n  alphaT2: 1.5\n  alphaC: 2\n"
             "  alphaCU: 2.5\n  betaT: 0.5\n  betaC: 0.6\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printed(*c.first), c.second) << c.first->getTag();
}

// Concrete01's parameter names and ids; an update negates a positive value and resets the
// unloading slopes and tangents to the new Ec0, keeping the rest of the history; unknown names
// are refused and an unknown id changes nothing.
TEST(ConcreteLawCases, Concrete01ParametersAndUpdates) {
    Concrete01 m(1, -30.0, -0.002, -25.0, -0.004);
    Parameter p(1, 0);
    for (const char *name : {"fc", "epsco", "fcu", "epscu"}) {
        const char *argv[] = {name};
        EXPECT_EQ(m.setParameter(argv, 1, p), 0) << name;
    }
    for (const char *name : {"fpc", "epsc0", "Fc", "ec"}) {
        const char *argv[] = {name};
        EXPECT_EQ(m.setParameter(argv, 1, p), -1) << name;
    }
    commitAt(m, {-0.003});
    std::vector<double> before = committedRecord(m);
    Information fc(40.0);
    EXPECT_EQ(m.updateParameter(1, fc), 0);
    std::vector<double> after = committedRecord(m);
    EXPECT_EQ(after[1], -40.0);
    EXPECT_EQ(after[6], 40000.0) << "unloading slope Ec0";
    EXPECT_EQ(after[10], 40000.0) << "tangent Ec0";
    EXPECT_EQ(after[5], before[5]);
    EXPECT_EQ(after[7], before[7]);
    EXPECT_EQ(after[9], before[9]);
    Information other(1.0);
    EXPECT_EQ(m.updateParameter(9, other), 0);
    EXPECT_EQ(committedRecord(m), after);
}

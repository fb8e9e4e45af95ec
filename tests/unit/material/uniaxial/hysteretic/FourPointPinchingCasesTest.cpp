// The four-point pinching laws (Pinching4, ShearPanel, BarSlip): the elastic start, the backbone
// and its extension, branch changes, the reloading points, the damage indices and their freezing,
// and the bar-slip backbones, against values written out from the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../channel/ByteChannel.h"
#include "core/Matrix.h"
#include "material/uniaxial/hysteretic/BarSlipMaterial.h"
#include "material/uniaxial/hysteretic/Pinching4Material.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"

namespace {

// The state the rules name, read off the laws.
template <class Law> class Probe : public Law {
  public:
    using Law::Law;
    const typename FourPointPinchingMaterial::State &trial() const { return this->T; }
    const typename FourPointPinchingMaterial::State &committed() const { return this->C; }
    double committedRate() const { return this->CstrainRate; }
    double energyLimitValue() const { return this->energyLimit; }
    double envStrain(int i) const { return this->posEnvStrain[i]; }
};

const double p4Backbone[8] = {10, 0.001, 15, 0.005, 18, 0.01, 5, 0.05};
const double p4Damage[15] = {0.1, 0.1, 1, 1, 0.5, 0.1, 0.1, 1, 1, 0.5, 0.1, 0.1, 1, 1, 0.9};

Probe<Pinching4Material> *pinching4(const double positive[8], double rDisp = 0.5, double rForce = 0.25,
                                    double uForce = 0.05, const double *damage = p4Damage, int type = 0) {
    double b[16], r[6];
    const double pr[3] = {rDisp, rForce, uForce};
    FourPointPinchingMaterial::mirror(positive, pr, b, r);
    return new Probe<Pinching4Material>(1, b, r, damage, 10.0, type);
}

void ramp(UniaxialMaterial &m, double to, int n = 20) {
    const double from = m.getStrain();
    for (int i = 1; i <= n; i++) {
        m.setTrialStrain(from + (to - from) * i / n);
        m.commitState();
    }
}

}  // namespace

// Pinching4: the elastic start to +-u0, the backbone beyond; a zero increment re-examines the
// branch at the next step; unloading from the backbone into state 3 or straight to state 2; the
// extension beyond point 4; a flat segment passed over; the sendSelf refusal.
TEST(Pinching4Cases, StartBackboneBranchesAndExtension) {
    std::unique_ptr<Probe<Pinching4Material>> m(pinching4(p4Backbone));
    const double u0 = 1e-4 * 0.001, k = 10.0 / 0.001;
    for (double u : {0.5 * u0, -0.5 * u0}) {
        m->setTrialStrain(u);
        EXPECT_EQ(m->trial().state, 0) << u;
        EXPECT_NEAR(m->getStress(), k * u, 1e-15);
        EXPECT_NEAR(m->getTangent(), k, 1e-9);
    }
    m->setTrialStrain(0.003);
    EXPECT_EQ(m->trial().state, 1);
    EXPECT_NEAR(m->getStress(), 10.0 + 1250.0 * 0.002, 1e-10);
    m->setTrialStrain(-0.003);
    EXPECT_EQ(m->trial().state, 2);
    EXPECT_NEAR(m->getStress(), -12.5, 1e-10);

    // a zero increment: no branch change, the committed rate that of the trial (0, never reverted)
    m->revertToStart();
    ramp(*m, 0.003, 3);
    ASSERT_GT(m->committedRate(), 0.0);
    m->setTrialStrain(0.003);
    EXPECT_EQ(m->trial().state, 1);
    m->commitState();
    EXPECT_EQ(m->committedRate(), 0.0);

    // unloading from 0.003 to above strain1n (-0.001): state 3 from the committed point to
    // (strain1n, the negative backbone stress there); below it straight to state 2
    const double noDamage[15] = {0};
    std::unique_ptr<Probe<Pinching4Material>> u(pinching4(p4Backbone, 0.5, 0.25, 0.05, noDamage)),
        v(pinching4(p4Backbone, 0.5, 0.25, 0.05, noDamage));
    ramp(*u, 0.003, 3);
    ramp(*v, 0.003, 3);
    u->setTrialStrain(0.0);
    EXPECT_EQ(u->trial().state, 3);
    EXPECT_EQ(u->trial().lowStrain, -0.001);
    EXPECT_NEAR(u->trial().lowStress, -10.0, 1e-12);
    EXPECT_NEAR(u->trial().highStrain, 0.003, 1e-18);
    EXPECT_NEAR(u->trial().highStress, 12.5, 1e-10);
    v->setTrialStrain(-0.0015);
    EXPECT_EQ(v->trial().state, 2);

    // beyond point 4: the falling last segment gives the line to 1.1 stress4p at 1e6 strain4p; a
    // rising one goes on with its slope
    std::unique_ptr<Probe<Pinching4Material>> f(pinching4(p4Backbone));
    f->setTrialStrain(0.06);
    const double slope = (1.1 * 5.0 - 5.0) / (1e6 * 0.05 - 0.05);
    EXPECT_NEAR(f->getStress(), 5.5 + slope * (0.06 - 5e4), 1e-9);
    EXPECT_NEAR(f->getTangent(), slope, 1e-15);
    const double rising[8] = {10, 0.001, 15, 0.005, 18, 0.01, 20, 0.05};
    std::unique_ptr<Probe<Pinching4Material>> g(pinching4(rising));
    g->setTrialStrain(0.06);
    EXPECT_NEAR(g->getStress(), 20.0 + 50.0 * 0.01, 1e-9);
    // a flat segment (15 at 0.005 and at 0.01): the stress is the backbone's own there (README
    // pinching-flat-segment), the tangent that of the next segment, the zero slope passed over
    const double flat[8] = {10, 0.001, 15, 0.005, 15, 0.01, 20, 0.05};
    std::unique_ptr<Probe<Pinching4Material>> h(pinching4(flat));
    h->setTrialStrain(0.008);
    EXPECT_NEAR(h->getStress(), 15.0, 1e-12);
    EXPECT_NEAR(h->getTangent(), 5.0 / 0.04, 1e-9);
    ByteChannel c;
    EXPECT_EQ(h->sendSelf(0, c), -1);
}

// The reloading points with uForce = 0 and rForce <= 1e-8: the positive side takes highStress
// rForceP (about zero), the negative side the clamped uForceN rule (about stress4n); the damage
// freezes at +-uult; the cycle count grows by |du|/(4 umax) whatever the damage type.
TEST(Pinching4Cases, ReloadingPointsDamageFreezeAndCycles) {
    std::unique_ptr<Probe<Pinching4Material>> m(pinching4(p4Backbone, 0.5, 1e-9, 0.0));
    ramp(*m, 0.01);
    ramp(*m, -0.01);
    ramp(*m, 0.0);
    // on the positive-going path, at the reloading point strain rDispP maxDemand the stress is ~0
    const double hi = m->committed().maxDemand;
    m->setTrialStrain(0.5 * hi);
    EXPECT_EQ(m->trial().state, 4);
    EXPECT_LT(std::fabs(m->getStress()), 0.5) << "the positive reloading point at about zero stress";
    ramp(*m, 0.01);
    ramp(*m, 0.0);
    const double lo = m->committed().minDemand;
    m->setTrialStrain(0.5 * lo);
    EXPECT_EQ(m->trial().state, 3);
    EXPECT_LT(m->getStress(), -2.0) << "the negative reloading point clamped to about stress4n";

    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        std::unique_ptr<Probe<Pinching4Material>> d(pinching4(p4Backbone, 0.5, 0.25, 0.05, p4Damage, type));
        ramp(*d, 0.02);
        ramp(*d, -0.02);
        const auto before = d->committed();
        ASSERT_GT(before.gammaD, 0.0);
        const double umax = std::max(before.maxDemand, -before.minDemand);
        d->setTrialStrain(0.05);  // uult = strain4p
        EXPECT_EQ(d->trial().gammaK, before.gammaK);
        EXPECT_EQ(d->trial().gammaD, before.gammaD);
        EXPECT_EQ(d->trial().gammaF, before.gammaF);
        EXPECT_NEAR(d->trial().cycleCount, before.cycleCount + 0.07 / (4.0 * umax), 1e-15);
        d->setTrialStrain(-0.015);
        EXPECT_NEAR(d->trial().cycleCount, before.cycleCount + 0.005 / (4.0 * umax), 1e-15);
    }
}

namespace {

Probe<ShearPanelMaterial> *panel(double yieldStress, const double *damage = p4Damage) {
    double b[16], r[6];
    const double pr[3] = {0.5, 0.25, 0.05};
    FourPointPinchingMaterial::mirror(p4Backbone, pr, b, r);
    return new Probe<ShearPanelMaterial>(1, b, r, damage, 10.0, yieldStress);
}

}  // namespace

// ShearPanel: the yield strain from YieldStress, the strength damage it drives, and no cycles.
TEST(ShearPanelCases, YieldStrainAndStrengthDamage) {
    for (double ys : {10.0, 8.0, 19.0}) {
        std::unique_ptr<Probe<ShearPanelMaterial>> m(panel(ys));
        EXPECT_EQ(m->getYieldStrain(), 0.0) << ys;
    }
    std::unique_ptr<Probe<ShearPanelMaterial>> at2(panel(15.0));
    EXPECT_EQ(at2->getYieldStrain(), 0.005);
    std::unique_ptr<Probe<ShearPanelMaterial>> mid(panel(12.5));
    EXPECT_NEAR(mid->getYieldStrain(), 0.003, 1e-15);

    // yieldStrain 0 and no energy term (gammaF2 0): no strength damage through cycles
    double noEnergy[15];
    std::copy(p4Damage, p4Damage + 15, noEnergy);
    noEnergy[11] = 0.0;  // gammaF2
    std::unique_ptr<Probe<ShearPanelMaterial>> z(panel(8.0, noEnergy));
    for (double t : {0.02, -0.02, 0.03, -0.03})
        ramp(*z, t);
    EXPECT_EQ(z->committed().gammaF, 0.0);

    // below a yield strain of 0.005 the strength damage grows by the energy term from commit to commit
    std::unique_ptr<Probe<ShearPanelMaterial>> g(panel(15.0));
    double previous = 0.0;
    int grew = 0;
    for (double t : {0.004, -0.004, 0.004, -0.004, 0.004}) {
        ramp(*g, t, 5);
        ASSERT_LT(std::max(g->committed().maxDemand, -g->committed().minDemand), 0.005);
        if (g->committed().gammaF > previous + 1e-15)
            grew++;
        previous = g->committed().gammaF;
    }
    EXPECT_GE(grew, 3);

    // at umax = yieldStrain the demand part: gammaFLimit ys (1 - uult)/(uult - ys)
    std::unique_ptr<Probe<ShearPanelMaterial>> e(panel(15.0, noEnergy));
    ramp(*e, 0.005, 5);
    ramp(*e, 0.0049, 1);  // the reversal makes 0.005 the demand
    const double ys = 0.005, uult = 0.05, limit = 0.9;
    EXPECT_NEAR(e->committed().gammaF, limit * ys * (1.0 - uult) / (uult - ys), 1e-12);

    // the same amplitude cycled twice and five times: with no energy terms the same damage
    double demandOnly[15];
    std::copy(noEnergy, noEnergy + 15, demandOnly);
    demandOnly[1] = demandOnly[6] = 0.0;
    std::unique_ptr<Probe<ShearPanelMaterial>> once(panel(12.5, demandOnly)), five(panel(12.5, demandOnly));
    for (int c = 0; c < 2; c++) {
        ramp(*once, 0.02);
        ramp(*once, -0.02);
    }
    for (int c = 0; c < 5; c++) {
        ramp(*five, 0.02);
        ramp(*five, -0.02);
    }
    EXPECT_EQ(five->committed().gammaK, once->committed().gammaK);
    EXPECT_EQ(five->committed().gammaD, once->committed().gammaD);
    EXPECT_EQ(five->committed().gammaF, once->committed().gammaF);
}

namespace {

// #8 bars (db 25.4 mm) x 4, fc 30 MPa, fy 420, Es 200000, fu 600, Eh 2000, ld given, 500 x 600
Probe<BarSlipMaterial> *barSlip(double fc, double ld = 500.0, int bond = 0, int damage = 1, int unit = 0,
                                double fu = 600.0, double Eh = 2000.0) {
    return new Probe<BarSlipMaterial>(1, fc, 420.0, 200000.0, fu, Eh, 25.4, ld, 4, 500.0, 600.0, bond, 0, damage,
                                      unit);
}

bool sameEnvelopes(const BarSlipMaterial &a, const BarSlipMaterial &b) {
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 2; j++)
            if (a.getPositiveEnvelope()(i, j) != b.getPositiveEnvelope()(i, j) ||
                a.getNegativeEnvelope()(i, j) != b.getNegativeEnvelope()(i, j))
                return false;
    return true;
}

}  // namespace

// BarSlip: the unit inferred from fc, the push-in cap, weak bond's formula, damage code 0, the
// fourth backbone points, and copies of the short form.
TEST(BarSlipCases, UnitsEnvelopesDamageAndCopies) {
    std::unique_ptr<Probe<BarSlipMaterial>> a999(barSlip(999.0)), m999(barSlip(999.0, 500.0, 0, 1, 1)),
        a1000(barSlip(1000.0)), p1000(barSlip(1000.0, 500.0, 0, 1, 2)), m1000(barSlip(1000.0, 500.0, 0, 1, 1));
    EXPECT_TRUE(sameEnvelopes(*a999, *m999)) << "999 read as MPa";
    EXPECT_TRUE(sameEnvelopes(*a1000, *p1000)) << "1000 read as psi";
    EXPECT_FALSE(sameEnvelopes(*a1000, *m1000));

    // the fourth points
    std::unique_ptr<Probe<BarSlipMaterial>> m(barSlip(30.0));
    const Matrix &P = m->getPositiveEnvelope(), &N = m->getNegativeEnvelope();
    EXPECT_NEAR(P(3, 0), 10.0 * P(2, 0), 1e-15);
    EXPECT_NEAR((P(3, 1) - P(2, 1)) / (P(3, 0) - P(2, 0)), (P(2, 1) - P(1, 1)) / (P(2, 0) - P(1, 0)), 1e-6);
    const double k1n = N(0, 1) / N(0, 0);
    EXPECT_NEAR((N(3, 1) - N(2, 1)) / (N(3, 0) - N(2, 0)), 0.001 * k1n, 1e-9 * k1n);
    EXPECT_EQ(N(3, 0), -10.0);

    // the push-in cap: a soft hardening (Eh 20) takes the slip past sCap = 3 mm; the force is then
    // on the post-yield line from point 2, not -fu Ac
    std::unique_ptr<Probe<BarSlipMaterial>> cap(barSlip(30.0, 500.0, 0, 1, 1, 600.0, 20.0));
    const Matrix &C = cap->getNegativeEnvelope();
    EXPECT_EQ(C(2, 0), -3.0);
    const double Ac = N(1, 1) / -420.0;  // the push-in area from the uncapped bar (the same factor)
    EXPECT_GT(C(2, 1), -600.0 * Ac) << "less than fu on the area";
    EXPECT_LT(C(2, 1), C(1, 1));

    // weak bond: the first post-yield formula whatever ld; strong bond switches with ld
    std::unique_ptr<Probe<BarSlipMaterial>> w1(barSlip(30.0, 100.0, 1)), w2(barSlip(30.0, 5000.0, 1)),
        s1(barSlip(30.0, 100.0, 0)), s2(barSlip(30.0, 5000.0, 0));
    EXPECT_EQ(w1->getPositiveEnvelope()(2, 0), w2->getPositiveEnvelope()(2, 0));
    EXPECT_NE(s1->getPositiveEnvelope()(2, 0), s2->getPositiveEnvelope()(2, 0));

    // damage code 0: no damage until the energy limit, then gammaF = gammaFLimit and 0, 0
    std::unique_ptr<Probe<BarSlipMaterial>> d(barSlip(30.0, 500.0, 0, 0, 1));
    const double amp = 0.9 * d->envStrain(4);
    int cycles = 0;
    while (d->committed().energy < d->energyLimitValue() && cycles < 400) {
        EXPECT_EQ(d->committed().gammaK, 0.0);
        EXPECT_EQ(d->committed().gammaD, 0.0);
        EXPECT_EQ(d->committed().gammaF, 0.0);
        ramp(*d, amp, 4);
        ramp(*d, -amp, 4);
        cycles++;
    }
    ASSERT_LT(cycles, 400) << "the energy limit is reached";
    EXPECT_GT(d->committed().gammaF, 0.0);
    EXPECT_EQ(d->committed().gammaK, 0.0);
    EXPECT_EQ(d->committed().gammaD, 0.0);
    const double strengthLimit = 1.0 - (500.0 * (0.15 * std::sqrt(30.0)) * M_PI * 25.4 * 4) / P(2, 1);
    EXPECT_NEAR(d->committed().gammaF, strengthLimit, 1e-12);

    // copies of the short form (damage code 1 stored): no gammaF1..F4, as the long form's damage1
    std::unique_ptr<Probe<BarSlipMaterial>> shortForm(barSlip(30.0)), damage1(barSlip(30.0, 500.0, 0, 1, 0)),
        damage2(barSlip(30.0, 500.0, 0, 2, 0));
    std::unique_ptr<UniaxialMaterial> copy(shortForm->getCopy());
    bool differs = false;
    for (double t : {0.5, -0.5, 1.5, -1.5, 1.0}) {
        ramp(*copy, t, 8);
        ramp(*damage1, t, 8);
        ramp(*damage2, t, 8);
        EXPECT_EQ(copy->getStress(), damage1->getStress()) << t;
        differs = differs || copy->getStress() != damage2->getStress();
    }
    EXPECT_TRUE(differs);
}

// SmoothPSConcrete (its envelope, the end of its softening curve, the smoothed reversals and the
// direct-differentiation sensitivity) and the Bond_SP01 strain-penetration law against closed
// forms written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "domain/Information.h"
#include "material/uniaxial/Bond_SP01.h"
#include "material/uniaxial/SmoothPSConcrete.h"

namespace {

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

// SmoothPSConcrete (tag, fc, fcu, Ec, eps0, epsu, eta)
SmoothPSConcrete *smooth(double fcu = 6.0, double epsu = 0.005, double eta = 0.2) {
    return new SmoothPSConcrete(1, 30.0, fcu, 30000.0, 0.002, epsu, eta);
}

// the ascending branch -fc n t/(1 + (n - 1) t^r), t = x/(-eps0), n = Ec eps0/fc, r = n/(n - 1)
double ascending(double x, double fc, double eps0, double Ec) {
    const double n = Ec * eps0 / fc, r = n / (n - 1.0), t = x / -eps0;
    return -fc * n * t / (1.0 + (n - 1.0) * std::pow(t, r));
}

}  // namespace

// The envelope: zero near the origin in tension, the ascending branch, the peak, the second point,
// and where the softening curve ends for the three cases of the stationary-point cubic.
TEST(SmoothPSConcreteCases, EnvelopeAndTheEndOfSoftening) {
    std::unique_ptr<SmoothPSConcrete> m(smooth());
    m->setTrialStrain(5e-5);
    EXPECT_EQ(m->getStress(), 0.0);
    EXPECT_EQ(m->getTangent(), 0.0);
    EXPECT_EQ(m->getBranch(), -3);
    m->setTrialStrain(-5e-5);
    EXPECT_NEAR(m->getStress(), ascending(-5e-5, 30.0, 0.002, 30000.0), 1e-12);
    EXPECT_EQ(m->getBranch(), -3);
    m->setTrialStrain(-1e-4);
    EXPECT_EQ(m->getBranch(), 0);
    m->setTrialStrain(-0.002);
    EXPECT_NEAR(m->getStress(), -30.0, 1e-12);
    EXPECT_NEAR(m->getTangent(), 0.0, 1e-8);
    m->setTrialStrain(-0.005);
    EXPECT_NEAR(m->getStress(), -6.0, 1e-12);

    std::unique_ptr<SmoothPSConcrete> a(smooth(6.0, 0.006)), b(smooth(20.45, 0.006)),
        c(smooth(30.0 / (1.0 + 1.0 / 48.0), 0.003));
    EXPECT_EQ(a->getEpsmax(), 2.0);
    EXPECT_NEAR(b->getEpsmax(), 0.0117249, 1e-7);
    EXPECT_NEAR(b->getSigmax(), -16.3375, 1e-4);
    EXPECT_NEAR(c->getEpsmax(), 0.002 * (1.0 + std::sqrt(5.0)) / 2.0, 1e-13);
    // beyond epsmax: the residual stress with tangent 0
    b->setTrialStrain(-0.02);
    EXPECT_EQ(b->getStress(), b->getSigmax());
    EXPECT_EQ(b->getTangent(), 0.0);

    // a strain equal to the committed one changes nothing
    commitAt(*m, {-0.003});
    const std::vector<double> before = committedRecord(*m);
    m->setTrialStrain(-0.0025);
    m->setTrialStrain(-0.003 + 1e-19);
    EXPECT_EQ(m->getStress(), before[7]);
    EXPECT_EQ(m->getTangent(), before[8]);
    m->commitState();
    EXPECT_EQ(committedRecord(*m), before);
}

// Reversals: epsp = fc/Ec - eps0 for a reversal past the peak; a short unloading reloaded makes the
// transition to the mirror point 2 epsr - (its start); stress and tangent are continuous across
// epsr +- delta and epsp +- delta; updateParameter gives the virgin branch -1.
TEST(SmoothPSConcreteCases, ReversalsTransitionsAndContinuity) {
    for (double er : {-0.003, -0.004}) {
        std::unique_ptr<SmoothPSConcrete> m(smooth());
        commitAt(*m, {er, er + 0.0005});
        EXPECT_NEAR(committedRecord(*m)[11], 30.0 / 30000.0 - 0.002, 1e-16) << er;
    }
    // unloading from -0.003 by 1e-5 (less than delta), then reloading
    std::unique_ptr<SmoothPSConcrete> t(smooth());
    commitAt(*t, {-0.003});
    const double epsr = -0.003, epsp = 30.0 / 30000.0 - 0.002, delta = 0.2 * (epsp - epsr);
    commitAt(*t, {-0.003 + 1e-5});
    ASSERT_EQ(t->getBranch(), 3);
    ASSERT_LT(1e-5, delta);
    t->setTrialStrain(-0.003);
    EXPECT_EQ(t->getBranch(), 1);
    t->commitState();
    const std::vector<double> r = committedRecord(*t);
    EXPECT_EQ(r[14], -0.003 + 1e-5) << "eps1, where reloading began";
    EXPECT_NEAR(r[15], 2.0 * epsr - (-0.003 + 1e-5), 1e-18) << "eps2, the mirror point";

    // continuity: one reversal at -0.003, a ramp of small steps through every band
    std::unique_ptr<SmoothPSConcrete> c(smooth());
    commitAt(*c, {-0.0025, -0.003});
    const double edges[] = {epsr + delta, epsp - delta, epsp + delta};
    double lastS = c->getStress(), lastE = c->getStrain(), lastT = c->getTangent();
    const int n = 4000;
    for (int i = 1; i <= n; i++) {
        const double e = epsr + (0.0005 - epsr) * i / n;
        c->setTrialStrain(e);
        EXPECT_LE(std::fabs(c->getStress() - lastS), 40000.0 * (e - lastE)) << "a jump at " << e;
        // the unloading line starts with a corner at the reversal point itself
        if (i > 1)
            EXPECT_LE(std::fabs(c->getTangent() - lastT), 2000.0) << "a tangent jump at " << e;
        lastS = c->getStress(), lastE = e, lastT = c->getTangent();
        c->commitState();
    }
    for (double edge : edges) {
        std::unique_ptr<SmoothPSConcrete> p(smooth()), q(smooth());
        commitAt(*p, {-0.0025, -0.003});
        commitAt(*q, {-0.0025, -0.003});
        p->setTrialStrain(edge - 1e-12);
        q->setTrialStrain(edge + 1e-12);
        EXPECT_NEAR(p->getStress(), q->getStress(), 1e-6) << edge;
        EXPECT_NEAR(p->getTangent(), q->getTangent(), 1e-2) << edge;
    }
    Information fc(35.0);
    EXPECT_EQ(t->updateParameter(1, fc), 0);
    EXPECT_EQ(t->getBranch(), -1);
    EXPECT_EQ(t->getStress(), 0.0);
    EXPECT_EQ(committedRecord(*t)[13], -1.0);
}

// Sensitivity: without an active parameter nothing comes from the parameters; Ec active gives the
// initial-tangent derivative 1 and the partial of the ascending branch; zero-stress zones give 0;
// the first commit creates the 11-row history; after an update the history is gone (warned); along
// a history whose strains move with the parameter the committed derivative is the finite
// difference of the stresses.
TEST(SmoothPSConcreteCases, Sensitivities) {
    std::unique_ptr<SmoothPSConcrete> m(smooth());
    m->setTrialStrain(-0.001);
    EXPECT_EQ(m->getStressSensitivity(0, true), 0.0);
    EXPECT_EQ(m->getInitialTangentSensitivity(0), 0.0);
    ASSERT_EQ(m->commitSensitivity(2e-4, 0, 1), 0);
    m->commitState();
    EXPECT_EQ(m->getStrainSensitivity(0), 2e-4);
    double tangentThere;
    {
        std::unique_ptr<SmoothPSConcrete> k(smooth());
        k->setTrialStrain(-0.001);
        tangentThere = k->getTangent();
    }
    EXPECT_NEAR(m->getStressSensitivity(0, false), tangentThere * 2e-4, 1e-12) << "from the strain gradient alone";

    std::unique_ptr<SmoothPSConcrete> e(smooth());
    e->activateParameter(5);
    EXPECT_EQ(e->getInitialTangentSensitivity(0), 1.0);
    e->setTrialStrain(-0.0012);
    const double h = 1e-2;
    const double fd = (ascending(-0.0012, 30.0, 0.002, 30000.0 + h) - ascending(-0.0012, 30.0, 0.002, 30000.0 - h)) /
                      (2.0 * h);
    EXPECT_NEAR(e->getStressSensitivity(0, true), fd, 1e-9);
    for (double x : {5e-5, 0.001}) {
        std::unique_ptr<SmoothPSConcrete> z(smooth());
        z->activateParameter(1);
        z->setTrialStrain(x);
        EXPECT_EQ(z->getStressSensitivity(0, true), 0.0) << x;
    }
    std::unique_ptr<SmoothPSConcrete> b2(smooth());
    b2->activateParameter(1);
    for (double x : {-0.003, 0.0, 0.0005}) {
        b2->setTrialStrain(x);
        b2->commitSensitivity(0.0, 0, 1);
        b2->commitState();
    }
    ASSERT_EQ(b2->getBranch(), 2);
    b2->setTrialStrain(0.0004);
    EXPECT_EQ(b2->getStressSensitivity(0, true), 0.0) << "branch 2";

    Information fc(31.0);
    b2->updateParameter(1, fc);
    testing::internal::CaptureStderr();
    EXPECT_EQ(b2->getStressSensitivity(0, false), 0.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: recordering SmoothPSConcrete::getStressSensitivity! SHVs=0");

    // strains e_i + (p - p0) g_i: the committed derivative against central differences, for fc,
    // eps0 and eta, through the origin transition, the envelope, reversals and reloading
    const std::vector<double> path = {2e-5, -5e-5, 5e-5, -0.0008, -0.0016, -0.0025, -0.0026, -0.00255, -0.0027,
                                      -0.002, -0.0008, 0.0, 0.0004, -0.0012, -0.0031, -0.0031, -0.0045};
    std::vector<double> grad(path.size());
    for (size_t i = 0; i < path.size(); i++)
        grad[i] = 0.03 * std::sin(1.0 + i) * 1e-3;
    grad[15] = grad[14];  // a repeated strain moves as the one it repeats
    for (int id : {1, 2, 6}) {
        SCOPED_TRACE(id);
        const double step = id == 1 ? 1e-5 : (id == 2 ? 1e-9 : 1e-7);
        auto make = [&](double d) {
            const double fc = 30.0 + (id == 1 ? d : 0.0), e0 = 0.002 + (id == 2 ? d : 0.0), eta = 0.2 + (id == 6 ? d : 0.0);
            return new SmoothPSConcrete(1, fc, 6.0, 30000.0, e0, 0.005, eta);
        };
        std::unique_ptr<SmoothPSConcrete> dd(make(0.0)), plus(make(step)), minus(make(-step));
        dd->activateParameter(id);
        for (size_t i = 0; i < path.size(); i++) {
            dd->setTrialStrain(path[i]);
            plus->setTrialStrain(path[i] + step * grad[i]);
            minus->setTrialStrain(path[i] - step * grad[i]);
            ASSERT_EQ(dd->commitSensitivity(grad[i], 0, 1), 0);
            dd->commitState();
            plus->commitState();
            minus->commitState();
            const double fdi = (plus->getStress() - minus->getStress()) / (2.0 * step);
            EXPECT_NEAR(dd->getStressSensitivity(0, false), fdi, 2e-4 * std::max(1.0, std::fabs(fdi)))
                << "step " << i << " at " << path[i];
        }
    }
}

// Bond_SP01 (fy 65, sy 0.02, fu 97.5, su 0.5, b 0.4, R 0.8; K = 3250): elastic, the curve from fy
// with tangent b K, repeated trials, and the pinched reloading after a reversal at positive stress
// towards -sinit, the opposite extreme recorded at the first step.
TEST(BondSP01Cases, EnvelopeReversalAndPinchedReloading) {
    const double fy = 65.0, sy = 0.02, fu = 97.5, su = 0.5, b = 0.4, R = 0.8, K = fy / sy;
    auto envelope = [&](double s) {
        if (std::fabs(s) <= sy)
            return K * s;
        if (std::fabs(s) >= su)
            return s > 0 ? fu : -fu;
        const double mu = (su - sy) / sy, st = (std::fabs(s) - sy) / sy, w = st / (mu - st);
        const double A = std::pow(1.0 / (mu * b), 1.01), S = A + std::pow(w, 1.01);
        return (s > 0 ? 1.0 : -1.0) * (fy + (fu - fy) * w / std::pow(S, 1.0 / 1.01));
    };
    Bond_SP01 m(1, fy, sy, fu, su, b, R);
    m.setTrialStrain(0.5 * sy);
    EXPECT_NEAR(m.getStress(), 0.5 * fy, 1e-12);
    EXPECT_EQ(m.getTangent(), K);
    m.setTrialStrain(sy * (1.0 + 1e-9));
    EXPECT_NEAR(m.getStress(), fy, 1e-6);
    EXPECT_NEAR(m.getTangent(), b * K, 1e-3);
    m.setTrialStrain(0.1);
    EXPECT_NEAR(m.getStress(), envelope(0.1), 1e-10);
    m.commitState();
    m.setTrialStrain(0.2);
    m.setTrialStrain(0.1 + 1e-17);
    EXPECT_EQ(m.getStress(), envelope(0.1));

    // reversal at 0.1 (positive stress): the line of slope K to s0, then the pinched curve from
    // (s0, 0) to (-sinit, E(-sinit)) with the stiffness K
    const double sr = 0.1, fr = envelope(0.1), s0 = sr - fr / K, sinit = 0.04 * std::pow(0.4, 2.5);
    for (double s : {0.095, s0 + 1e-4}) {
        Bond_SP01 u(1, fy, sy, fu, su, b, R);
        commitAt(u, {0.1});
        u.setTrialStrain(s);
        EXPECT_NEAR(u.getStress(), fr * (s - s0) / (sr - s0), 1e-9) << s;
        EXPECT_EQ(u.getTangent(), K) << s;
    }
    const double st = -sinit, ft = envelope(st);
    for (double s : {s0 - 0.01, s0 - 0.05, st + 1e-4}) {
        Bond_SP01 u(1, fy, sy, fu, su, b, R);
        commitAt(u, {0.1});
        u.setTrialStrain(s);
        const double P = (s - s0) / (ft / K), r = (st - s0) / (ft / K), Q = P / (r - P);
        const double m2 = R + std::pow((s - s0) / (st - s0), 1.0 / (R * R)) * (1.01 - R);
        const double S = std::pow(r, -m2) + std::pow(Q, m2);
        EXPECT_NEAR(u.getStress(), ft * Q / std::pow(S, 1.0 / m2), 1e-9) << s;
        EXPECT_NEAR(u.getTangent(), K * std::pow(r, 1.0 - m2) / ((r - P) * (r - P) * std::pow(S, 1.0 / m2 + 1.0)),
                    1e-6 * K)
            << s;
    }
    Bond_SP01 e(1, fy, sy, fu, su, b, R);
    commitAt(e, {0.1});
    e.setTrialStrain(st - 0.001);
    EXPECT_NEAR(e.getStress(), envelope(st - 0.001), 1e-10) << "beyond the target, the envelope";
}

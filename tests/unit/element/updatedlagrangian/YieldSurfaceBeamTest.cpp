#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/updatedlagrangian/Inelastic2DYS01.h"
#include "element/updatedlagrangian/Inelastic2DYS03.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v) r(i++) = x;
    return r;
}

// The end-rotation flexibility of two prismatic segments (I1 over L1 at node i, I2 over L2 at node
// j) by Simpson's rule on each, exact for the quadratic integrands s_a s_b / EI with
// s_i = -(1 - x / L), s_j = x / L.
void segmentFlexibility(double E, double I1, double I2, double L1, double L2, double F[2][2]) {
    const double L = L1 + L2;
    F[0][0] = F[0][1] = F[1][1] = 0;
    auto add = [&](double a, double b, double I) {
        if (b <= a) return;
        for (double x : {a, 0.5 * (a + b), b}) {
            const double w = (x == 0.5 * (a + b) ? 4.0 : 1.0) * (b - a) / 6.0;
            const double si = -(1 - x / L), sj = x / L;
            F[0][0] += w * si * si / (E * I);
            F[0][1] += w * si * sj / (E * I);
            F[1][1] += w * sj * sj / (E * I);
        }
    };
    add(0, L1, I1);
    add(L1, L, I2);
    F[1][0] = F[0][1];
}

}  // namespace

TEST(YieldSurfaceBeam, TwoSegmentStiffnessIsTheInverseSegmentFlexibility) {
    const double E = 1000, L = 100;
    struct Case {
        double I1, I2, L1;
    };
    for (const Case &c : {Case{5000, 2000, 25}, Case{2000, 5000, 60}, Case{3000, 3000, 40}, Case{4000, 1000, 100}}) {
        Matrix K(6, 6);
        fillTwoSegmentStiffness(K, 1e5, E, c.I1, c.I2, c.L1, L - c.L1);
        double F[2][2];
        segmentFlexibility(E, c.I1, c.I2, c.L1, L - c.L1, F);
        // the rotational block is F^-1 with the sign of the basic moments (s_i negative)
        const double det = F[0][0] * F[1][1] - F[0][1] * F[1][0];
        const double k22 = F[1][1] / det, k25 = -F[0][1] / det, k55 = F[0][0] / det;
        EXPECT_NEAR(K(2, 2), k22, 1e-9 * k22) << c.L1;
        EXPECT_NEAR(K(2, 5), k25, 1e-9 * k22) << c.L1;
        EXPECT_NEAR(K(5, 5), k55, 1e-9 * k22) << c.L1;
        // shears from moment equilibrium of the member
        EXPECT_NEAR(K(1, 2), (K(2, 2) + K(5, 2)) / L, 1e-9 * k22);
        EXPECT_NEAR(K(1, 5), (K(2, 5) + K(5, 5)) / L, 1e-9 * k22);
        EXPECT_NEAR(K(1, 1), (K(2, 2) + 2 * K(2, 5) + K(5, 5)) / (L * L), 1e-9 * k22);
        EXPECT_NEAR(K(4, 5), -K(1, 5), 1e-12);
        EXPECT_NEAR(K(0, 0), 1e3, 1e-12);
    }
}

namespace {

// A horizontal beam L = 100, E = 1000, A = 100, Iz = 5000 with node 1 fixed, Orbison Mp 100, Py 500
// and a combined model whose laws differ per sign of flow (Kp 50000 positive, 20000 negative).
struct HingeBeam {
    Domain domain;
    Node *tip;
    InelasticYS2DGNL *beam;
    HingeBeam() {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        tip = new Node(2, 3, 100.0, 0.0);
        domain.addNode(tip);
        MultiLinearKp pos(1, vec({0, 1}), vec({50000, 50000})), neg(2, vec({0, 1}), vec({20000, 20000}));
        CombinedIsoKin2D01 model(1, 0.5, 0.5, 0.5, 0.5, 0.1, pos, neg, pos, neg, false, 0.0);
        Orbison2D ys(1, 100, 500, model);
        beam = new Inelastic2DYS01(1, 100, 1000, 5000, 1, 2, &ys, &ys, 1);
        EXPECT_TRUE(domain.addElement(beam));
    }
    // tip transverse displacement v: the element state at it
    std::vector<double> trial(double v) {
        tip->setTrialDisp(vec({0, v, 0}));
        EXPECT_EQ(beam->update(), 0);
        const Vector &P = beam->getResistingForce();
        std::vector<double> out(P.Size());
        for (int i = 0; i < P.Size(); ++i) out[i] = P(i);
        const Matrix &K = beam->getTangentStiff();
        out.push_back(K(4, 4));
        return out;
    }
    void commit() {
        tip->commitState();
        beam->commitState();
    }
};

void expectSame(const std::vector<double> &a, const std::vector<double> &b, const char *what) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-12 * (1 + std::fabs(b[i]))) << what << " " << i;
}

}  // namespace

// A plastic step that fails and is reverted leaves no trace: the rerun matches a run that never
// tried it; revertToStart and the same history repeat the first run.
TEST(YieldSurfaceBeam, RevertAndRevertToStartRestoreTheState) {
    const double history[] = {0.05, 0.1, 0.15, 0.05, -0.05, -0.12};
    HingeBeam clean, failed;
    std::vector<std::vector<double>> first;
    for (double v : history) {
        first.push_back(clean.trial(v));
        clean.commit();
        // the other beam first tries a reversed plastic step, which is abandoned
        failed.trial(-v - 0.2);
        failed.tip->revertToLastCommit();
        failed.beam->revertToLastCommit();
        expectSame(failed.trial(v), first.back(), "after revert");
        failed.commit();
    }
    EXPECT_GT(std::fabs(first[2][5]), 100.0);  // a hinge yielded and hardened (the moment at the tip end)
    clean.beam->revertToStart();
    for (Node *n : {clean.tip}) {
        n->setTrialDisp(vec({0, 0, 0}));
        n->commitState();
    }
    for (size_t i = 0; i < std::size(history); ++i) {
        expectSame(clean.trial(history[i]), first[i], "after revertToStart");
        clean.commit();
    }
}

TEST(YieldSurfaceBeamBadInput, NonFiniteDisplacementFailsTheUpdate) {
    HingeBeam b;
    b.tip->setTrialDisp(vec({0, NAN, 0}));
    EXPECT_EQ(b.beam->update(), -1);
    // a finite trial afterwards is determined as usual
    b.tip->setTrialDisp(vec({0, 0.01, 0}));
    EXPECT_EQ(b.beam->update(), 0);
    EXPECT_NEAR(b.beam->getResistingForce()(4), 12 * 1000 * 5000 * 0.01 / 1e6, 1e-7);  // 12 EI v / L^3
}

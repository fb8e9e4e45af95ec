// The inelastic yield-surface beam case by case: a horizontal beam L = 100, A = 100, E = 1000,
// Iz = 5000 (EI 5e6, 12 EI / L^3 = 60), node 1 fixed, Orbison Mp 100, Py 500 at both ends with a
// kinematic model of Kp 5000. With the tip at (0, v, 1.5 v / L) the tip moment is 0 and the root
// moment 1500 v: the root alone yields beyond v = 1/15.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/RecordingStream.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/updatedlagrangian/Inelastic2DYS01.h"
#include "element/updatedlagrangian/Inelastic2DYS02.h"
#include "element/updatedlagrangian/Inelastic2DYS03.h"
#include "material/cyclic/LinearCyclic.h"
#include "material/yieldsurface/NullYS2D.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"
#include "recorder/Response.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

// The element with its state in view.
class OpenBeam : public Inelastic2DYS01 {
  public:
    using Inelastic2DYS01::Inelastic2DYS01;
    Matrix localElastic() {
        Matrix k(6, 6);
        getLocalStiff(k);
        addInternalGeomStiff(k);
        return k;
    }
    const Matrix &localTangent() const { return K; }
    const Vector &forces() const { return eleForce; }
    void balance(Vector &F) { forceBalance(F, 1); }
    void oneEnd(const Vector &f) { plastifyOneEnd(1, ys1, f); }
    void setK(const Matrix &k) { K = k; }
    double length() const { return L; }
};

struct Cantilever {
    Domain domain;
    Node *tip;
    OpenBeam *beam;
    Cantilever() {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        tip = new Node(2, 3, 100.0, 0.0);
        domain.addNode(tip);
        MultiLinearKp kp(1, vec({0, 1}), vec({5000, 5000}));
        Kinematic2D01 model(1, 0.1, kp, kp, 0.0);
        Orbison2D ys(1, 100, 500, model);
        beam = new OpenBeam(1, 100, 1000, 5000, 1, 2, &ys, &ys, 1);
        EXPECT_TRUE(domain.addElement(beam));
    }
    void trial(double v) {
        tip->setTrialDisp(vec({0, v, 1.5 * v / 100.0}));
        EXPECT_EQ(beam->update(), 0);
    }
    void commit() {
        tip->commitState();
        beam->commitState();
    }
    double translation(int end) { return beam->getSurface(end)->getEvolutionModel().getTrialTranslation(0); }
};

void expectMatrix(const Matrix &a, const Matrix &b, double tol, const char *what) {
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(a(i, j), b(i, j), tol) << what << " (" << i << "," << j << ")";
}

void expectShears(OpenBeam &beam) {
    const Vector &F = beam.forces();
    EXPECT_NEAR(F(1), (F(2) + F(5)) / beam.length(), 1e-12 * (1 + std::fabs(F(2))));
    EXPECT_EQ(F(4), -F(1));
}

}  // namespace

// Neither end reaches its surface: the trial force K d, the elastic tangent, no surface moved;
// the root shooting through from inside: K stays elastic in that step; drifting along its surface
// in the next step: K - (K G)(G^T K) / (G^T Kp G); the shears follow the end moments whenever an
// end plastified, and two tangent requests between updates agree.
TEST(YieldSurfaceBeamCases, ElasticShootingThroughAndDrifting) {
    Cantilever c;
    const Matrix Ke = c.beam->localElastic();
    c.trial(0.01);
    // the root moment, local sign (the chord rotation atan(v / L) differs from v / L by 3e-13)
    EXPECT_NEAR(c.beam->forces()(2), -1500 * 0.01, 1e-6);
    expectMatrix(c.beam->localTangent(), Ke, 1e-9, "elastic");
    EXPECT_EQ(c.translation(1), 0.0);
    EXPECT_EQ(c.translation(2), 0.0);
    c.commit();
    const Matrix Ke1 = c.beam->localElastic();  // with the geometric stiffness of the commit
    c.trial(0.1);
    Vector atRoot(c.beam->forces());
    EXPECT_NE(c.beam->getSurface(1)->getTrialForceLocation(atRoot), -1) << "the root reached its surface";
    expectMatrix(c.beam->localTangent(), Ke1, 1e-9, "shooting through");
    expectShears(*c.beam);
    c.commit();
    ASSERT_EQ(c.beam->getSurface(1)->getCommitForceLocation(), 0) << "the root committed on its surface";
    // the expected drifting tangent, from the committed gradient and the plastic stiffness
    Matrix G(6, 1), Kp(c.beam->localElastic());
    c.beam->getSurface(1)->getCommitGradient(G);
    const Matrix K0(c.beam->localElastic());
    c.beam->getSurface(1)->addPlasticStiffness(Kp);
    double h = 0.0;
    Vector KG(6);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            h += G(i, 0) * Kp(i, j) * G(j, 0);
            KG(i) += K0(i, j) * G(j, 0);
        }
    c.trial(0.11);
    Matrix expected(K0);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            expected(i, j) -= KG(i) * KG(j) / h;
    expectMatrix(c.beam->localTangent(), expected, 1e-9 * K0(2, 2), "drifting");
    expectShears(*c.beam);
    const Matrix first(c.beam->getTangentStiff());
    const Matrix &second = c.beam->getTangentStiff();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(first(i, j), second(i, j));
}

// The force balance of algorithm 1 gives both end axial forces the mean magnitude (10 and 20:
// 15) with their own signs and the shears (F2 + F5) / L; a negative plastic multiplier (an
// unloading increment from the surface) becomes 0 and leaves the tangent elastic and the surface
// where it was.
TEST(YieldSurfaceBeamCases, ForceBalanceAndUnloadingMultiplier) {
    Cantilever c;
    Vector F = vec({-10.0, 0.0, 30.0, 20.0, 0.0, 50.0});
    c.beam->balance(F);
    EXPECT_EQ(F(0), -15.0);
    EXPECT_EQ(F(3), 15.0);
    EXPECT_NEAR(F(1), 80.0 / 100.0, 1e-15);
    EXPECT_EQ(F(4), -F(1));
    c.trial(0.1);
    c.commit();
    const Matrix Ke = c.beam->localElastic();
    c.beam->setK(Ke);
    const double before = c.translation(1);
    Vector back(c.beam->forces());
    back(2) *= 0.5;  // half the root moment: the increment points into the surface
    c.beam->oneEnd(back);
    expectMatrix(c.beam->localTangent(), Ke, 0.0, "negative multiplier");
    // a multiplier of 0 handed over: the surface stays, to the tolerance of its return (1e-7)
    EXPECT_NEAR(c.translation(1), before, 1e-6);
}

// "ysVisual" answers 2745.
TEST(YieldSurfaceBeamCases, YsVisualResponse) {
    Cantilever c;
    const char *word = "ysVisual";
    RecordingStream out;
    std::unique_ptr<Response> r(c.beam->setResponse(&word, 1, out));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getResponse(), 2745);
}

namespace {

// Inelastic2DYS03 and Inelastic2DYS02 on the beam above with null surfaces (never yielding).
struct Interior {
    Domain domain;
    Node *tip;
    explicit Interior(Element *beam) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        tip = new Node(2, 3, 100.0, 0.0);
        domain.addNode(tip);
        EXPECT_TRUE(domain.addElement(beam));
    }
};

}  // namespace

// The sign-dependent interior: end rotations 0.01 and 0.03 (same sign) split the beam at
// L1 = L / 4 (IzNeg at node i) and L2 = 3 L / 4 (IzPos); opposite signs, or one of them 0, give
// one segment of L (IzPos for rotations that are not positive at i); IzPos = IzNeg gives the
// prismatic beam of Inelastic2DYS01, with the area of the axial deformation's sign (A_ten 100 for
// none or an extension, A_com 120 for a shortening).
TEST(YieldSurfaceBeamCases, SignDependentInterior) {
    NullYS2D never(1);
    struct Case {
        double t1, t2, ua, IzPos, IzNeg, L1, I1, I2, A;
    };
    const Case cases[] = {
        {0.01, 0.03, 0.0, 5000, 3000, 25, 3000, 5000, 100},
        {0.01, -0.03, 0.0, 5000, 3000, 100, 3000, 3000, 100},
        {0.0, 0.03, 0.0, 5000, 3000, 100, 5000, 5000, 100},
        {-0.02, -0.01, 0.0, 5000, 3000, 100.0 * 2 / 3, 5000, 3000, 100},
        {0.01, 0.03, 0.01, 4000, 4000, 25, 4000, 4000, 100},
        {0.01, 0.03, -0.01, 4000, 4000, 25, 4000, 4000, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " " << c.t2 << " " << c.ua);
        Inelastic2DYS03 *beam = new Inelastic2DYS03(1, 100, 120, 1000, c.IzPos, c.IzNeg, 1, 2, &never, &never, 1);
        Interior m(beam);
        m.domain.getNode(1)->setTrialDisp(vec({0, 0, c.t1}));
        m.tip->setTrialDisp(vec({c.ua, 0, c.t2}));
        ErrorStreamCapture said;
        const Matrix K(beam->getTangentStiff());
        Matrix want(6, 6);
        fillTwoSegmentStiffness(want, 1000 * c.A, 1000, c.I1, c.I2, c.L1, 100 - c.L1);
        // the tangent is that of the committed geometry: horizontal, so global = local
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                EXPECT_NEAR(K(i, j), want(i, j), 1e-9 * want(2, 2)) << i << "," << j;
        if (c.IzPos == c.IzNeg) {
            Inelastic2DYS01 *prismatic = new Inelastic2DYS01(2, c.A, 1000, c.IzPos, 1, 2, &never, &never, 1);
            Interior p(prismatic);
            const Matrix &Kp = prismatic->getTangentStiff();
            for (int i = 0; i < 6; i++)
                for (int j = 0; j < 6; j++)
                    EXPECT_NEAR(K(i, j), Kp(i, j), 1e-9 * want(2, 2)) << "as Inelastic2DYS01 " << i << "," << j;
        }
    }
}

// Inelastic2DYS02 with power 0 and algo 0: the residual factor exp(0) + 0 = 1 at every commit.
TEST(YieldSurfaceBeamCases, NoDegradationWithPowerZero) {
    NullYS2D never(1);
    LinearCyclic linear(1);
    Inelastic2DYS02 *beam = new Inelastic2DYS02(1, 100, 1000, 5000, 1, 2, &never, &never, &linear, 0.01, 0.0, 0.0, -1);
    Interior m(beam);
    for (double v : {0.1, 0.3, -0.2}) {
        m.tip->setTrialDisp(vec({0, v, 0}));
        beam->update();
        m.tip->commitState();
        beam->commitState();
        EXPECT_EQ(beam->getResidualFactor(), 1.0) << v;
    }
}

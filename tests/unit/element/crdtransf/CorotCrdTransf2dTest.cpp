#include <gtest/gtest.h>

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/crdtransf/CorotCrdTransf2d.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

struct Pair {
    Node nI{1, 3, 1.0, 2.0};
    Node nJ{2, 3, 5.0, 5.0};  // L = 5, c = 0.8, s = 0.6
    void setDisp(const Vector &u) {
        nI.setTrialDisp(vec({u(0), u(1), u(2)}));
        nJ.setTrialDisp(vec({u(3), u(4), u(5)}));
    }
};

// basic forces of an elastic member for the basic deformations v
Matrix basicStiffness() {
    Matrix kb(3, 3);
    kb(0, 0) = 200.0;
    kb(1, 1) = kb(2, 2) = 40.0;
    kb(1, 2) = kb(2, 1) = 20.0;
    return kb;
}

Vector globalForce(CorotCrdTransf2d &t, const Matrix &kb) {
    t.update();
    Vector q(3);
    q.addMatrixVector(0.0, kb, t.getBasicTrialDisp(), 1.0);
    return Vector(t.getGlobalResistingForce(q, Vector(3)));
}
}  // namespace

TEST(CorotCrdTransf2dTest, RigidBodyRotationAndStretch) {
    Pair p;
    CorotCrdTransf2d t(1, Vector(2), Vector(2));
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    EXPECT_DOUBLE_EQ(t.getUndeformedLength(), 5.0);
    const double pi = std::acos(-1.0);
    for (double angle : {0.3, 1.5, -2.0, 0.99 * pi}) {
        // rotate J about I by angle, both nodes rotated by angle
        const double dx = 4.0, dy = 3.0;
        const double rx = std::cos(angle) * dx - std::sin(angle) * dy, ry = std::sin(angle) * dx + std::cos(angle) * dy;
        p.setDisp(vec({0.0, 0.0, angle, rx - dx, ry - dy, angle}));
        t.update();
        const Vector &v = t.getBasicTrialDisp();
        for (int k = 0; k < 3; k++)
            EXPECT_NEAR(v(k), 0.0, 1e-12) << "angle " << angle << " entry " << k;
        EXPECT_NEAR(t.getCurrentLength(), 5.0, 1e-12);
    }
    p.setDisp(vec({0.0, 0.0, 0.0, 0.8 * 0.5, 0.6 * 0.5, 0.0}));
    t.update();
    EXPECT_NEAR(t.getBasicTrialDisp()(0), 0.5, 1e-12);
    EXPECT_NEAR(t.getBasicTrialDisp()(1), 0.0, 1e-12);
}

// Rigid arms turn with their nodes: the member, its arms and its nodes turned together as one body
// by any angle keep the element undeformed (arms moved by small rotations would stretch it by
// about |o| t^2 / 2), and a rotation of node J alone turns the arm's end on a circle about the node.
TEST(CorotCrdTransf2dTest, ArmsTurnWithTheirNodes) {
    Pair p;
    const Vector oI = vec({0.5, -0.25}), oJ = vec({-1.0, 0.5});
    CorotCrdTransf2d t(1, oI, oJ);
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    // the element's ends at (1.5, 1.75) and (4, 5.5)
    const double L = std::hypot(2.5, 3.75);
    EXPECT_NEAR(t.getUndeformedLength(), L, 1e-14);
    const double pi = std::acos(-1.0);
    for (double angle : {0.3, 1.5, -2.0, 0.99 * pi}) {
        // about node I: node J at (5, 5) moves to I + R (4, 3)
        const double c = std::cos(angle), s = std::sin(angle);
        p.setDisp(vec({0.0, 0.0, angle, c * 4.0 - s * 3.0 - 4.0, s * 4.0 + c * 3.0 - 3.0, angle}));
        ASSERT_EQ(t.update(), 0);
        const Vector &v = t.getBasicTrialDisp();
        for (int k = 0; k < 3; k++)
            EXPECT_NEAR(v(k), 0.0, 1e-12) << "angle " << angle << " entry " << k;
        EXPECT_NEAR(t.getCurrentLength(), L, 1e-12) << "angle " << angle;
    }
    // node J turned by a quarter turn: its arm end goes from (4, 5.5) to (5, 5) + (-0.5, -1) = (4.5, 4);
    // the chord from (1.5, 1.75) to (4.5, 4) is 3.75 long
    p.setDisp(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.5 * pi}));
    ASSERT_EQ(t.update(), 0);
    EXPECT_NEAR(t.getCurrentLength(), 3.75, 1e-12);
}

TEST(CorotCrdTransf2dTest, TangentIsTheDerivativeOfTheForces) {
  for (int withOffsets = 0; withOffsets < 2; withOffsets++) {
    Pair p;
    CorotCrdTransf2d t(1, withOffsets ? vec({0.1, -0.2}) : Vector(2), withOffsets ? vec({0.0, 0.3}) : Vector(2));
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    const Matrix kb = basicStiffness();
    const Vector u = vec({0.1, -0.2, 0.3, 0.5, 0.4, -0.6});
    p.setDisp(u);
    t.update();
    Vector q(3);
    q.addMatrixVector(0.0, kb, t.getBasicTrialDisp(), 1.0);
    const Matrix K(t.getGlobalStiffMatrix(kb, q));
    const double h = 1e-6;
    for (int j = 0; j < 6; j++) {
        Vector up(u), um(u);
        up(j) += h;
        um(j) -= h;
        p.setDisp(up);
        const Vector fp = globalForce(t, kb);
        p.setDisp(um);
        const Vector fm = globalForce(t, kb);
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-6 * (1.0 + std::fabs(K(i, j))))
                << i << "," << j << " offsets " << withOffsets;
    }
  }
}

// The initial stiffness is that of the undeformed member whatever the state; it is returned in the
// one global stiffness the tangent fills too, so the next tangent overwrites it.
TEST(CorotCrdTransf2dTest, InitialStiffnessIsIndependentOfTheStateAndSharedWithTheTangent) {
    Pair p;
    CorotCrdTransf2d t(1, Vector(2), Vector(2));
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    const Matrix kb = basicStiffness();
    const Matrix K0(t.getInitialGlobalStiffMatrix(kb));
    p.setDisp(vec({0.1, -0.2, 0.3, 0.5, 0.4, -0.6}));
    t.update();
    const Matrix &K0ref = t.getInitialGlobalStiffMatrix(kb);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(K0ref(i, j), K0(i, j), 1e-12);
    Vector q(3);
    q(0) = 10.0;
    const Matrix &Kt = t.getGlobalStiffMatrix(kb, q);
    EXPECT_EQ(&K0ref, &Kt);
    EXPECT_GT(std::fabs(K0ref(1, 1) - K0(1, 1)), 1e-6) << "the tangent of the moved member is in the matrix now";
    // undeformed, no forces: tangent = initial stiffness
    p.setDisp(Vector(6));
    t.update();
    const Matrix Kt0(t.getGlobalStiffMatrix(kb, Vector(3)));
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(Kt0(i, j), K0(i, j), 1e-12);
}

TEST(CorotCrdTransf2dTest, CommitRevertAndIncrements) {
    Pair p;
    CorotCrdTransf2d t(1, Vector(2), Vector(2));
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    p.setDisp(vec({0.0, 0.0, 0.1, 0.0, 0.0, 0.2}));
    t.update();
    t.commitState();
    const Vector committed(t.getBasicTrialDisp());
    p.setDisp(vec({0.0, 0.0, 0.3, 0.1, 0.0, 0.2}));
    t.update();
    const Vector incr(t.getBasicIncrDisp());
    for (int k = 0; k < 3; k++)
        EXPECT_NEAR(incr(k), t.getBasicTrialDisp()(k) - committed(k), 1e-15);
    t.revertToLastCommit();
    const Vector &dd = t.getBasicIncrDeltaDisp();
    for (int k = 0; k < 3; k++)
        EXPECT_NEAR(dd(k), t.getBasicTrialDisp()(k) - committed(k), 1e-15);
}

TEST(CorotCrdTransf2dTest, BadInputCollapsedChordFailsTheUpdate) {
    Pair p;
    CorotCrdTransf2d t(1, Vector(2), Vector(2));
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    t.update();
    p.setDisp(vec({0.0, 0.0, 0.0, -4.0, -3.0, 0.0}));
    EXPECT_LT(t.update(), 0);
    // the last chord stands: the forces and the tangent asked for after the failure are finite
    EXPECT_DOUBLE_EQ(t.getCurrentLength(), 5.0);
    const Vector &pg = t.getGlobalResistingForce(vec({1.0, 2.0, 3.0}), Vector(3));
    const Matrix &kg = t.getGlobalStiffMatrix(basicStiffness(), vec({1.0, 2.0, 3.0}));
    for (int i = 0; i < 6; i++) {
        EXPECT_TRUE(std::isfinite(pg(i))) << i;
        for (int j = 0; j < 6; j++)
            EXPECT_TRUE(std::isfinite(kg(i, j))) << i << "," << j;
    }
    Node same(3, 3, 1.0, 2.0);
    CorotCrdTransf2d t2(2, Vector(2), Vector(2));
    EXPECT_EQ(t2.initialize(&p.nI, &same), -2);
    EXPECT_EQ(t2.initialize(nullptr, &same), -1);
}

// Shape sensitivity: derivatives with respect to a nodal coordinate against central differences of
// the transformation's own results after moving the node (and initializing again).
TEST(CorotCrdTransf2dTest, ShapeSensitivityMatchesFiniteDifferences) {
    for (int which = 0; which < 2; which++)
        for (int coordinate = 4; coordinate <= 5; coordinate++) {
            Pair p;
            Node &moved = which == 0 ? p.nI : p.nJ;
            CorotCrdTransf2d t(1, Vector(2), Vector(2));
            ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
            const Vector u = vec({0.1, -0.2, 0.3, 0.5, 0.4, -0.6});
            p.setDisp(u);
            moved.activateParameter(coordinate);
            t.update();
            const double dL = t.getLengthGradient();
            const Vector dv(t.getBasicTrialDispShapeSensitivity());
            const Vector pb = vec({3.0, -2.0, 5.0});
            const Vector dP(t.getGlobalResistingForceShapeGradient(pb, Vector(3), 1));
            moved.activateParameter(0);
            const double x0 = moved.getCoordinates()(coordinate - 4);
            const double h = 1e-6;
            Information info;
            double Lpm[2];
            Vector vpm[2] = {Vector(3), Vector(3)}, Ppm[2] = {Vector(6), Vector(6)};
            for (int side = 0; side < 2; side++) {
                info.setDouble(x0 + (side == 0 ? h : -h));
                moved.updateParameter(coordinate, info);
                t.initialize(&p.nI, &p.nJ);
                t.update();
                Lpm[side] = t.getUndeformedLength();
                vpm[side] = t.getBasicTrialDisp();
                Ppm[side] = t.getGlobalResistingForce(pb, Vector(3));
            }
            info.setDouble(x0);
            moved.updateParameter(coordinate, info);
            EXPECT_NEAR(dL, (Lpm[0] - Lpm[1]) / (2 * h), 1e-8) << "dL node " << which << " coord " << coordinate;
            for (int k = 0; k < 3; k++)
                EXPECT_NEAR(dv(k), (vpm[0](k) - vpm[1](k)) / (2 * h), 1e-6)
                    << "dv " << k << " node " << which << " coord " << coordinate;
            for (int k = 0; k < 6; k++)
                EXPECT_NEAR(dP(k), (Ppm[0](k) - Ppm[1](k)) / (2 * h), 1e-6)
                    << "dP " << k << " node " << which << " coord " << coordinate;
        }
}

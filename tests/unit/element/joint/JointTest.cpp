/*
 * Checks joint elements and joint constraints against results obtained another way: matrices
 * written by hand, a separate static condensation, finite differences, and a count of heap
 * allocations. Element tests put trial displacements on the nodes of a Domain, call update() on
 * the joint, and only then read its tangent and force, since update() is what carries node motion
 * into the springs. Constraint tests build small node sets and read the constraint matrix, for the
 * large-displacement forms after moving a node. Results that must outlive a later state change are
 * copied into a local Matrix or Vector, while a reference is kept only where the joint does not
 * change before its last use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/Joint3D.h"
#include "element/joint/MP_Joint2D.h"
#include "element/joint/MP_Joint3D.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {
// Gauss-Jordan inverse of a small dense matrix (the test's own condensation).
Matrix inverse(const Matrix &A) {
    const int n = A.noRows();
    Matrix a(A), inv(n, n);
    for (int i = 0; i < n; i++)
        inv(i, i) = 1.0;
    for (int c = 0; c < n; c++) {
        // Partial pivoting: row p holds the largest remaining entry of column c, so a small or
        // zero diagonal entry does not spoil the division below. A must be nonsingular, as no
        // pivot is tested for zero.
        int p = c;
        for (int r = c + 1; r < n; r++)
            if (std::fabs(a(r, c)) > std::fabs(a(p, c)))
                p = r;
        // Both matrices get the same row operations; once a has become the identity, inv holds the
        // inverse. With p equal to c the swap changes nothing.
        for (int k = 0; k < n; k++) {
            std::swap(a(c, k), a(p, k));
            std::swap(inv(c, k), inv(p, k));
        }
        // Copied first, because the loop overwrites a(c, c) with 1 at k = c and would then divide
        // the rest of the row by 1.
        const double d = a(c, c);
        for (int k = 0; k < n; k++) {
            a(c, k) /= d;
            inv(c, k) /= d;
        }
        for (int r = 0; r < n; r++)
            if (r != c) {
                // Copied for the same reason as the pivot: a(r, c) turns to 0 at k = c while the
                // later columns still need the old factor.
                const double f = a(r, c);
                for (int k = 0; k < n; k++) {
                    a(r, k) -= f * a(c, k);
                    inv(r, k) -= f * inv(c, k);
                }
            }
    }
    return inv;
}

// The thirteen component deformations of the plane beam-column joint in the 16 element DOFs
// (u1x u1y th1 ... u4x u4y th4 xi1 xi2 xi3 xi4), written out from the joint's kinematics.
Matrix componentB(double H, double W, double alpha, double beta) {
    // One row per component, one column per DOF; entries not set below must be zero, which is what
    // the constructor is relied on for.
    Matrix B(13, 16);
    const double Hp = alpha * H, Wp = beta * W;
    // Weights that interpolate between two opposite internal DOFs. Each pair adds up to 1, so
    // moving the whole joint sideways deforms nothing: alpha 0.8 gives 0.9 and 0.1, beta 0.9 gives
    // 0.95 and 0.05.
    const double ap = (1 + alpha) / 2, am = (1 - alpha) / 2, bp = (1 + beta) / 2, bm = (1 - beta) / 2;
    enum { u1x, u1y, t1, u2x, u2y, t2, u3x, u3y, t3, u4x, u4y, t4, x1, x2, x3, x4 };
    B(0, u1y) = -1; B(0, t1) = Wp / 2; B(0, x2) = bm; B(0, x4) = bp;
    B(1, u1y) = -1; B(1, t1) = -Wp / 2; B(1, x2) = bp; B(1, x4) = bm;
    B(2, u1x) = 1; B(2, x1) = -1;
    B(3, u2x) = 1; B(3, t2) = Hp / 2; B(3, x1) = -ap; B(3, x3) = -am;
    B(4, u2x) = 1; B(4, t2) = -Hp / 2; B(4, x1) = -am; B(4, x3) = -ap;
    B(5, u2y) = 1; B(5, x2) = -1;
    B(6, u3y) = 1; B(6, t3) = -Wp / 2; B(6, x2) = -bm; B(6, x4) = -bp;
    B(7, u3y) = 1; B(7, t3) = Wp / 2; B(7, x2) = -bp; B(7, x4) = -bm;
    B(8, u3x) = 1; B(8, x3) = -1;
    B(9, u4x) = -1; B(9, t4) = -Hp / 2; B(9, x1) = ap; B(9, x3) = am;
    // The panel's shear distortion, from internal DOFs alone. A rigid rotation t gives xi1 = tH/2,
    // xi2 = tW/2, xi3 = -tH/2, xi4 = -tW/2, and the four terms -t/2 + t/2 - t/2 + t/2 cancel.
    B(10, u4x) = -1; B(10, t4) = Hp / 2; B(10, x1) = am; B(10, x3) = ap;
    B(11, u4y) = 1; B(11, x4) = -1;
    B(12, x1) = -1 / H; B(12, x2) = 1 / W; B(12, x3) = 1 / H; B(12, x4) = -1 / W;
    return B;
}

// Four nodes in the order bottom, right, top, left, giving a joint of height 0.6 and width 0.5.
// Each TEST_F gets a fresh Domain, so displacements set in one test do not reach the next.
struct PlaneJoint : ::testing::Test {
    Domain domain;
    void SetUp() override {
        domain.addNode(new Node(1, 3, 0.0, -0.3));
        domain.addNode(new Node(2, 3, 0.25, 0.0));
        domain.addNode(new Node(3, 3, 0.0, 0.3));
        domain.addNode(new Node(4, 3, -0.25, 0.0));
    }
};
}  // namespace

// K = K11 - K12 K22^-1 K21 of B^T diag(k) B, with distinct component stiffnesses and factors.
TEST_F(PlaneJoint, BeamColumnJointTangentIsTheCondensedComponentStiffness) {
    ElasticMaterial *materials[13];
    UniaxialMaterial *pointers[13];
    double k[13];
    for (int i = 0; i < 13; i++) {
        // Stiffnesses run from 51000 to 62000 for components 0 to 11, and the panel has 13000. As
        // no two are equal, exchanging two components changes the matrix and is noticed.
        k[i] = 1000.0 * (i + 1) + (i == 12 ? 0.0 : 5e4);
        materials[i] = new ElasticMaterial(i + 1, k[i]);
        pointers[i] = materials[i];
    }
    const double alpha = 0.8, beta = 0.9;
    auto *joint = new BeamColumnJoint2d(1, 1, 2, 3, 4, pointers, alpha, beta);
    ASSERT_TRUE(joint->isValid());
    ASSERT_EQ(joint->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(joint));
    // 0.6 and 0.5 are the distances between nodes 1 and 3 and between nodes 2 and 4; they must
    // follow the fixture's coordinates.
    const Matrix B = componentB(0.6, 0.5, alpha, beta);
    Matrix full(16, 16);
    for (int a = 0; a < 16; a++)
        for (int b = 0; b < 16; b++)
            for (int c = 0; c < 13; c++)
                full(a, b) += B(c, a) * k[c] * B(c, b);
    // DOFs 12 to 15 are the internal ones. They carry no outside load, so they can be eliminated
    // and leave a 12 by 12 matrix on the node DOFs.
    Matrix K22(4, 4);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            K22(i, j) = full(12 + i, 12 + j);
    const Matrix X = inverse(K22);
    const Matrix &K = joint->getTangentStiff();
    for (int a = 0; a < 12; a++)
        for (int b = 0; b < 12; b++) {
            // The entry (a, b) of K12 K22^-1 K21, the part that the freely moving internal DOFs
            // take away from the stiffness.
            double c = 0.0;
            for (int i = 0; i < 4; i++)
                for (int j = 0; j < 4; j++)
                    c += full(a, 12 + i) * X(i, j) * full(12 + j, b);
            EXPECT_NEAR(K(a, b), full(a, b) - c, 1e-7 * (1.0 + std::fabs(full(a, b)))) << a << "," << b;
        }
    for (ElasticMaterial *m : materials)
        delete m;
}

// Yielding components: the resisting force of a displaced joint balances internally (the condensed
// tangent times a small extra displacement predicts the force change) and state updates allocate nothing.
TEST_F(PlaneJoint, BeamColumnJointYieldsWithoutAllocatingAndItsTangentPredictsTheForce) {
    // Yields at a deformation of 50 / 1e5 = 0.0005, after which its tangent drops to 0.02 * 1e5 =
    // 2000.
    Steel01 steel(1, 50.0, 1e5, 0.02);
    ElasticMaterial panel(2, 2e4);
    UniaxialMaterial *pointers[13];
    for (int i = 0; i < 12; i++)
        pointers[i] = &steel;
    pointers[12] = &panel;
    auto *joint = new BeamColumnJoint2d(1, 1, 2, 3, 4, pointers);
    ASSERT_EQ(joint->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(joint));
    Vector u(3);
    // Turns every node by t and moves node 2 by 0.3 t along x. The nodes do not travel as a rigid
    // rotation would need, so the components really deform. The force prediction at the end of the
    // test repeats this pattern and must change with it.
    auto setRotation = [&](double t) {
        for (int n = 1; n <= 4; n++) {
            u.Zero();
            u(2) = t;
            u(0) = n == 2 ? 0.3 * t : 0.0;
            domain.getNode(n)->setTrialDisp(u);
        }
        return joint->update();
    };
    // A copy taken at zero displacement, before anything yields; it serves as reference for both
    // the yielded tangent and the initial stiffness.
    const Matrix K0(joint->getTangentStiff());
    ASSERT_EQ(setRotation(0.002), 0);
    joint->commitState();
    ASSERT_EQ(setRotation(0.004), 0);
    // Counting starts once the joint has been updated and committed, so any setup done by those
    // steps stays out of it. The loop then covers rotations from 0.004 to 0.00404.
    const long before = allocationCount();
    for (int i = 0; i < 5; i++) {
        setRotation(0.004 + 1e-5 * i);
        joint->getTangentStiff();
        joint->getResistingForce();
    }
    EXPECT_EQ(allocationCount() - before, 0) << "update, tangent and force allocate nothing";
    const Matrix Kt(joint->getTangentStiff());
    double change = 0.0;
    for (int a = 0; a < 12; a++)
        change = std::fmax(change, std::fabs(Kt(a, a) - K0(a, a)) / (1.0 + std::fabs(K0(a, a))));
    EXPECT_GT(change, 0.1) << "some components have yielded";
    // condensed from the initial tangents, whatever the state
    const Matrix &Ki = joint->getInitialStiff();
    for (int a = 0; a < 12; a++)
        for (int b = 0; b < 12; b++)
            EXPECT_NEAR(Ki(a, b), K0(a, b), 1e-9 * (1.0 + std::fabs(K0(a, b)))) << a << "," << b;
    // The loop ended at 0.00404, so the joint is brought back: P0 and K have to belong to the very
    // state from which the step h is taken.
    setRotation(0.004);
    const Vector P0 = joint->getResistingForce();
    const Matrix K = joint->getTangentStiff();
    const double h = 1e-8;
    setRotation(0.004 + h);
    const Vector P1 = joint->getResistingForce();
    for (int a = 0; a < 12; a++) {
        double predicted = 0.0;
        for (int n = 0; n < 4; n++) {
            // Column 3n + 2 is the rotation of node n + 1. For n = 1, node 2, column 3 carries the
            // extra 0.3 h along x.
            predicted += K(a, 3 * n + 2) * h;
            if (n == 1)
                predicted += K(a, 3 * n) * 0.3 * h;
        }
        // The first term allows for rounding when two nearly equal forces are subtracted, the
        // second for 0.1 percent of the predicted change.
        EXPECT_NEAR(P1(a) - P0(a), predicted, 1e-6 * (1.0 + std::fabs(P0(a))) + 1e-3 * std::fabs(predicted)) << a;
    }
}

// Plane joint constraint: a bar from the retained node turning with the main rotation.
TEST(MP_Joint2DTest, ConstraintMatricesOfFreeAndFixedEnds) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.0, 0.0));
    MP_Joint2D freeEnd(&domain, 1, 2, 2, 0, 0);
    ASSERT_TRUE(freeEnd.isValid());
    EXPECT_EQ(freeEnd.getConstrainedDOF().Size(), 2);
    EXPECT_EQ(freeEnd.getRetainedDOFs().Size(), 3);
    const Matrix &C = freeEnd.getConstraint();
    // The bar is d = (1, 0), so u_cx = u_rx - 0 * theta and u_cy = u_ry + 1 * theta; theta is the
    // third retained DOF.
    const double want[2][3] = {{1, 0, 0}, {0, 1, 1}};
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(C(i, j), want[i][j]) << i << "," << j;
    EXPECT_FALSE(freeEnd.isTimeDependent());

    // With main DOF 3 and a fixed end, two different rotations matter: the bar swings with
    // retained DOF 3, hence the 1 at (1, 3), while the rotation of the constrained node follows
    // retained DOF 2, hence the 1 at (2, 2).
    MP_Joint2D fixedEnd(&domain, 1, 2, 3, 1, 0);
    ASSERT_TRUE(fixedEnd.isValid());
    EXPECT_EQ(fixedEnd.getConstrainedDOF().Size(), 3);
    EXPECT_EQ(fixedEnd.getRetainedDOFs().Size(), 4);
    const Matrix &F = fixedEnd.getConstraint();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++) {
            double w = 0.0;
            if ((i == 0 && j == 0) || (i == 1 && j == 1) || (i == 1 && j == 3) || (i == 2 && j == 2))
                w = 1.0;
            EXPECT_EQ(F(i, j), w) << i << "," << j;
        }
}

// Each line spoils one argument of the accepted form (domain, 1, 2, 2, 0, 0). Refusal shows
// through isValid(), so the object can still be asked after a failed construction.
TEST(MP_Joint2DTest, BadInputMainDofAndFixedEndAreRefused) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.0, 0.0));
    EXPECT_FALSE(MP_Joint2D(&domain, 1, 2, 1, 0, 0).isValid());
    EXPECT_FALSE(MP_Joint2D(&domain, 1, 2, 2, 2, 0).isValid());
    EXPECT_FALSE(MP_Joint2D(nullptr, 1, 2, 2, 0, 0).isValid());
}

// largeDisp 1: the bar follows the committed positions; largeDisp 2 also pulls the node back to the
// initial bar length along its direction.
TEST(MP_Joint2DTest, LargeDisplacementFormsFollowTheDeformedBar) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.0, 0.0));
    MP_Joint2D follow(&domain, 1, 2, 2, 0, 1);
    MP_Joint2D restore(&domain, 1, 2, 2, 0, 2);
    EXPECT_TRUE(follow.isTimeDependent());
    Vector u(3);
    u(0) = -1.0;
    u(1) = 1.0;  // node 2 committed at (0, 1): the bar now points along y
    Node *c = domain.getNode(2);
    c->setTrialDisp(u);
    // Needed because largeDisp 1 reads committed positions; a trial displacement alone would leave
    // the bar along x.
    c->commitState();
    follow.applyConstraint(0.0);
    const Matrix &C = follow.getConstraint();
    EXPECT_NEAR(C(0, 2), -1.0, 1e-14);  // u_c = u_r - d_y theta
    EXPECT_NEAR(C(1, 2), 0.0, 1e-14);
    EXPECT_NEAR(c->getTrialDisp()(0), -1.0, 1e-14) << "largeDisp 1 moves no node";

    // This displacement stays a trial one, and that is what the restoring form corrects.
    Vector away(3);
    away(0) = 1.0;  // node 2 at (2, 0): twice the bar length
    away(2) = 0.3;
    c->setTrialDisp(away);
    // Called for its effect on the node; the matrix is not used. The trial position (2, 0) has
    // direction (1, 0), the initial length is 1, so the node returns to (1, 0), a displacement of
    // 0.
    restore.getConstraint();
    EXPECT_NEAR(c->getTrialDisp()(0), 0.0, 1e-14) << "pulled back to the length 1 along x";
    EXPECT_NEAR(c->getTrialDisp()(1), 0.0, 1e-14);
    EXPECT_NEAR(c->getTrialDisp()(2), 0.3, 1e-14) << "rotation unchanged";
}

// Joint2D with a yielding panel: tangent entries of the spring table, and no allocation in the loop.
TEST_F(PlaneJoint, Joint2DPanelTangentAndForceFollowTheSpringTable) {
    Steel01 panel(1, 20.0, 1e4, 0.05);
    ElasticMaterial end(2, 5e3);
    // Slots 0 to 3 belong to the ends at nodes 1 to 4 and slot 4 to the panel. A null slot is a
    // fixed end that adds no stiffness.
    UniaxialMaterial *springs[5] = {nullptr, &end, nullptr, nullptr, &panel};
    auto *joint = new Joint2D(1, 1, 2, 3, 4, 100, springs, &domain, 0);
    ASSERT_TRUE(joint->isValid());
    ASSERT_TRUE(domain.addElement(joint));
    // The test adds no node 100 itself; it exists once the joint has been built, and its four DOFs
    // become element DOFs 12 to 15.
    Node *C = domain.getNode(100);
    ASSERT_NE(C, nullptr);
    Vector uC(4);
    uC(2) = -0.001;
    uC(3) = 0.004;  // panel distortion 0.005: yielded (0.002 at yield)
    C->setTrialDisp(uC);
    Vector uJ(3);
    uJ(2) = 0.001;
    domain.getNode(2)->setTrialDisp(uJ);
    ASSERT_EQ(joint->update(), 0);
    joint->getTangentStiff();
    joint->getResistingForce();
    const long before = allocationCount();
    ASSERT_EQ(joint->update(), 0);
    // Kept as a reference, since a copied matrix would fall inside the counted stretch.
    const Matrix &K = joint->getTangentStiff();
    // the panel copy yielded at 20/1e4 = 0.002: tangent 0.05 * 1e4, moment 20 + 500 * 0.003
    const double kP = 500.0, kJ = 5e3, mP = 21.5, mJ = kJ * (0.001 - (-0.001));
    EXPECT_NEAR(K(15, 15), kP + 0.0, 1e-9);
    EXPECT_NEAR(K(14, 14), kP + kJ, 1e-9);
    EXPECT_NEAR(K(14, 15), -kP, 1e-9);
    EXPECT_NEAR(K(5, 14), -kJ, 1e-9);
    EXPECT_NEAR(K(5, 5), kJ, 1e-9);
    EXPECT_NEAR(K(2, 2), 0.0, 1e-12) << "fixed end I has no spring";
    // Spring J turns by 0.001 + 0.001 = 0.002 and gives 10, the panel gives 21.5. Each moment
    // appears once with either sign, so entries 5, 14 and 15 are 10, -31.5 and 21.5 and add up to
    // zero.
    const Vector &P = joint->getResistingForce();
    EXPECT_NEAR(P(5), mJ, 1e-9);
    EXPECT_NEAR(P(14), -mP - mJ, 1e-9);
    EXPECT_NEAR(P(15), mP, 1e-9);
    EXPECT_EQ(allocationCount() - before, 0);
    // the initial stiffness is the same matrix, the yielded panel included
    Matrix tangent(K);
    // Compared with the copy, because K is a reference and would match trivially if both calls
    // returned the same storage.
    const Matrix &K0 = joint->getInitialStiff();
    for (int i = 0; i < 16; i++)
        for (int j = 0; j < 16; j++)
            EXPECT_EQ(K0(i, j), tangent(i, j)) << i << ", " << j;
}

// Joint2D force sensitivity to a spring's E (counted from 0 by setParameter: "material 4" is the panel,
// "material 1" spring J) against finite differences of the resisting force at fixed displacements
// (no displacement gradients: the conditional derivative).
TEST_F(PlaneJoint, Joint2DForceSensitivityMatchesFiniteDifferences) {
    // Both springs are elastic, so the force is linear in E and the central difference has no
    // truncation error, which permits the tight 1e-12 below.
    ElasticMaterial panel(1, 1e4);
    ElasticMaterial end(2, 5e3);
    UniaxialMaterial *springs[5] = {nullptr, &end, nullptr, nullptr, &panel};
    auto *joint = new Joint2D(1, 1, 2, 3, 4, 100, springs, &domain, 0);
    ASSERT_TRUE(domain.addElement(joint));
    Vector uC(4);
    uC(2) = -0.001;
    uC(3) = 0.004;
    domain.getNode(100)->setTrialDisp(uC);
    Vector uJ(3);
    uJ(2) = 0.003;
    domain.getNode(2)->setTrialDisp(uJ);
    for (const char *which : {"4", "1"}) {
        const char *words[3] = {"material", which, "E"};
        Parameter param(1, joint, words, 3);
        const double E0 = which[0] == '4' ? 1e4 : 5e3;
        param.activate(true);
        joint->update();
        // Expected by hand: the panel distortion 0.005 gives 0.005 at entry 15 and -0.005 at 14;
        // spring J, turned by 0.004, gives 0.004 at entry 5 and -0.004 at 14.
        const Vector dP(joint->getResistingForceSensitivity(1));
        param.activate(false);
        const double h = 1e-3 * E0;
        param.update(E0 + h);
        joint->update();
        const Vector Pp(joint->getResistingForce());
        param.update(E0 - h);
        joint->update();
        const Vector Pm(joint->getResistingForce());
        // Puts E back before the next spring is tried; the update() at the head of the next pass
        // brings the joint in line with it.
        param.update(E0);
        double norm = 0.0;
        for (int a = 0; a < 16; a++) {
            const double fd = (Pp(a) - Pm(a)) / (2 * h);
            EXPECT_NEAR(dP(a), fd, 1e-12) << "material " << which << " entry " << a;
            norm += std::fabs(fd);
        }
        // Without this, a parameter that reached no spring would pass, with zero on both sides.
        // The sums here are 0.01 and 0.008.
        EXPECT_GT(norm, 1e-4) << "the parameter reaches spring " << which;
    }
    // The slots end at 4, so 5 names no spring, and slot 0 is null here; both must answer -1.
    const char *beyond[3] = {"material", "5", "E"};
    Parameter none(2, joint, beyond, 3);
    const char *absent[3] = {"material", "0", "E"};
    EXPECT_EQ(joint->setParameter(absent, 3, none), -1) << "spring I is absent (fixed end)";
    EXPECT_EQ(joint->setParameter(beyond, 3, none), -1);
}

// Space joint constraint: the external node at (-1, 0, 0), rotation axis towards z, displacement axis
// towards y; retained DOFs (0..5, rotDOF 8, dispDOF 7).
// Joint3D: the springs act on the shear-mode DOFs 6, 7, 8 of the internal node alone (element DOFs
// 42 to 44); tangent and initial stiffness are both the springs' current tangents, so a yielded
// spring X (Steel01 20, 1e4, b 0.05 at 0.005) enters both with 0.05 * 1e4.
TEST(Joint3DTest, YieldedSpringEntersTangentAndInitialStiffnessAlike) {
    Domain domain;
    const double xyz[6][3] = {{-0.25, 0, 0}, {0.25, 0, 0}, {0, -0.3, 0}, {0, 0.3, 0}, {0, 0, -0.2}, {0, 0, 0.2}};
    for (int i = 0; i < 6; i++)
        domain.addNode(new Node(i + 1, 6, xyz[i][0], xyz[i][1], xyz[i][2]));
    Steel01 x(1, 20.0, 1e4, 0.05);
    ElasticMaterial y(2, 2e4), z(3, 3e4);
    auto *joint = new Joint3D(1, 1, 2, 3, 4, 5, 6, 100, x, y, z, &domain, 0);
    ASSERT_TRUE(joint->isValid());
    ASSERT_TRUE(domain.addElement(joint));
    Vector uC(9);
    // Internal DOF 6 is element DOF 6 * 6 + 6 = 42. The value 0.005 lies past the yield point 20 /
    // 1e4 = 0.002, so the tangent is 500.
    uC(6) = 0.005;
    domain.getNode(100)->setTrialDisp(uC);
    ASSERT_EQ(joint->update(), 0);
    Matrix tangent(joint->getTangentStiff());
    EXPECT_NEAR(tangent(42, 42), 500.0, 1e-9);
    EXPECT_NEAR(tangent(43, 43), 2e4, 1e-9);
    const Matrix &K0 = joint->getInitialStiff();
    for (int i = 0; i < 45; i++)
        for (int j = 0; j < 45; j++)
            EXPECT_EQ(K0(i, j), tangent(i, j)) << i << ", " << j;
}

TEST(MP_Joint3DTest, ConstraintMatrixOfTheShearBlockBar) {
    Domain domain;
    domain.addNode(new Node(1, 9, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, -1.0, 0.0, 0.0));
    domain.addNode(new Node(3, 6, 0.0, 0.0, 1.0));
    domain.addNode(new Node(4, 6, 0.0, 1.0, 0.0));
    MP_Joint3D mp(&domain, 1, 2, 3, 8, 4, 7, 0);
    ASSERT_TRUE(mp.isValid());
    const ID &retained = mp.getRetainedDOFs();
    // The rotation DOF precedes the displacement DOF: column 6 of the matrix belongs to DOF 8 and
    // column 7 to DOF 7.
    const int want[8] = {0, 1, 2, 3, 4, 5, 8, 7};
    ASSERT_EQ(retained.Size(), 8);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(retained(i), want[i]);
    const Matrix &C = mp.getConstraint();
    Matrix expected(6, 8);
    for (int i = 0; i < 6; i++)
        expected(i, i) = 1.0;
    // Rigid-body part, u_c = u_r + theta x d with d = (-1, 0, 0): the cross product is (0,
    // -theta_z, theta_y).
    expected(1, 5) = -1.0;
    expected(2, 4) = 1.0;
    // The shear modes: DOF 8 turns the end about z without moving it, while DOF 7 moves it without
    // turning it, along y x (-x) = z.
    expected(5, 6) = 1.0;
    expected(2, 7) = 1.0;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 8; j++)
            EXPECT_NEAR(C(i, j), expected(i, j), 1e-14) << i << "," << j;
    EXPECT_FALSE(mp.isTimeDependent());
}

// Starting from the accepted pair 8 and 7, each line alters one value. The retained node has DOFs
// 0 to 8, of which 6 to 8 are shear modes, and the two chosen must differ.
TEST(MP_Joint3DTest, BadInputShearModeDofsAreRefused) {
    Domain domain;
    domain.addNode(new Node(1, 9, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, -1.0, 0.0, 0.0));
    domain.addNode(new Node(3, 6, 0.0, 0.0, 1.0));
    domain.addNode(new Node(4, 6, 0.0, 1.0, 0.0));
    EXPECT_FALSE(MP_Joint3D(&domain, 1, 2, 3, 7, 4, 7, 0).isValid()) << "rotDOF equal to dispDOF";
    EXPECT_FALSE(MP_Joint3D(&domain, 1, 2, 3, 5, 4, 7, 0).isValid()) << "rotDOF below 6";
    EXPECT_FALSE(MP_Joint3D(&domain, 1, 2, 3, 8, 4, 9, 0).isValid()) << "dispDOF above 8";
}

// The tubular joint is linear: its resisting force is K u from the first call on, also in a model
// that never asks for a tangent (an explicit scheme with lumped mass), where it used to be zero.
TEST(ElasticTubularJointTest, ResistingForceIsStiffnessTimesDisplacementBeforeAnyTangent) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.3, 0.4));
    auto *joint = new ElasticTubularJoint(7, 1, 2, 0.2, 45.0, 2.0e8, 0.4, 0.012, 80.0);
    ASSERT_TRUE(domain.addElement(joint));
    Vector u(3);
    u(0) = 0.001, u(1) = 0.002, u(2) = 0.0001;
    domain.getNode(2)->setTrialDisp(u);
    // The force has to be asked for before the tangent; the other way round, the tangent call
    // could prepare the stiffness and the test would prove nothing.
    const Vector P(joint->getResistingForce());
    const Matrix &K = joint->getTangentStiff();
    double largest = 0.0;
    for (int i = 0; i < 6; i++) {
        double Ku = 0.0;
        // Node 1 does not move, so only columns 3 to 5 contribute.
        for (int j = 0; j < 3; j++)
            Ku += K(i, 3 + j) * u(j);
        EXPECT_NEAR(P(i), Ku, 1e-9 * std::fabs(Ku) + 1e-9) << i;
        largest = std::fmax(largest, std::fabs(P(i)));
    }
    // Rules out agreement between a zero force and a zero stiffness.
    EXPECT_GT(largest, 1.0);
}

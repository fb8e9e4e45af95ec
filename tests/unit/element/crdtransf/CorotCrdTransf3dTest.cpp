/*
 * Exercises the corotational 3D transformation between two six-degree-of-freedom nodes: basic
 * deformations, reverts, tangent, initial stiffness and printed text. Most tests fill the
 * displacement array of a Pair, push it to the nodes with apply() and then call update() on the
 * transformation before reading results. Where a step is committed or reverted, the nodes go first
 * and the transformation follows. Expected values come from rigid-body motion, hand calculation, a
 * second transformation or central differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/FileStream.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/CorotCrdTransf3d.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Element from (1, 2, 3) to (4, 6, 3): L = 5, x-z plane holding global Z.
struct Pair {
    Node nI{1, 6, 1.0, 2.0, 3.0};
    Node nJ;
    explicit Pair(double xJ = 4.0, double yJ = 6.0, double zJ = 3.0) : nJ(2, 6, xJ, yJ, zJ) {}
    double u[12] = {};
    // Sets total trial displacements, not increments, and neither commits the nodes nor updates
    // the transformation.
    void apply() {
        Vector a(6), b(6);
        for (int i = 0; i < 6; i++) {
            a(i) = u[i];
            b(i) = u[6 + i];
        }
        nI.setTrialDisp(a);
        nJ.setTrialDisp(b);
    }
};

// rotation matrix of the rotation vector w (Rodrigues)
void rotation(const double w[3], double R[3][3]) {
    // w must not be zero, since the axis is found by dividing by its length t.
    const double t = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    const double k[3] = {w[0] / t, w[1] / t, w[2] / t};
    const double c = std::cos(t), s = std::sin(t);
    const double K[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double KK = 0.0;
            for (int m = 0; m < 3; m++)
                KK += K[i][m] * K[m][j];
            R[i][j] = (i == j ? 1.0 : 0.0) + s * K[i][j] + (1.0 - c) * KK;
        }
}
}  // namespace

TEST(CorotCrdTransf3dTest, RigidBodyRotationLeavesNoDeformation) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    for (const double w0 : {0.4, 1.3, 2.5}) {
        Pair p;
        CorotCrdTransf3d t(1, &vz);
        ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
        EXPECT_DOUBLE_EQ(t.getUndeformedLength(), 5.0);
        // The direction has length sqrt(0.98), so the angle is about 0.99 w0; the largest, 2.47,
        // stays below pi. Each angle is reached in one update from a new, undeformed pair.
        const double w[3] = {0.3 * w0, -0.5 * w0, 0.8 * w0};
        double R[3][3];
        rotation(w, R);
        const double d[3] = {3.0, 4.0, 0.0};
        for (int i = 0; i < 3; i++) {
            p.u[3 + i] = p.u[9 + i] = w[i];
            p.u[6 + i] = R[i][0] * d[0] + R[i][1] * d[1] + R[i][2] * d[2] - d[i];
        }
        p.apply();
        ASSERT_EQ(t.update(), 0);
        const Vector &v = t.getBasicTrialDisp();
        for (int k = 0; k < 6; k++)
            EXPECT_NEAR(v(k), 0.0, 1e-12) << "rotation " << w0 << " entry " << k;
        EXPECT_NEAR(t.getCurrentLength(), 5.0, 1e-12);
    }
}

TEST(CorotCrdTransf3dTest, OppositeEndTwistsGiveTheBasicTwist) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    Pair p;
    CorotCrdTransf3d t(1, &vz);
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    // x is the unit vector of the chord, (3, 4, 0) / 5, so the end rotations are pure twist.
    const double theta = 0.1, x[3] = {0.6, 0.8, 0.0};
    for (int i = 0; i < 3; i++) {
        p.u[3 + i] = theta * x[i];
        p.u[9 + i] = -theta * x[i];
    }
    p.apply();
    ASSERT_EQ(t.update(), 0);
    const Vector &v = t.getBasicTrialDisp();
    // The twist is that of J relative to I: -0.1 - 0.1 = -0.2. The tolerance is wide because
    // finite rotations need not add up exactly; even sin(0.2) = 0.1987 would pass.
    EXPECT_NEAR(v(5), -2.0 * theta, 2e-3);
    for (int k = 0; k < 5; k++)
        EXPECT_NEAR(v(k), 0.0, 1e-12) << k;
}

TEST(CorotCrdTransf3dTest, RevertBeforeTheFirstCommitReturnsToTheStart) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    Pair p;
    CorotCrdTransf3d t(1, &vz);
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    p.u[5] = 0.2;
    p.u[7] = 0.5;
    p.u[10] = -0.1;
    p.apply();
    ASSERT_EQ(t.update(), 0);
    // Makes sure there is a real deformation to undo, otherwise the zero check after the revert
    // would prove nothing.
    EXPECT_GT(t.getBasicTrialDisp().Norm(), 0.1);
    // nodes revert first, then the transformation
    p.nI.revertToLastCommit();
    p.nJ.revertToLastCommit();
    ASSERT_EQ(t.revertToLastCommit(), 0);
    EXPECT_NEAR(t.getBasicTrialDisp().Norm(), 0.0, 1e-14);
    // the triads are the initial ones again: the same step gives the same deformations as before
    p.apply();
    ASSERT_EQ(t.update(), 0);
    // A transformation that has never been reverted supplies the reference for the same step.
    CorotCrdTransf3d fresh(2, &vz);
    Pair q;
    ASSERT_EQ(fresh.initialize(&q.nI, &q.nJ), 0);
    for (int i = 0; i < 12; i++)
        q.u[i] = p.u[i];
    q.apply();
    ASSERT_EQ(fresh.update(), 0);
    // Copied before t is updated again, so the comparison holds even if the returned vector is
    // reused. The second update of t, with unchanged displacements, must not alter its
    // deformations.
    const Vector a(fresh.getBasicTrialDisp());
    t.update();
    const Vector &b = t.getBasicTrialDisp();
    for (int k = 0; k < 6; k++)
        EXPECT_NEAR(b(k), a(k), 1e-14) << k;
}

TEST(CorotCrdTransf3dTest, RevertToStartForgetsTheCommittedSteps) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    Pair p;
    CorotCrdTransf3d t(1, &vz);
    ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
    p.u[4] = 0.3;
    p.u[8] = 0.2;
    p.apply();
    ASSERT_EQ(t.update(), 0);
    // This commit makes the deformed state the last committed one, which revertToStart must then
    // replace as well as the trial state.
    p.nI.commitState();
    p.nJ.commitState();
    t.commitState();
    // the domain returns the nodes to zero, then the transformation
    for (double &x : p.u)
        x = 0.0;
    p.apply();
    p.nI.commitState();
    p.nJ.commitState();
    ASSERT_EQ(t.revertToStart(), 0);
    EXPECT_NEAR(t.getBasicTrialDisp().Norm(), 0.0, 1e-14);
    ASSERT_EQ(t.revertToLastCommit(), 0);
    EXPECT_NEAR(t.getBasicTrialDisp().Norm(), 0.0, 1e-14) << "a revert after revertToStart stays at the start";
}

// With equal nodal triads the tangent is the derivative of the resisting force at fixed basic forces
// (rotations taken as spin increments); with joint offsets too.
TEST(CorotCrdTransf3dTest, TangentMatchesTheForceDerivative) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    const Vector oI = vec({0.2, -0.1, 0.3}), oJ = vec({-0.3, 0.0, 0.1}), zero = vec({0.0, 0.0, 0.0});
    for (int withOffsets = 0; withOffsets < 2; withOffsets++) {
        Pair p;
        CorotCrdTransf3d t(1, &vz, withOffsets ? &oI : &zero, withOffsets ? &oJ : &zero);
        ASSERT_EQ(t.initialize(&p.nI, &p.nJ), 0);
        // Entries 3 to 5 equal entries 9 to 11, which gives both nodes the same triad as the
        // comparison requires.
        const double base[12] = {0.1, -0.2, 0.15, 0.3, -0.2, 0.25, 0.4, 0.1, -0.3, 0.3, -0.2, 0.25};
        for (int i = 0; i < 12; i++)
            p.u[i] = base[i];
        p.apply();
        ASSERT_EQ(t.update(), 0);
        const Vector pb = vec({3.0, -2.0, 1.5, 0.7, -1.1, 0.4});
        // Left at zero, so K holds just the part of the tangent that comes from the basic forces;
        // pb stays fixed in the differences below for the same reason.
        Matrix kb(6, 6);
        const Matrix K(t.getGlobalStiffMatrix(kb, pb));
        const double h = 1e-6;
        // The tolerance is scaled by the largest entry because a relative one would be meaningless
        // for entries that are zero.
        double maxK = 0.0;
        for (int r = 0; r < 12; r++)
            for (int c = 0; c < 12; c++)
                maxK = std::max(maxK, std::fabs(K(r, c)));
        for (int c = 0; c < 12; c++) {
            p.u[c] = base[c] + h;
            p.apply();
            // No update() stands between apply() and this call: the difference relies on the force
            // itself picking up the nodes' new trial displacements.
            const Vector fp(t.getGlobalResistingForce(pb, Vector(5)));
            p.u[c] = base[c] - h;
            p.apply();
            const Vector fm(t.getGlobalResistingForce(pb, Vector(5)));
            // Back to the base state, with an update, so that the next column again perturbs a
            // single entry.
            p.u[c] = base[c];
            p.apply();
            t.update();
            for (int r = 0; r < 12; r++)
                EXPECT_NEAR(K(r, c), (fp(r) - fm(r)) / (2.0 * h), 1e-6 * maxK)
                    << "offsets " << withOffsets << " entry " << r << "," << c;
        }
    }
}

TEST(CorotCrdTransf3dTest, InitialStiffnessBelongsToItsOwnElement) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    Pair p;
    Pair q(1.0, 2.0, 13.0);  // a vertical element: another geometry (L = 10)
    // The second member runs along Z, so Z cannot define its x-z plane; X takes that role.
    const Vector vx = vec({1.0, 0.0, 0.0});
    CorotCrdTransf3d a(1, &vz), b(2, &vx);
    ASSERT_EQ(a.initialize(&p.nI, &p.nJ), 0);
    ASSERT_EQ(b.initialize(&q.nI, &q.nJ), 0);
    ASSERT_EQ(a.update(), 0);
    Matrix kb(6, 6);
    // Only the axial term is set. It is used as a finished stiffness, not divided by length: both
    // members give 100 times products of chord components, although L is 5 and 10.
    kb(0, 0) = 100.0;
    const Matrix Ka(a.getInitialGlobalStiffMatrix(kb));
    ASSERT_EQ(b.update(), 0);  // b is the instance updated last
    const Matrix Ka2(a.getInitialGlobalStiffMatrix(kb));
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 12; c++)
            EXPECT_DOUBLE_EQ(Ka2(r, c), Ka(r, c));
    // axial stiffness along the chord (0.6, 0.8, 0): EA/L x x^T at node I
    EXPECT_NEAR(Ka(0, 0), 100.0 * 0.36, 1e-12);
    EXPECT_NEAR(Ka(0, 1), 100.0 * 0.48, 1e-12);
    EXPECT_NEAR(Ka(2, 2), 0.0, 1e-12);
    const Matrix Kb(b.getInitialGlobalStiffMatrix(kb));
    // The chord is (0, 0, 1), so the full 100 falls on the vertical translation and nothing on X.
    EXPECT_NEAR(Kb(2, 2), 100.0, 1e-12);
    EXPECT_NEAR(Kb(0, 0), 0.0, 1e-12);
}

// Print writes each of its vectors through the stream's vector output (entries followed by a blank,
// then a line end), the offset lines even when the offsets are zero.
TEST(CorotCrdTransf3dPrint, WritesTagTypeAndVectors) {
    Vector vz(3), offI(3);
    vz(2) = 1.0;
    offI(0) = 0.5;
    // No offset is given for node J, yet the expected text still has its line, with zeros.
    CorotCrdTransf3d t(3, &vz, &offI);
    const std::string path = ::testing::TempDir() + "corot3d_print.txt";
    {
        // The inner block ends the stream's life before the file is opened for reading, so no
        // output is left waiting in it.
        FileStream out(path.c_str(), 0);
        t.Print(out, 7);
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "\nCrdTransf: 3 Type: CorotCrdTransf3d\tvAxis: 0 0 1 \n\tnodeI Offset: 0.5 0 0 \n"
                    "\tnodeJ Offset: 0 0 0 \n");
    // Runs even if the comparison fails, since EXPECT_EQ does not leave the test.
    std::remove(path.c_str());
}

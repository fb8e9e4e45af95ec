/*
 * Checks two elastic beam elements against hand-computed values for member loads, mass and local
 * end forces, and checks that the plane one stops allocating once it has run. Each test builds a
 * fresh two-node member along global X, so local and global axes line up and expected values can
 * be worked out from the length and section constants alone. Loads build up in the element through
 * addLoad and stay until clearLoads, so the order of those calls decides what the fixed-end arrays
 * hold. Displacements set on a node reach the beam's forces through update.
 */
#include <gtest/gtest.h>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"

namespace {
Vector zeros(int n) { return Vector(n); }

// The domain is handed the nodes and the beam, and the fixture never deletes them itself. The
// section gives EA = 10 x 1000 = 1e4 and EI = 1000 x 50 = 5e4.
struct Plane {
    Domain domain;
    ElasticBeam2d *beam;
    Plane(double L, double rho = 0.0) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, L, 0.0));
        LinearCrdTransf2d proto(1, zeros(2), zeros(2));
        beam = new ElasticBeam2d(1, 10.0, 1000.0, 50.0, 1, 2, proto, 1e-5, 10.0, rho);
        EXPECT_TRUE(domain.addElement(beam));
    }
};

struct Space {
    Domain domain;
    ElasticBeam3d *beam;
    explicit Space(double L) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, L, 0.0, 0.0));
        Vector xz(3);
        // This vector lies in the local x-z plane, so with the member along X the local z axis is
        // global Z. It must not be parallel to the member.
        xz(2) = 1.0;
        LinearCrdTransf3d proto(1, xz, zeros(3), zeros(3));
        beam = new ElasticBeam3d(1, 10.0, 1000.0, 400.0, 30.0, 20.0, 50.0, 1, 2, proto, 0.0, 0);
        EXPECT_TRUE(domain.addElement(beam));
    }
};

// The raw pointer carries no length, so the expected list sets how many entries are read and must
// not be longer than the array.
void expectArray(const double *actual, std::initializer_list<double> expected, const char *what) {
    int i = 0;
    for (double e : expected) {
        EXPECT_NEAR(actual[i], e, 1e-14) << what << " entry " << i;
        i++;
    }
}
}  // namespace

TEST(ElasticBeam2d, MemberLoadFixedEndForcesAndReactions) {
    Plane p(2.0);
    Beam2dUniformLoad uniform(1, 1.0, 0.0, 1);
    EXPECT_EQ(p.beam->addLoad(&uniform, 1.0), 0);
    // Entries are axial force, moment at I, moment at J: w L^2 / 12 = 1 x 4 / 12 = 1/3, with
    // opposite signs at the two ends.
    expectArray(p.beam->getFixedEndForces(), {0, -1.0 / 3, 1.0 / 3}, "uniform FEF");
    expectArray(p.beam->getFixedEndReactions(), {0, -1, -1}, "uniform FER");
    // the undeformed element returns the global image of the reactions and fixed-end moments
    const Vector &f = p.beam->getResistingForce();
    EXPECT_NEAR(f(1), -1.0, 1e-14);
    EXPECT_NEAR(f(2), -1.0 / 3, 1e-14);
    EXPECT_NEAR(f(4), -1.0, 1e-14);
    EXPECT_NEAR(f(5), 1.0 / 3, 1e-14);
    p.beam->clearLoads();
    Beam2dPointLoad point(2, 1.0, 0.5, 1);
    EXPECT_EQ(p.beam->addLoad(&point, 1.0), 0);
    // P a b^2 / L^2 = 1 x 1 x 1 / 4 = 0.25, as the load sits at a = b = 1.
    expectArray(p.beam->getFixedEndForces(), {0, -0.25, 0.25}, "point FEF");
    expectArray(p.beam->getFixedEndReactions(), {0, -0.5, -0.5}, "point FER");
    // The position is a fraction of the length, so 1.2 lies past end J. The earlier point load is
    // not cleared, which shows that this one neither adds to the arrays nor resets them.
    Beam2dPointLoad outside(3, 1.0, 1.2, 1);
    EXPECT_EQ(p.beam->addLoad(&outside, 1.0), 0);
    expectArray(p.beam->getFixedEndForces(), {0, -0.25, 0.25}, "a point beyond the member is ignored");
    p.beam->clearLoads();
    const Vector &zero = p.beam->getResistingForce();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(zero(i), 0.0);
}

TEST(ElasticBeam2d, TemperatureLoadClosedForm) {
    Plane p(100.0);  // c = E alpha I / d = 0.05
    Beam2dTempLoad gradientAtJ(1, 0.0, 0.0, 20.0, -20.0, 1);
    EXPECT_EQ(p.beam->addLoad(&gradientAtJ, 1.0), 0);
    // The difference across the depth at J is 20 - (-20) = 40, and 40 x 0.05 = 2.0.
    expectArray(p.beam->getFixedEndForces(), {0, 0, 2.0}, "gradient at J only");
    expectArray(p.beam->getFixedEndReactions(), {0, 0, 0}, "no transverse reactions");
    p.beam->clearLoads();
    Beam2dTempLoad uniform(2, 10.0, 10.0, 10.0, 10.0, 1);
    p.beam->addLoad(&uniform, 1.0);
    expectArray(p.beam->getFixedEndForces(), {-1.0, 0, 0}, "uniform temperature: -alpha T E A");
}

TEST(ElasticBeam2d, LumpedMassAndStateWithoutAllocation) {
    Plane p(3.0, 2.0);
    const Matrix &m = p.beam->getMass();
    // Half of rho L, 0.5 x 2 x 3 = 3, goes to each translation; the rotations, 2 and 5, get no
    // mass.
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(m(i, j), (i == j && i != 2 && i != 5) ? 3.0 : 0.0);
    // This first round runs before the count is read, so one-time allocations are left out of the
    // comparison.
    p.beam->update();
    p.beam->getTangentStiff();
    p.beam->getResistingForceIncInertia();
    const long before = allocationCount();
    for (int k = 0; k < 10; k++) {
        p.beam->update();
        p.beam->getTangentStiff();
        p.beam->getResistingForce();
        p.beam->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
}

TEST(ElasticBeam3d, MemberLoadsAndLocalForceSign) {
    Space s(3.0);
    Beam3dUniformLoad uniform(1, 1.0, 1.0, 0.0, 1);
    EXPECT_EQ(s.beam->addLoad(&uniform, 1.0), 0);
    // w L^2 / 12 = 9 / 12 = 0.75 in both planes. The moments about y, in the last two entries,
    // have the opposite signs to those about z.
    expectArray(s.beam->getFixedEndForces(), {0, -0.75, 0.75, 0.75, -0.75}, "uniform FEF");
    expectArray(s.beam->getFixedEndReactions(), {0, -1.5, -1.5, -1.5, -1.5}, "uniform FER");
    s.beam->clearLoads();
    Space t(4.0);
    Beam3dPointLoad point(2, 0.0, 1.0, 0.25, 1);
    t.beam->addLoad(&point, 1.0);
    EXPECT_NEAR(t.beam->getFixedEndForces()[3], 0.5625, 1e-14);
    EXPECT_NEAR(t.beam->getFixedEndForces()[4], -0.1875, 1e-14);
    Beam2dTempLoad temp(3, 10.0, 1);
    EXPECT_EQ(t.beam->addLoad(&temp, 1.0), -1);
}

TEST(ElasticBeam3d, LocalForceResponseTurnsTheLocalZShears) {
    // bending about local y (Fz at the tip): the local z shears of the response carry W = (MyI + MyJ) / L
    // with the other sign than the transformation's forces, so that at end J they are minus the
    // global Z force, while the local y shears and the moments agree with the transformation
    Space s(1.0);
    Node *tip = s.domain.getNode(2);
    Vector u(6);
    u(2) = 0.003;
    // The tip slope of a cantilever is 1.5 u / L = 0.0045, negative because a rise along Z turns
    // the tip the negative way about Y. Tip moment is then zero and Fz = 3 E Iy u / L^3 = 180.
    u(4) = -0.0045;  // the cantilever shape under a tip force along Z
    tip->setTrialDisp(u);
    s.beam->update();
    const Vector &global = s.beam->getResistingForce();
    const double Fz = global(8);
    Information info;
    info.setVector(Vector(12));
    ASSERT_EQ(s.beam->getResponse(3, info), 0);
    const Vector &local = *info.theVector;
    EXPECT_NEAR(local(8), -Fz, 1e-12);
    EXPECT_NEAR(local(2), Fz, 1e-12);
    EXPECT_NEAR(local(4), global(4), 1e-12);
    EXPECT_NEAR(local(10), global(10), 1e-12);
}

/*
 * Covers constraints that fix one DOF of a node and those that tie the DOFs of one node to
 * another's. The rigid link and diaphragm classes do their work in the constructor: they read node
 * coordinates from the Domain, work out the constraint matrix and add the tie there. The tests
 * then fetch the ties through the Domain's iterator and compare the matrices with values worked
 * out from the node offsets. Refused cases check that no tie was added, and some also check the
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/Node.h"
#include "domain/RigidBeam.h"
#include "domain/RigidDiaphragm.h"
#include "domain/RigidRod.h"
#include "domain/SP_Constraint.h"

namespace {
// Asking the iterator a second time proves that there is just one tie. The checks do not stop the
// test, so with an empty Domain null is returned to the caller.
MP_Constraint *onlyMP(Domain &d) {
    MP_ConstraintIter &it = d.getMPs();
    MP_Constraint *mp = it();
    EXPECT_NE(mp, nullptr);
    EXPECT_EQ(it(), nullptr);
    return mp;
}

void expectMatrix(const Matrix &C, std::initializer_list<std::initializer_list<double>> rows) {
    ASSERT_EQ(C.noRows(), static_cast<int>(rows.size()));
    int r = 0;
    for (const auto &row : rows) {
        ASSERT_EQ(C.noCols(), static_cast<int>(row.size()));
        int c = 0;
        // The column index advances inside the check, so the message subtracts 1 to name the entry
        // just compared.
        for (double x : row) EXPECT_DOUBLE_EQ(C(r, c++), x) << "(" << r << "," << c - 1 << ")";
        r++;
    }
}
}  // namespace

TEST(SP_Constraint, ScalingAndTagNumbering) {
    {
        SP_Constraint a(1, 0, 0.01, false);
        SP_Constraint b(1, 1, 0.01, true);
        EXPECT_EQ(b.getTag(), a.getTag() + 1);
        // Only the constraint that is not constant follows the load factor: 3 * 0.01 = 0.03, while
        // the constant one stays at 0.01.
        a.applyConstraint(3.0);
        b.applyConstraint(3.0);
        EXPECT_DOUBLE_EQ(a.getCurrentValue(), 0.03);
        EXPECT_DOUBLE_EQ(b.getCurrentValue(), 0.01);
        EXPECT_FALSE(a.hasZeroValue());
        EXPECT_TRUE(SP_Constraint(2, 0, 0.0, true).hasZeroValue());
    }
    SP_Constraint fresh(1, 0, 0.0, true);  // every constraint gone: numbering restarts
    EXPECT_EQ(fresh.getTag(), 0);
}

TEST(MP_Constraint, EqualDofIdentityAndRigidRod) {
    Domain d;
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 1.0, 1.0));
    // equalDOF 1 2 1 3: rows for DOFs 0 and 2
    Matrix I(2, 2);
    I(0, 0) = I(1, 1) = 1.0;
    ID dofs(2);
    dofs(0) = 0;
    dofs(1) = 2;
    MP_Constraint *eq = new MP_Constraint(1, 2, I, dofs, dofs);
    ASSERT_TRUE(d.addMP_Constraint(eq));
    expectMatrix(eq->getConstraint(), {{1, 0}, {0, 1}});
    EXPECT_EQ(eq->getConstrainedDOF()(1), 2);
    EXPECT_EQ(eq->getRetainedDOFs()(0), 0);
    EXPECT_EQ(eq->getConstrainedNode(), 2);
    EXPECT_EQ(eq->getRetainedNode(), 1);
    // Removal hands the tie back to the caller, who deletes it. It has to go before the rod is
    // made, because onlyMP expects a single tie.
    delete d.removeMP_Constraint(eq->getTag());

    RigidRod rod(d, 1, 2);
    EXPECT_TRUE(rod.wasAdded());
    MP_Constraint *mp = onlyMP(d);
    expectMatrix(mp->getConstraint(), {{1, 0}, {0, 1}});
    EXPECT_EQ(mp->getConstrainedDOF().Size(), 2);
    // The argument is the tag of the constrained node, not of the tie, and the result is the
    // number of ties removed.
    EXPECT_EQ(d.removeMP_Constraints(2), 1);
    EXPECT_EQ(d.getNumMPs(), 0);

    RigidRod missing(d, 1, 99);
    EXPECT_FALSE(missing.wasAdded());
}

// u_c = u_r + theta x d: 2-d offset (1, 1) and 3-d offset (1, 2, 3).
TEST(MP_Constraint, RigidBeamMatrices) {
    Domain d2;
    d2.addNode(new Node(1, 3, 0.0, 0.0));
    d2.addNode(new Node(2, 3, 1.0, 1.0));
    d2.addNode(new Node(3, 3, 2.0, 1.0));
    RigidBeam beam2(d2, 1, 2);
    ASSERT_TRUE(beam2.wasAdded());
    // The last column carries the rotation of the retained node: -dy = -1 for the first
    // displacement and dx = 1 for the second. With node 3, at offset (2, 1), only the dx entry
    // changes, to 2.
    expectMatrix(onlyMP(d2)->getConstraint(), {{1, 0, -1}, {0, 1, 1}, {0, 0, 1}});
    d2.removeMP_Constraints(2);
    RigidBeam beam2b(d2, 1, 3);
    expectMatrix(onlyMP(d2)->getConstraint(), {{1, 0, -1}, {0, 1, 2}, {0, 0, 1}});

    Domain d3;
    d3.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d3.addNode(new Node(2, 6, 1.0, 2.0, 3.0));
    RigidBeam beam3(d3, 1, 2);
    ASSERT_TRUE(beam3.wasAdded());
    // With d = (1, 2, 3), theta x d has the first component theta_y * 3 - theta_z * 2, which gives
    // the 3 and -2 of row 0. The lower three rows copy the rotations.
    expectMatrix(onlyMP(d3)->getConstraint(), {{1, 0, 0, 0, 3, -2},
                                               {0, 1, 0, -3, 0, 1},
                                               {0, 0, 1, 2, -1, 0},
                                               {0, 0, 0, 1, 0, 0},
                                               {0, 0, 0, 0, 1, 0},
                                               {0, 0, 0, 0, 0, 1}});

    Domain bad;
    bad.addNode(new Node(1, 4, 0.0, 0.0, 0.0));
    bad.addNode(new Node(2, 4, 1.0, 0.0, 0.0));
    RigidBeam invalid(bad, 1, 2);
    EXPECT_FALSE(invalid.wasAdded());
    EXPECT_EQ(bad.getNumMPs(), 0);
}

// Floor perpendicular to z: DOFs (0, 1, 5); node at (2, 3, 0) gives C(0,2) = -3, C(1,2) = 2.
TEST(MP_Constraint, RigidDiaphragmInPlaneNodesOnly) {
    Domain d;
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 2.0, 3.0, 0.0));
    d.addNode(new Node(3, 6, 1.0, 1.0, 1e-9));  // out of plane: skipped
    d.addNode(new Node(4, 6, -1.0, 4.0, 0.0));
    ID floor(3);
    floor(0) = 2;
    floor(1) = 3;
    floor(2) = 4;
    // The last argument is the index of the axis perpendicular to the floor, 2 for z. Of the three
    // listed nodes two are tied, and a node only 1e-9 off the plane already counts as outside it.
    RigidDiaphragm diaphragm(d, 1, floor, 2);
    EXPECT_EQ(diaphragm.getNumAdded(), 2);
    MP_ConstraintIter &it = d.getMPs();
    MP_Constraint *first = it();
    MP_Constraint *second = it();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getConstrainedNode(), 2);
    EXPECT_EQ(first->getConstrainedDOF()(2), 5);
    expectMatrix(first->getConstraint(), {{1, 0, -3}, {0, 1, 2}, {0, 0, 1}});
    EXPECT_EQ(second->getConstrainedNode(), 4);
    // Node 4 lies at (-1, 4) from the retained node, so the rotation column is -4 and -1.
    expectMatrix(second->getConstraint(), {{1, 0, -4}, {0, 1, -1}, {0, 0, 1}});

    // A list that names the retained node itself is refused, since the node would be tied to
    // itself.
    ID withRetained(1);
    withRetained(0) = 1;
    RigidDiaphragm refused(d, 1, withRetained, 2);
    EXPECT_EQ(refused.getNumAdded(), 0);
}

// Without any constraint left the numbering of the ties starts again at 0.
TEST(MP_Constraint, NumberingRestartsWhenTheLastOneGoes) {
    Matrix C(1, 1);
    C(0, 0) = 1.0;
    ID dofs(1);
    {
        MP_Constraint a(1, 2, C, dofs, dofs), b(1, 3, C, dofs, dofs);
        // Both ties are alive here, so the numbers follow on from each other. The count starts
        // again only after the block has destroyed both.
        EXPECT_EQ(b.getTag(), a.getTag() + 1);
    }
    MP_Constraint again(1, 2, C, dofs, dofs);
    EXPECT_EQ(again.getTag(), 0);
}

// A rigid beam between plane nodes of 2 dofs is the rod's identity; between space nodes of 4 dofs
// it is refused with the reason, and so is a rod to a node the Domain lacks.
TEST(MP_Constraint, RigidLinksOfOtherDofCountsAndMissingNodes) {
    Domain plane;
    plane.addNode(new Node(1, 2, 0.0, 0.0));
    plane.addNode(new Node(2, 2, 2.0, 1.0));
    RigidBeam beam(plane, 1, 2);
    ASSERT_TRUE(beam.wasAdded());
    // Nodes with two DOFs have no rotation, so the offset (2, 1) leaves no trace in the matrix.
    expectMatrix(onlyMP(plane)->getConstraint(), {{1, 0}, {0, 1}});

    Domain space;
    space.addNode(new Node(1, 4, 0.0, 0.0, 0.0));
    space.addNode(new Node(2, 4, 1.0, 0.0, 0.0));
    testing::internal::CaptureStderr();
    RigidBeam four(space, 1, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "RigidBeam::RigidBeam -  for nodes 1and 2nodes do not have valid numDOF for their dimension\n");
    EXPECT_EQ(space.getNumMPs(), 0);

    testing::internal::CaptureStderr();
    RigidRod rod(plane, 1, 99);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RigidRod::RigidRod - constrained Node99not in domain\n");
    EXPECT_FALSE(rod.wasAdded());
    // The one tie counted is the beam's from above; the failed rod added none.
    EXPECT_EQ(plane.getNumMPs(), 1);
}

// A record without the constraint matrix (and so without its dof lists) is refused as it is
// read: the handler would otherwise ask the constraint for a matrix it does not have.
TEST(MP_ConstraintBadInput, RecordWithoutAMatrixIsRefused) {
    ByteChannel channel;
    ID header(9);
    // The first entry is the tag, which the message repeats as constraint 3. No size of a matrix
    // is set in the record, and that is what recvSelf turns down.
    header(0) = 3;
    header(1) = 1;
    header(2) = 2;
    channel.sendID(0, 0, header);
    MP_Constraint got(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(got.recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING MP_Constraint::recvSelf - the record of constraint 3 holds no constraint matrix\n");
}

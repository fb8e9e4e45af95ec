// Round-trip cases of the model's own components: a node with committed motion and mass, the
// single- and multi-point constraints, nodal loads and the loads on beams.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/MP_Constraint.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/ImposedMotionSP.h"
#include "domain/ImposedMotionSP1.h"
#include "domain/SP_Constraint.h"
#include "channel/ByteChannel.h"

namespace {

// Equality here is of bit patterns, not of values: 0.0 and -0.0 differ, while two NaNs with the
// same bits match. The sizes are compared first, so that memcmp stays within both vectors, and the
// test for size 0 keeps a(0) from being addressed in an empty one. The factor 8 is the size of a
// double in bytes.
bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && (a.Size() == 0 || memcmp(&a(0), &b(0), 8 * size_t(a.Size())) == 0);
}

// Compares entry by entry through (i, j), so nothing is assumed about how Matrix lays out its
// storage.
bool sameBits(const Matrix &a, const Matrix &b) {
    // The shapes must agree before the loops, because the bounds come from a and are used to index
    // b as well. A 2x3 and a 3x2 matrix are refused here although both hold six entries.
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (memcmp(&a(i, j), &b(i, j), sizeof(double)) != 0)
                return false;
    return true;
}

// Order counts: {0, 1, 2} and {2, 1, 0} are different lists. The size test comes first because the
// loop indexes b up to the size of a.
bool sameIDs(const ID &a, const ID &b) {
    if (a.Size() != b.Size())
        return false;
    for (int i = 0; i < a.Size(); i++)
        if (a(i) != b(i))
            return false;
    return true;
}

// Sizes the vector from the list and fills it in list order from index 0, so values({12.5, -3.0,
// 0.75}) puts 0.75 at index 2.
Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

ID ids(std::initializer_list<int> v) {
    ID out(int(v.size()));
    int i = 0;
    for (int x : v)
        out(i++) = x;
    return out;
}

// a frame node that has moved: two committed steps of motion
Node *movedNode() {
    // No pointer to the node is kept here, so whoever calls this takes over its ownership.
    Node *n = new Node(7, 3, 120.0, 240.0);
    Matrix mass(3, 3);
    mass(0, 0) = mass(1, 1) = 0.45, mass(2, 2) = 1.0e-3;
    n->setMass(mass);
    n->setTrialDisp(values({0.1, -0.02, 0.003}));
    n->setTrialVel(values({1.5, -0.2, 0.01}));
    n->setTrialAccel(values({-9.0, 3.0, 0.2}));
    // The first step has to be committed before new trial values are set, or the second set would
    // just replace the first and only one step would be committed.
    n->commitState();
    n->setTrialDisp(values({0.25, -0.03, 0.004}));
    n->setTrialVel(values({2.5, -0.1, 0.02}));
    n->setTrialAccel(values({-4.0, 1.0, -0.3}));
    // Commits the second set as well, so the node is left with no trial motion that differs from
    // its committed one.
    n->commitState();
    return n;
}

// The casts are to references, so an object of another class throws std::bad_cast instead of
// giving a null pointer. The check is not read-only: it ends by setting a new trial displacement
// on both nodes.
void sameNode(MovableObject &sent, MovableObject &received) {
    Node &a = dynamic_cast<Node &>(sent);
    Node &b = dynamic_cast<Node &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getDofCount(), a.getDofCount());
    EXPECT_TRUE(sameBits(b.getCoordinates(), a.getCoordinates()));
    EXPECT_TRUE(sameBits(b.getDisp(), a.getDisp()));
    EXPECT_TRUE(sameBits(b.getVel(), a.getVel()));
    EXPECT_TRUE(sameBits(b.getAccel(), a.getAccel()));
    EXPECT_TRUE(sameBits(b.getMass(), a.getMass()));
    // the next step starts from the same committed state
    const Vector d = values({0.35, 0.01, 0.002});
    // A nonzero return from either node leaves this function at once, so the trial displacements
    // are compared only after both nodes have taken the step.
    ASSERT_EQ(a.setTrialDisp(d), 0);
    ASSERT_EQ(b.setTrialDisp(d), 0);
    EXPECT_TRUE(sameBits(b.getTrialDisp(), a.getTrialDisp()));
}

void sameSP(MovableObject &sent, MovableObject &received) {
    SP_Constraint &a = dynamic_cast<SP_Constraint &>(sent);
    SP_Constraint &b = dynamic_cast<SP_Constraint &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getNodeTag(), a.getNodeTag());
    EXPECT_EQ(b.getDof(), a.getDof());
    EXPECT_EQ(b.hasZeroValue(), a.hasZeroValue());
    EXPECT_EQ(b.getLoadPatternTag(), a.getLoadPatternTag());
    // None of the factors is 1, where a value that is scaled and one that ignores the factor would
    // agree. With 0.025, a factor of 0.6 tells 0.015 from 0.025. Both constraints are left at the
    // last factor, 2.0.
    for (double factor : {0.0, 0.6, 2.0}) {
        a.applyConstraint(factor);
        b.applyConstraint(factor);
        double va = a.getCurrentValue(), vb = b.getCurrentValue();
        // The values are held in locals because memcmp needs addresses. The factor is printed on a
        // mismatch to show which pass of the loop failed.
        EXPECT_EQ(memcmp(&va, &vb, sizeof va), 0) << factor;
    }
}

void sameMP(MovableObject &sent, MovableObject &received) {
    MP_Constraint &a = dynamic_cast<MP_Constraint &>(sent);
    MP_Constraint &b = dynamic_cast<MP_Constraint &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getRetainedNode(), a.getRetainedNode());
    EXPECT_EQ(b.getConstrainedNode(), a.getConstrainedNode());
    EXPECT_TRUE(sameIDs(b.getConstrainedDOF(), a.getConstrainedDOF()));
    EXPECT_TRUE(sameIDs(b.getRetainedDOFs(), a.getRetainedDOFs()));
    EXPECT_TRUE(sameBits(b.getConstraint(), a.getConstraint()));
}

void sameNodalLoad(MovableObject &sent, MovableObject &received) {
    NodalLoad &a = dynamic_cast<NodalLoad &>(sent);
    NodalLoad &b = dynamic_cast<NodalLoad &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getNodeTag(), a.getNodeTag());
    // Guards the dereferences below: on a null pointer from either load the function returns here.
    ASSERT_TRUE(a.getLoad() != nullptr && b.getLoad() != nullptr);
    EXPECT_TRUE(sameBits(*b.getLoad(), *a.getLoad()));
}

void sameElementalLoad(MovableObject &sent, MovableObject &received) {
    ElementalLoad &a = dynamic_cast<ElementalLoad &>(sent);
    ElementalLoad &b = dynamic_cast<ElementalLoad &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getElementTag(), a.getElementTag());
    // The two start values differ on purpose of the check: if neither getData call set its type,
    // -2 against -1 would still fail the comparison.
    int typeA = -1, typeB = -2;
    // Both results are kept as copies, so the comparison holds even if getData returns a reference
    // to storage that a later call overwrites.
    const Vector da = a.getData(typeA);
    const Vector db = b.getData(typeB);
    EXPECT_EQ(typeB, typeA);
    EXPECT_TRUE(sameBits(db, da));
}

// The received object sends the very bytes the sender sent: every field of the record came back
// (the imposed motions' ground-motion and pattern tags are not in Print).
void sameRecord(MovableObject &sent, MovableObject &received) {
    // Each object writes to a channel of its own, so the two byte sequences can be compared whole,
    // in length and in content.
    ByteChannel a, b;
    ASSERT_EQ(sent.sendSelf(0, a), 0);
    ASSERT_EQ(received.sendSelf(0, b), 0);
    EXPECT_EQ(b.bytes, a.bytes);
}

// The entries are constructed during static initialization, before any test runs. In each one the
// class tag given as second argument must equal the tag passed to the broker, since that call
// makes the empty object that receives the record.
RoundTripEntry entries[] = {
    RoundTripEntry(storedCase(
        "node", 1, "Node", [] { return static_cast<MovableObject *>(movedNode()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewNode(1)); }, exactPrint, sameNode)),
    RoundTripEntry(storedCase(
        "SP constraint", 1, "SP_Constraint",
        [] {
            SP_Constraint *sp = new SP_Constraint(7, 1, 0.025, false);
            // The pattern tag is not among the constructor's arguments, so it is set separately
            // before the object is handed over; sameSP compares it.
            sp->setLoadPatternTag(3);
            return static_cast<MovableObject *>(sp);
        },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewSP(1)); }, exactPrint, sameSP)),
    RoundTripEntry(storedCase(
        "SP constraint", 3, "ImposedMotionSP",
        [] {
            SP_Constraint *sp = new ImposedMotionSP(7, 1, 4, 12);
            sp->setLoadPatternTag(4);
            return static_cast<MovableObject *>(sp);
        },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewSP(3)); }, exactPrint, sameRecord)),
    RoundTripEntry(storedCase(
        "SP constraint", 4, "ImposedMotionSP1",
        [] {
            SP_Constraint *sp = new ImposedMotionSP1(8, 0, 4, 13);
            sp->setLoadPatternTag(4);
            return static_cast<MovableObject *>(sp);
        },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewSP(4)); }, exactPrint, sameRecord)),
    RoundTripEntry(storedCase(
        "MP constraint", 2, "MP_Constraint",
        [] {
            // a rigid link in the plane: u2 = u1 - 30 r1, v2 = v1 + 40 r1, r2 = r1
            Matrix c(3, 3);
            // Rows belong to the constrained DOFs and columns to the retained ones. A retained
            // motion of (0.1, 0.2, 0.01) gives u2 = 0.1 - 0.3 = -0.2, v2 = 0.2 + 0.4 = 0.6 and r2
            // = 0.01. The entries not set here have to be zero for the relation to hold.
            c(0, 0) = 1.0, c(0, 2) = -30.0, c(1, 1) = 1.0, c(1, 2) = 40.0, c(2, 2) = 1.0;
            // The length of each DOF list must fit the matrix, here three constrained DOFs for its
            // rows and three retained ones for its columns.
            return static_cast<MovableObject *>(new MP_Constraint(4, 9, c, ids({0, 1, 2}), ids({0, 1, 2})));
        },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewMP(2)); }, exactPrint, sameMP)),
    RoundTripEntry(storedCase(
        "nodal load", 1, "NodalLoad",
        [] { return static_cast<MovableObject *>(new NodalLoad(5, 7, values({12.5, -3.0, 0.75}), true)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewNodalLoad(1)); }, exactPrint,
        sameNodalLoad)),
    RoundTripEntry(storedCase(
        "elemental load", 3, "Beam2dUniformLoad",
        [] { return static_cast<MovableObject *>(new Beam2dUniformLoad(6, -1.25, 0.3, 11)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewElementalLoad(3)); }, exactPrint,
        sameElementalLoad)),
    RoundTripEntry(storedCase(
        "elemental load", 4, "Beam2dPointLoad",
        [] { return static_cast<MovableObject *>(new Beam2dPointLoad(7, -20.0, 0.35, 12, 4.5)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewElementalLoad(4)); }, exactPrint,
        sameElementalLoad)),
    RoundTripEntry(storedCase(
        "elemental load", 5, "Beam3dUniformLoad",
        [] { return static_cast<MovableObject *>(new Beam3dUniformLoad(8, -1.25, 0.6, 0.3, 13)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewElementalLoad(5)); }, exactPrint,
        sameElementalLoad)),
    RoundTripEntry(storedCase(
        "elemental load", 6, "Beam3dPointLoad",
        [] { return static_cast<MovableObject *>(new Beam3dPointLoad(9, -20.0, 7.5, 0.35, 14, 4.5)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewElementalLoad(6)); }, exactPrint,
        sameElementalLoad)),
};

}  // namespace

/*
 * Builds and maintains the matrix that ties a 3-DOF node of a plane joint to a 4-DOF node through
 * a rigid bar. The constructor checks its input, then allocates the two DOF lists and the matrix,
 * which stay null if a check fails. fillMatrix writes the coefficients from the bar's components,
 * first at construction and later from applyConstraint when large displacements are on.
 * getConstraint hands out the matrix as last filled, and with largeDisp 2 it also changes the
 * constrained node's trial displacement. sendSelf and recvSelf must agree on the order and the
 * sizes of the record.
 */
#include "element/joint/MP_Joint2D.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace {
// One shared empty list, so that the getters can return a valid reference when the constraint has
// no lists of its own.
const ID &noDOFs() {
    static ID none(0);
    return none;
}
}  // namespace

// Each failed check returns before anything is allocated, so the lists and the matrix are either
// all present or all null. The other methods test these pointers instead of a separate flag.
MP_Joint2D::MP_Joint2D(Domain *theDomain, int nodeRetain, int nodeConstr, int main, int fixed, int largeDispl)
    : MP_Constraint(5), nodeRetained(nodeRetain), nodeConstrained(nodeConstr), mainDOF(main), auxDOF(0),
      fixedEnd(fixed), constrainedDOF(nullptr), retainedDOF(nullptr), retainedNodePtr(nullptr),
      constrainedNodePtr(nullptr), largeDisp(largeDispl), initialLength(0.0), constraintMatrix(nullptr),
      domain(theDomain), dbTagConstrained(0), dbTagRetained(0), dbTagMatrix(0) {
    if (theDomain == nullptr) {
        errorStream << "WARNING MP_Joint2D(): Specified domain does not exist" << "Domain = 0\n";
        return;
    }
    constrainedNodePtr = theDomain->getNode(nodeConstrained);
    if (constrainedNodePtr == nullptr) {
        errorStream << "MP_Joint2D::MP_Joint2D: nodeConstrained: " << nodeConstrained << "does not exist in model\n";
        return;
    }
    retainedNodePtr = theDomain->getNode(nodeRetained);
    if (retainedNodePtr == nullptr) {
        errorStream << "MP_Joint2D::MP_Joint2D: nodeRetained: " << nodeRetained << "does not exist in model\n";
        return;
    }
    // The retained node needs four DOFs because the matrix may address its DOFs 2 and 3, one for
    // the bar and one for the fixed end.
    if (retainedNodePtr->getDofCount() != 4 || constrainedNodePtr->getDofCount() != 3) {
        errorStream << "MP_Joint2D::MP_Joint2D - mismatch in numDOF\n DOF not supported by this type of constraint";
        return;
    }
    if (mainDOF != 2 && mainDOF != 3) {
        errorStream << "MP_Joint2D::MP_Joint2D - Wrong main degree of freedom";
        return;
    }
    // The two rotations are DOFs 2 and 3, so the auxiliary one is whichever the bar does not use:
    // main 2 gives 3, main 3 gives 2. Their sum is always 5, which recvSelf relies on when it
    // checks a record.
    auxDOF = mainDOF == 2 ? 3 : 2;
    if (fixedEnd != 0 && fixedEnd != 1) {
        errorStream << "MP_Joint2D::MP_Joint2D - Wrong fixed end flag";
        return;
    }
    const Vector &crdR = retainedNodePtr->getCoordinates();
    const Vector &crdC = constrainedNodePtr->getCoordinates();
    if (crdR.Size() != 2 || crdC.Size() != 2) {
        errorStream << "MP_Joint2D::MP_Joint2D - mismatch in dimnesion\n dimension not supported by this type of "
                       "constraint";
        return;
    }
    // The bar runs from the retained to the constrained node; this direction sets the signs in
    // fillMatrix. Its length at construction is kept as the reference for the rescaling in
    // getConstraint.
    const double dx = crdC(0) - crdR(0), dy = crdC(1) - crdR(1);
    initialLength = std::sqrt(dx * dx + dy * dy);
    if (initialLength <= 1.0e-12)
        errorStream << "MP_Joint2D::MP_Joint2D - The constraint length is zero\n";
    // A free end ties the two translations only, so the main rotation is the one rotation
    // retained. A fixed end adds a row for the constrained rotation and a column for the auxiliary
    // one.
    if (fixedEnd == 0) {
        constrainedDOF = new ID(2);
        retainedDOF = new ID(3);
        (*retainedDOF)(2) = mainDOF;
        constraintMatrix = new Matrix(2, 3);
    } else {
        constrainedDOF = new ID(3);
        retainedDOF = new ID(4);
        (*constrainedDOF)(2) = 2;
        (*retainedDOF)(2) = 2;
        (*retainedDOF)(3) = 3;
        constraintMatrix = new Matrix(3, 4);
    }
    (*constrainedDOF)(0) = 0;
    (*constrainedDOF)(1) = 1;
    (*retainedDOF)(0) = 0;
    (*retainedDOF)(1) = 1;
    // Must come after the allocation, since fillMatrix writes through constraintMatrix without
    // testing it.
    fillMatrix(dx, dy);
}

// Makes an empty constraint for recvSelf to fill. Until then the null pointers make the getters
// return empty objects and applyConstraint do nothing.
MP_Joint2D::MP_Joint2D()
    : MP_Constraint(5), nodeRetained(0), nodeConstrained(0), mainDOF(0), auxDOF(0), fixedEnd(0),
      constrainedDOF(nullptr), retainedDOF(nullptr), retainedNodePtr(nullptr), constrainedNodePtr(nullptr),
      largeDisp(0), initialLength(0.0), constraintMatrix(nullptr), domain(nullptr), dbTagConstrained(0),
      dbTagRetained(0), dbTagMatrix(0) {}

// The lists and the matrix belong to this object. The two nodes are only looked up in the Domain
// and are not deleted here.
MP_Joint2D::~MP_Joint2D() {
    delete constraintMatrix;
    delete constrainedDOF;
    delete retainedDOF;
}

// With a free end the bar column is the third (the retained list ends with mainDOF); with a fixed end
// all four retained DOFs are listed and the bar column is mainDOF itself.
void MP_Joint2D::fillMatrix(double dx, double dy) {
    Matrix &C = *constraintMatrix;
    C.Zero();
    const int bar = fixedEnd == 0 ? 2 : mainDOF;
    // For a bar of dx = 3, dy = 4 and a free end the rows are (1, 0, -4) and (0, 1, 3). With a
    // fixed end and main DOF 3 they are (1, 0, 0, -4), (0, 1, 0, 3) and (0, 0, 1, 0), the last
    // copying the auxiliary rotation 2.
    C(0, 0) = 1.0;
    C(0, bar) = -dy;
    C(1, 1) = 1.0;
    C(1, bar) = dx;
    if (fixedEnd == 1)
        C(2, auxDOF) = 1.0;
}

const ID &MP_Joint2D::getConstrainedDOF() const {
    if (constrainedDOF == nullptr) {
        errorStream << "MP_Joint2D::getConstrainedDOF - no ID was set, "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        return noDOFs();
    }
    return *constrainedDOF;
}

const ID &MP_Joint2D::getRetainedDOFs() const {
    if (retainedDOF == nullptr) {
        errorStream << "MP_Joint2D::getRetainedDOFs - no ID was set\n "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        return noDOFs();
    }
    return *retainedDOF;
}

// Finds the nodes again by tag; a constraint filled by recvSelf has received only their tags and
// gets its node pointers here.
void MP_Joint2D::setDomain(Domain *theDomain) {
    domain = theDomain;
    DomainComponent::setDomain(theDomain);
    if (theDomain != nullptr) {
        retainedNodePtr = theDomain->getNode(nodeRetained);
        constrainedNodePtr = theDomain->getNode(nodeConstrained);
    }
}

// The bar follows the committed positions of the two nodes.
int MP_Joint2D::applyConstraint(double) {
    // With largeDisp 0 the matrix stays as it was built. The null tests cover a constraint that
    // was never completed or whose nodes were not found.
    if (largeDisp == 0 || constraintMatrix == nullptr || retainedNodePtr == nullptr || constrainedNodePtr == nullptr)
        return 0;
    const Vector &crdR = retainedNodePtr->getCoordinates();
    const Vector &crdC = constrainedNodePtr->getCoordinates();
    const Vector &dispR = retainedNodePtr->getDisp();
    const Vector &dispC = constrainedNodePtr->getDisp();
    // The current bar is the difference of the displaced positions. The matrix is linearised about
    // it, so its coefficients hold for small further rotations from this state.
    const double dx = crdC(0) + dispC(0) - crdR(0) - dispR(0);
    const double dy = crdC(1) + dispC(1) - crdR(1) - dispR(1);
    fillMatrix(dx, dy);
    return 0;
}

const Matrix &MP_Joint2D::getConstraint() {
    static Matrix none(0, 0);
    if (constraintMatrix == nullptr) {
        errorStream << "MP_Joint2D::getConstraint - no Matrix was set\n";
        return none;
    }
    // Works on trial displacements, unlike applyConstraint, and leaves the matrix untouched.
    // Calling this getter therefore moves the constrained node when largeDisp is 2.
    if (largeDisp == 2 && retainedNodePtr != nullptr && constrainedNodePtr != nullptr) {
        const Vector &crdR = retainedNodePtr->getCoordinates();
        const Vector &crdC = constrainedNodePtr->getCoordinates();
        const Vector &dispR = retainedNodePtr->getTrialDisp();
        const Vector &dispC = constrainedNodePtr->getTrialDisp();
        double v[2] = {crdC(0) + dispC(0) - crdR(0) - dispR(0), crdC(1) + dispC(1) - crdR(1) - dispR(1)};
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1]);
        if (length < 1.0e-12)
            errorStream << "MP_Joint2D::applyConstraint : length of rigid link is too small or zero";
        else {
            static Vector moved(3);
            // Keeps the direction of the displaced bar but gives it its initial length, then
            // converts the position back to a displacement. With the retained node at rest at (0,
            // 0), the constrained node at (3, 4) and displaced by (3, 4), the bar is (6, 8) with
            // length 10; scaled to the initial 5 it is (3, 4), so the new displacement is (0, 0).
            for (int i = 0; i < 2; i++)
                moved(i) = dispR(i) + v[i] * initialLength / length + crdR(i) - crdC(i);
            // The rotation is passed on unchanged, because the bar length restricts only the
            // translations.
            moved(2) = dispC(2);
            constrainedNodePtr->setTrialDisp(moved);
        }
    }
    return *constraintMatrix;
}

// Record: a Vector of 15 (tag, retained and constrained nodes, main and auxiliary DOFs, fixed end,
// the sizes of the two DOF lists and the matrix, their database tags, largeDisp and the initial
// length), then each list under its own database tag and the matrix under its own; a constraint
// without lists sends sizes 0 and nothing more.
int MP_Joint2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(15);
    // A database tag is requested once and then kept, so later commits store each part under the
    // same tag. Parts that do not exist keep tag 0.
    auto takeTag = [&](int &dbTag, bool exists) {
        if (dbTag == 0 && exists)
            dbTag = theChannel.getDbTag();
    };
    takeTag(dbTagConstrained, constrainedDOF != nullptr);
    takeTag(dbTagRetained, retainedDOF != nullptr);
    takeTag(dbTagMatrix, constraintMatrix != nullptr);
    // The tags must be settled before this point, because they travel in the vector and the
    // receiver needs them to find the lists and the matrix. Entries 0 to 13 are integers held as
    // doubles; only entry 14 is a real number.
    data(0) = getTag();
    data(1) = nodeRetained;
    data(2) = nodeConstrained;
    data(3) = mainDOF;
    data(4) = auxDOF;
    data(5) = fixedEnd;
    data(6) = constrainedDOF != nullptr ? constrainedDOF->Size() : 0;
    data(7) = retainedDOF != nullptr ? retainedDOF->Size() : 0;
    data(8) = constraintMatrix != nullptr ? constraintMatrix->noRows() : 0;
    data(9) = constraintMatrix != nullptr ? constraintMatrix->noCols() : 0;
    data(10) = dbTagConstrained;
    data(11) = dbTagRetained;
    data(12) = dbTagMatrix;
    data(13) = largeDisp;
    data(14) = initialLength;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING MP_Joint2D::sendSelf - error sending ID data\n";
        return res;
    }
    // The order is constrained list, retained list, matrix, and recvSelf reads them in the same
    // order. The first failure ends the sending and its code is returned.
    if (constrainedDOF != nullptr && constrainedDOF->Size() != 0 &&
        (res = theChannel.sendID(dbTagConstrained, commitTag, *constrainedDOF)) < 0) {
        errorStream << "WARNING MP_Joint2D::sendSelf " << "- error sending constrained DOF data\n";
        return res;
    }
    if (retainedDOF != nullptr && retainedDOF->Size() != 0 &&
        (res = theChannel.sendID(dbTagRetained, commitTag, *retainedDOF)) < 0) {
        errorStream << "WARNING MP_Joint2D::sendSelf " << "- error sending retained DOF data\n";
        return res;
    }
    if (constraintMatrix != nullptr && (res = theChannel.sendMatrix(dbTagMatrix, commitTag, *constraintMatrix)) < 0) {
        errorStream << "WARNING MP_Joint2D::sendSelf " << "- error sending constraint Matrix data\n";
        return res;
    }
    return 0;
}

// The record is read and checked whole before the constraint changes: a record whose nodes, DOFs,
// flags or shapes are not those of a joint constraint (the lists and matrix of a free end are 2, 3
// and 2 x 3, of a fixed end 3, 4 and 3 x 4) is refused and leaves the constraint as it was.
int MP_Joint2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(15);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING MP_Joint2D::recvSelf - error receiving ID data\n";
        return res;
    }
    using IntegerConversion::stored;
    int v[14];
    bool ok = true;
    // Stops at the first entry that does not convert, leaving the rest of v unset. For this reason
    // v is read below only where ok holds.
    for (int i = 0; i < 14 && ok; i++)
        ok = stored(data(i), v[i]);
    if (ok && !RecordChecks::checkedDouble(data(14), "MP_Joint2D", v[0], "initial length"))
        return -1;
    const int nC = ok ? v[6] : -1, nR = ok ? v[7] : -1, rows = ok ? v[8] : -1, cols = ok ? v[9] : -1;
    // All four sizes zero is the valid record of a constraint without lists. A mixture of zero and
    // nonzero sizes is neither this nor a valid shape and is refused.
    const bool none = nC == 0 && nR == 0 && rows == 0 && cols == 0;
    const bool shaped = ok && (v[5] == 0 ? nC == 2 && nR == 3 && rows == 2 && cols == 3
                                         : v[5] == 1 && nC == 3 && nR == 4 && rows == 3 && cols == 4);
    // The main and auxiliary DOFs are tested only when there are lists, since an empty constraint
    // carries 0 for both. For main 2 the auxiliary must be 5 - 2 = 3.
    if (!ok || (!none && (!shaped || (v[3] != 2 && v[3] != 3) || v[4] != 5 - v[3])) || v[10] < 0 || v[11] < 0 ||
        v[12] < 0) {
        errorStream << "WARNING MP_Joint2D::recvSelf - the record's nodes, DOFs or shapes are not those of a joint "
                       "constraint\n";
        return -1;
    }
    // The parts are received into new objects, so the present ones survive until everything has
    // been read and checked.
    ID *cDOF = none ? nullptr : new ID(nC);
    ID *rDOF = none ? nullptr : new ID(nR);
    Matrix *C = none ? nullptr : new Matrix(rows, cols);
    // Frees the new objects, where deleting a null pointer does nothing, and returns the channel's
    // error code. If the matrix fails its check after a successful read, res is not negative and
    // -1 is returned instead.
    auto fail = [&](const char *what) {
        delete cDOF;
        delete rDOF;
        delete C;
        errorStream << "WARNING MP_Joint2D::recvSelf " << what;
        return res < 0 ? res : -1;
    };
    if (!none) {
        if ((res = theChannel.recvID(v[10], commitTag, *cDOF)) < 0)
            return fail("- error receiving constrained data\n");
        if ((res = theChannel.recvID(v[11], commitTag, *rDOF)) < 0)
            return fail("- error receiving retained data\n");
        if ((res = theChannel.recvMatrix(v[12], commitTag, *C)) < 0)
            return fail("- error receiving Matrix data\n");
        if (!RecordChecks::finiteEntries(*C, "MP_Joint2D", v[0], "constraint"))
            return fail("");
    }
    // Nothing below can refuse the record, so the members change together. The node pointers are
    // not set here; setDomain derives them from the two node tags.
    setTag(v[0]);
    nodeRetained = v[1];
    nodeConstrained = v[2];
    mainDOF = v[3];
    auxDOF = v[4];
    fixedEnd = v[5];
    dbTagConstrained = v[10];
    dbTagRetained = v[11];
    dbTagMatrix = v[12];
    largeDisp = v[13];
    initialLength = data(14);
    // The old objects are deleted just before their pointers are replaced, and ownership of the
    // new ones passes to this constraint. For an empty record the pointers become null.
    delete constrainedDOF;
    delete retainedDOF;
    delete constraintMatrix;
    constrainedDOF = cDOF;
    retainedDOF = rDOF;
    constraintMatrix = C;
    return 0;
}

void MP_Joint2D::Print(TVL_Stream &s, int flag) {
    s << "MP_Joint2D: " << getTag() << "\n";
    s << "\tConstrained Node: " << nodeConstrained;
    s << " Retained Node: " << nodeRetained;
    s << " Fixed end: " << fixedEnd;
    s << " Large Disp: " << largeDisp;
    // The lists and the matrix are tested one by one, so an empty constraint can be printed too.
    if (constrainedDOF != nullptr)
        s << " constrained dof: " << *constrainedDOF;
    if (retainedDOF != nullptr)
        s << " retained dof: " << *retainedDOF;
    if (constraintMatrix != nullptr)
        s << " constraint matrix: " << *constraintMatrix << "\n";
}

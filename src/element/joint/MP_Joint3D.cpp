/*
 * Builds the 6 x 8 matrix that makes the external node follow the joint's internal node, and keeps
 * it current when displacements are large. The constructor checks its input, works out the bar and
 * the two unit axes from the coordinates and hands the bar to fillMatrix, which reads the axes
 * from the members. applyConstraint repeats that geometry from committed displacements, while
 * getConstraint returns the stored matrix and may first move the constrained node. The three
 * therefore share the axes, the initial length and the matrix, and a null matrix marks a
 * constraint that was refused.
 */
#include "element/joint/MP_Joint3D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace {
// The accessors return references, so the fallback has to outlive the call; one static empty ID
// serves all refused constraints.
const ID &noDOFs() {
    static ID none(0);
    return none;
}
}  // namespace

MP_Joint3D::MP_Joint3D(Domain *theDomain, int nR, int nC, int nRot, int rDOF, int nDisp, int dDOF, int large)
    : MP_Constraint(7), nodeRetained(nR), nodeConstrained(nC), nodeRotation(nRot), rotDOF(rDOF),
      nodeDisplacement(nDisp), dispDOF(dDOF), largeDisp(large), constrainedDOF(nullptr), retainedDOF(nullptr),
      retainedNodePtr(nullptr), constrainedNodePtr(nullptr), rotationNodePtr(nullptr), displacementNodePtr(nullptr),
      rotationAxis{0, 0, 0}, displacementAxis{0, 0, 0}, initialLength(0.0), constraintMatrix(nullptr),
      domain(theDomain) {
    if (theDomain == nullptr) {
        errorStream << "WARNING MP_Joint3D(): Specified domain does not exist" << "Domain = 0\n";
        return;
    }
    // These arrays share one order: constrained, retained, rotation, displacement. The assignments
    // after the loop depend on it, and the member pointers are set only once all four nodes have
    // been found.
    const int tags[4] = {nodeConstrained, nodeRetained, nodeRotation, nodeDisplacement};
    const char *names[4] = {"nodeConstrained: ", "nodeRetained: ", "nodeRotation: ", "nodeDisplacement: "};
    Node *nodes[4];
    for (int i = 0; i < 4; i++) {
        nodes[i] = theDomain->getNode(tags[i]);
        if (nodes[i] == nullptr) {
            errorStream << "MP_Joint3D::MP_Joint3D: " << names[i] << tags[i] << "does not exist in model\n";
            return;
        }
    }
    constrainedNodePtr = nodes[0];
    retainedNodePtr = nodes[1];
    rotationNodePtr = nodes[2];
    displacementNodePtr = nodes[3];
    // The retained node needs nine DOFs because rotDOF and dispDOF pick among its entries 6 to 8;
    // the constrained node supplies the six rows of the matrix.
    if (retainedNodePtr->getDofCount() != 9 || constrainedNodePtr->getDofCount() != 6) {
        errorStream << "MP_Joint3D::MP_Joint3D - mismatch in numDOF\n DOF not supported by this type of constraint";
        return;
    }
    // Each mode has a matrix column of its own, so the two must name different DOFs. For example,
    // 6 and 8 pass, while 7 and 7 or 5 and 6 are refused.
    if (rotDOF < 6 || rotDOF > 8 || dispDOF < 6 || dispDOF > 8 || rotDOF == dispDOF) {
        errorStream << "MP_Joint3D::MP_Joint3D - Wrong degrees of freedom";
        return;
    }
    for (int i = 0; i < 4; i++)
        if (nodes[i]->getCoordinates().Size() != 3) {
            errorStream << "MP_Joint3D::MP_Joint3D - mismatch in dimnesion\n dimension not supported by this type "
                           "of constraint";
            return;
        }
    const Vector &crdR = retainedNodePtr->getCoordinates();
    const Vector &crdC = constrainedNodePtr->getCoordinates();
    const Vector &crdRot = rotationNodePtr->getCoordinates();
    const Vector &crdDisp = displacementNodePtr->getCoordinates();
    double d[3], r[3], a[3];
    for (int i = 0; i < 3; i++) {
        d[i] = crdC(i) - crdR(i);
        r[i] = crdRot(i) - crdR(i);
        a[i] = crdDisp(i) - crdR(i);
    }
    // This length is the reference that getConstraint restores when largeDisp is 2. It is not
    // updated later, so the bar is always scaled back to its undeformed size.
    initialLength = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (initialLength <= 1.0e-12)
        errorStream << "MP_Joint3D::MP_Joint3D - The constraint length is zero\n";
    // A node that coincides with the retained node gives a zero axis, which is reported but does
    // not stop construction; the related mode column is then zero.
    if (!unit(r, rotationAxis) || !unit(a, displacementAxis))
        errorStream << "MP_Joint3D::MP_Joint3D - the normal vector for the rotation mode or the displacement mode "
                       "is zero\n";
    // Allocation comes after the checks that return early, so a refused constraint holds three
    // null pointers, which the accessors test and the destructor can delete.
    constrainedDOF = new ID(6);
    retainedDOF = new ID(8);
    // Columns 0 to 5 match the internal node's ordinary DOFs, and the last two entries redirect
    // columns 6 and 7. With rotDOF 8 and dispDOF 6 the list is 0 1 2 3 4 5 8 6, so column 6 of the
    // matrix multiplies DOF 8.
    for (int i = 0; i < 6; i++) {
        (*constrainedDOF)(i) = i;
        (*retainedDOF)(i) = i;
    }
    (*retainedDOF)(6) = rotDOF;
    (*retainedDOF)(7) = dispDOF;
    constraintMatrix = new Matrix(6, 8);
    fillMatrix(d);
}

MP_Joint3D::~MP_Joint3D() {
    delete constraintMatrix;
    delete constrainedDOF;
    delete retainedDOF;
}

// Normalises v into out. Below the length threshold it writes zeros rather than dividing, so out
// is defined even when the result is false.
bool MP_Joint3D::unit(const double v[3], double out[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length <= 1.0e-12) {
        out[0] = out[1] = out[2] = 0.0;
        return false;
    }
    for (int i = 0; i < 3; i++)
        out[i] = v[i] / length;
    return true;
}

// Expects the bar vector unnormalised and both axes already up to date in the members, so callers
// must run unit first. The matrix is cleared and rewritten whole, which allows repeated calls.
void MP_Joint3D::fillMatrix(const double d[3]) {
    Matrix &C = *constraintMatrix;
    C.Zero();
    const double dx = d[0], dy = d[1], dz = d[2];
    const double *a = displacementAxis, *r = rotationAxis;
    for (int i = 0; i < 6; i++)
        C(i, i) = 1.0;
    // Columns 3 to 5 hold theta x d and column 7 holds a x d, row by row. With d = (2, 0, 0) and a
    // = (0, 0, 1), C(1, 5) = 2, C(2, 4) = -2 and C(1, 7) = 2: turning about z moves the far end
    // along y.
    C(0, 4) = dz;
    C(0, 5) = -dy;
    C(0, 7) = dz * a[1] - dy * a[2];
    C(1, 3) = -dz;
    C(1, 5) = dx;
    C(1, 7) = dx * a[2] - dz * a[0];
    C(2, 3) = dy;
    C(2, 4) = -dx;
    C(2, 7) = dy * a[0] - dx * a[1];
    // The rotation mode enters only the rotation rows, so it turns the external node about r
    // without translating it.
    C(3, 6) = r[0];
    C(4, 6) = r[1];
    C(5, 6) = r[2];
}

const ID &MP_Joint3D::getConstrainedDOF() const {
    if (constrainedDOF == nullptr) {
        errorStream << "MP_Joint3D::getConstrainedDOF - no ID was set, "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        return noDOFs();
    }
    return *constrainedDOF;
}

const ID &MP_Joint3D::getRetainedDOFs() const {
    if (retainedDOF == nullptr) {
        errorStream << "MP_Joint3D::getRetainedDOFs - no ID was set\n "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        return noDOFs();
    }
    return *retainedDOF;
}

// Looks the nodes up again by tag, so that later updates read the nodes of the domain the
// constraint now belongs to. The matrix is left as it was built.
void MP_Joint3D::setDomain(Domain *theDomain) {
    domain = theDomain;
    DomainComponent::setDomain(theDomain);
    if (theDomain != nullptr) {
        retainedNodePtr = theDomain->getNode(nodeRetained);
        constrainedNodePtr = theDomain->getNode(nodeConstrained);
        rotationNodePtr = theDomain->getNode(nodeRotation);
        displacementNodePtr = theDomain->getNode(nodeDisplacement);
    }
}

// Bar and axes follow the committed positions.
int MP_Joint3D::applyConstraint(double) {
    if (largeDisp == 0 || constraintMatrix == nullptr || retainedNodePtr == nullptr || constrainedNodePtr == nullptr ||
        rotationNodePtr == nullptr || displacementNodePtr == nullptr)
        return 0;
    // Positions are taken relative to the displaced retained node, so a translation common to all
    // four nodes leaves the matrix unchanged.
    double xR[3], d[3], r[3], a[3];
    const Vector &crdR = retainedNodePtr->getCoordinates();
    const Vector &dispR = retainedNodePtr->getDisp();
    for (int i = 0; i < 3; i++)
        xR[i] = crdR(i) + dispR(i);
    Node *others[3] = {constrainedNodePtr, rotationNodePtr, displacementNodePtr};
    // The output order must match the node order in others: bar, rotation axis, displacement axis.
    double *out[3] = {d, r, a};
    for (int k = 0; k < 3; k++) {
        const Vector &crd = others[k]->getCoordinates();
        const Vector &disp = others[k]->getDisp();
        for (int i = 0; i < 3; i++)
            out[k][i] = crd(i) + disp(i) - xR[i];
    }
    // Both axes are refreshed before fillMatrix, which reads them from the members. The bar keeps
    // its current length, since the lever arms in the matrix are actual distances.
    unit(r, rotationAxis);
    unit(a, displacementAxis);
    fillMatrix(d);
    return 0;
}

const Matrix &MP_Joint3D::getConstraint() {
    static Matrix none(0, 0);
    if (constraintMatrix == nullptr) {
        errorStream << "MP_Joint3D::getConstraint - no Matrix was set\n";
        return none;
    }
    // In this mode the getter has a side effect: it sets the trial displacement of the constrained
    // node to undo stretching of the bar. It uses trial values, unlike applyConstraint, and does
    // not rebuild the matrix.
    if (largeDisp == 2 && retainedNodePtr != nullptr && constrainedNodePtr != nullptr) {
        const Vector &crdR = retainedNodePtr->getCoordinates();
        const Vector &crdC = constrainedNodePtr->getCoordinates();
        const Vector &dispR = retainedNodePtr->getTrialDisp();
        const Vector &dispC = constrainedNodePtr->getTrialDisp();
        double v[3];
        for (int i = 0; i < 3; i++)
            v[i] = crdC(i) + dispC(i) - crdR(i) - dispR(i);
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (length < 1.0e-12)
            errorStream << "MP_Joint3D::applyConstraint : length of rigid link is too small or zero";
        else {
            static Vector moved(6);
            // The bar keeps its current direction but gets its initial length, and the result is
            // turned back into a displacement. With R fixed at 0, C at x = 2 and a trial
            // displacement of 0.5, v = 2.5 and moved = 2.5 * 2 / 2.5 - 2 = 0. Rotations pass
            // through unchanged.
            for (int i = 0; i < 3; i++) {
                moved(i) = dispR(i) + v[i] * initialLength / length + crdR(i) - crdC(i);
                moved(i + 3) = dispC(i + 3);
            }
            constrainedNodePtr->setTrialDisp(moved);
        }
    }
    return *constraintMatrix;
}

void MP_Joint3D::Print(TVL_Stream &s, int flag) {
    s << "MP_Joint3D: " << getTag() << "\n";
    s << "\tConstrained Node: " << nodeConstrained;
    s << " Retained Node: " << nodeRetained;
    s << " Large Disp: " << largeDisp;
    if (constrainedDOF != nullptr)
        s << " constrained dof: " << *constrainedDOF;
    if (retainedDOF != nullptr)
        s << " retained dof: " << *retainedDOF;
    if (constraintMatrix != nullptr)
        s << " constraint matrix: " << *constraintMatrix << "\n";
}

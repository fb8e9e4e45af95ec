#include "element/joint/MP_Joint2D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace {
const ID &noDOFs() {
    static ID none(0);
    return none;
}
}  // namespace

MP_Joint2D::MP_Joint2D(Domain *theDomain, int nodeRetain, int nodeConstr, int main, int fixed, int largeDispl)
    : MP_Constraint(5), nodeRetained(nodeRetain), nodeConstrained(nodeConstr), mainDOF(main), auxDOF(0),
      fixedEnd(fixed), constrainedDOF(nullptr), retainedDOF(nullptr), retainedNodePtr(nullptr),
      constrainedNodePtr(nullptr), largeDisp(largeDispl), initialLength(0.0), constraintMatrix(nullptr),
      domain(theDomain) {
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
    if (retainedNodePtr->getDofCount() != 4 || constrainedNodePtr->getDofCount() != 3) {
        errorStream << "MP_Joint2D::MP_Joint2D - mismatch in numDOF\n DOF not supported by this type of constraint";
        return;
    }
    if (mainDOF != 2 && mainDOF != 3) {
        errorStream << "MP_Joint2D::MP_Joint2D - Wrong main degree of freedom";
        return;
    }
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
    const double dx = crdC(0) - crdR(0), dy = crdC(1) - crdR(1);
    initialLength = std::sqrt(dx * dx + dy * dy);
    if (initialLength <= 1.0e-12)
        errorStream << "MP_Joint2D::MP_Joint2D - The constraint length is zero\n";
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
    fillMatrix(dx, dy);
}

MP_Joint2D::MP_Joint2D()
    : MP_Constraint(5), nodeRetained(0), nodeConstrained(0), mainDOF(0), auxDOF(0), fixedEnd(0),
      constrainedDOF(nullptr), retainedDOF(nullptr), retainedNodePtr(nullptr), constrainedNodePtr(nullptr),
      largeDisp(0), initialLength(0.0), constraintMatrix(nullptr), domain(nullptr) {}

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
    if (largeDisp == 0 || constraintMatrix == nullptr || retainedNodePtr == nullptr || constrainedNodePtr == nullptr)
        return 0;
    const Vector &crdR = retainedNodePtr->getCoordinates();
    const Vector &crdC = constrainedNodePtr->getCoordinates();
    const Vector &dispR = retainedNodePtr->getDisp();
    const Vector &dispC = constrainedNodePtr->getDisp();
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
            for (int i = 0; i < 2; i++)
                moved(i) = dispR(i) + v[i] * initialLength / length + crdR(i) - crdC(i);
            moved(2) = dispC(2);
            constrainedNodePtr->setTrialDisp(moved);
        }
    }
    return *constraintMatrix;
}

void MP_Joint2D::Print(TVL_Stream &s, int flag) {
    s << "MP_Joint2D: " << getTag() << "\n";
    s << "\tConstrained Node: " << nodeConstrained;
    s << " Retained Node: " << nodeRetained;
    s << " Fixed end: " << fixedEnd;
    s << " Large Disp: " << largeDisp;
    if (constrainedDOF != nullptr)
        s << " constrained dof: " << *constrainedDOF;
    if (retainedDOF != nullptr)
        s << " retained dof: " << *retainedDOF;
    if (constraintMatrix != nullptr)
        s << " constraint matrix: " << *constraintMatrix << "\n";
}

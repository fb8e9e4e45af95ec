/*
 * Provides the penalty element that ties the DOFs of a constrained node to those of a retained
 * node. The constructor sizes everything from the two DOF lists, setID() maps them to equations,
 * and getTangent() and getResidual() supply the spring's stiffness and force. All vectors and
 * matrices use one ordering, constrained DOFs first and retained DOFs after them. The tangent of a
 * constant constraint is formed once, and that of a time-dependent one at every getTangent().
 */
#include "analysis/PenaltyMP_FE.h"

#include "analysis/DOF_Group.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

PenaltyMP_FE::PenaltyMP_FE(int tag, Domain &theDomain, MP_Constraint &TheMP, double Alpha)
    : FE_Element(tag, 2, TheMP.getConstrainedDOF().Size() + TheMP.getRetainedDOFs().Size()), theMP(&TheMP),
      theConstrainedNode(nullptr), theRetainedNode(nullptr),
      tang(TheMP.getConstrainedDOF().Size() + TheMP.getRetainedDOFs().Size(),
           TheMP.getConstrainedDOF().Size() + TheMP.getRetainedDOFs().Size()),
      resid(TheMP.getConstrainedDOF().Size() + TheMP.getRetainedDOFs().Size()),
      u(TheMP.getConstrainedDOF().Size() + TheMP.getRetainedDOFs().Size()), C(nullptr), alpha(Alpha) {
    int size = resid.Size();
    // One row per constrained DOF and one column per DOF of either node: 2 constrained and 3
    // retained DOFs give a 2 by 5 matrix, and a 5 by 5 tangent.
    C = new Matrix(TheMP.getConstrainedDOF().Size(), size);
    theRetainedNode = theDomain.getNode(theMP->getRetainedNode());
    theConstrainedNode = theDomain.getNode(theMP->getConstrainedNode());
    if (theRetainedNode == nullptr || theConstrainedNode == nullptr) {
        errorStream << "FATAL PenaltyMP_FE::PenaltyMP_FE() - Constrained or Retained"
                    << " Node does not exist in Domain\n"
                    << theMP->getRetainedNode() << " " << theMP->getConstrainedNode() << "\n";
        // Without both nodes there is no group to refer to, so both slots are marked -1 and the
        // tangent is not formed here.
        myDOF_Groups(0) = myDOF_Groups(1) = -1;
        return;
    }
    // Slot 1 belongs to the retained node and slot 0 to the constrained one, matching the order in
    // setID().
    DOF_Group *dofGrpPtr = theRetainedNode->getDofGroup();
    if (dofGrpPtr != nullptr)
        myDOF_Groups(1) = dofGrpPtr->getTag();
    else
        errorStream << "WARNING PenaltyMP_FE::PenaltyMP_FE() - node no Group yet?\n";
    dofGrpPtr = theConstrainedNode->getDofGroup();
    if (dofGrpPtr != nullptr)
        myDOF_Groups(0) = dofGrpPtr->getTag();
    else
        errorStream << "WARNING PenaltyMP_FE::PenaltyMP_FE() - node no Group yet?\n";

    // A constant constraint never needs its row matrix again once the tangent exists, so the
    // storage is released. The null pointer keeps the destructor's delete harmless.
    if (!theMP->isTimeDependent()) {
        formPenaltyTangent();
        delete C;
        C = nullptr;
    }
}

PenaltyMP_FE::~PenaltyMP_FE() { delete C; }

int PenaltyMP_FE::setID() {
    int result = 0;
    DOF_Group *theConstrainedNodesDOFs = theConstrainedNode != nullptr ? theConstrainedNode->getDofGroup() : nullptr;
    if (theConstrainedNodesDOFs == nullptr) {
        errorStream << "WARNING PenaltyMP_FE::setID(void)"
                    << " - no DOF_Group with Constrained Node\n";
        return -2;
    }
    const ID &constrainedDOFs = theMP->getConstrainedDOF();
    // Constrained DOFs fill myID from position 0, and retained DOFs follow from position
    // constrainedDOFs.Size(). With 2 and 3 DOFs these are positions 0 to 1 and 2 to 4, the same
    // order as the rows of tang.
    mapNodeDOFs("PenaltyMP_FE", *theConstrainedNode, constrainedDOFs, myID, 0, result);

    DOF_Group *theRetainedNodesDOFs = theRetainedNode->getDofGroup();
    if (theRetainedNodesDOFs == nullptr) {
        errorStream << "WARNING PenaltyMP_FE::setID(void)"
                    << " - no DOF_Group with Retained Node\n";
        return -2;
    }
    mapNodeDOFs("PenaltyMP_FE", *theRetainedNode, theMP->getRetainedDOFs(), myID, constrainedDOFs.Size(),
                result);
    // Set again here because a node may have had no group yet when the constructor ran.
    myDOF_Groups(0) = theConstrainedNodesDOFs->getTag();
    myDOF_Groups(1) = theRetainedNodesDOFs->getTag();
    return result;
}

const Matrix &PenaltyMP_FE::getTangent(Integrator *) {
    if (theMP->isTimeDependent())
        formPenaltyTangent();
    return tang;
}

// r = -alpha A^T A u with u the trial displacements of the constrained, then the retained DOFs:
// the force the penalty spring carries, so that equilibrium is checked with it in place.
const Vector &PenaltyMP_FE::getResidual(Integrator *) {
    resid.Zero();
    if (theConstrainedNode == nullptr || theRetainedNode == nullptr)
        return resid;
    const ID &cDOFs = theMP->getConstrainedDOF();
    const ID &rDOFs = theMP->getRetainedDOFs();
    const Vector &uc = theConstrainedNode->getTrialDisp();
    const Vector &ur = theRetainedNode->getTrialDisp();
    int nc = cDOFs.Size();
    for (int i = 0; i < nc; i++) {
        int d = cDOFs(i);
        // A DOF number outside the node's displacement vector counts as zero displacement.
        u(i) = (d >= 0 && d < uc.Size()) ? uc(d) : 0.0;
    }
    for (int j = 0; j < rDOFs.Size(); j++) {
        int d = rDOFs(j);
        u(nc + j) = (d >= 0 && d < ur.Size()) ? ur(d) : 0.0;
    }
    // The leading 0.0 discards the old content. For one DOF on each side with C = 1, alpha = 1000
    // and u = (0.02, 0.01), the result is (-10, 10), which pulls the two nodes together.
    resid.addMatrixVector(0.0, tang, u, -1.0);
    return resid;
}

// Builds A row by row and squares it into tang. A constraint matrix of (1, 0.5) gives A = (-1, 1,
// 0.5), so with alpha = 100 the first row of tang is (100, -100, -50).
void PenaltyMP_FE::formPenaltyTangent() {
    Matrix *rows = C;
    Matrix local(theMP->getConstrainedDOF().Size(), resid.Size());
    // Covers a call made after the row matrix has been released, by using a temporary of the same
    // shape.
    if (rows == nullptr)
        rows = &local;
    rows->Zero();
    // Its rows must match the constrained DOFs and its columns the retained ones, since the target
    // was sized from those lists.
    const Matrix &constraint = theMP->getConstraint();
    int noRows = constraint.noRows();
    int noCols = constraint.noCols();
    for (int j = 0; j < noRows; j++)
        (*rows)(j, j) = -1.0;
    for (int i = 0; i < noRows; i++)
        for (int j = 0; j < noCols; j++)
            (*rows)(i, j + noRows) = constraint(i, j);
    // alpha A^T A
    tang.addMatrixTransposeProduct(0.0, *rows, *rows, alpha);
}

const Vector &PenaltyMP_FE::getTangForce(const Vector &, double) {
    errorStream << "WARNING PenaltyMP_FE::getTangForce() - not yet implemented\n";
    return resid;
}

const Vector &PenaltyMP_FE::getKForce(const Vector &, double) {
    errorStream << "WARNING PenaltyMP_FE::getKForce() - not yet implemented\n";
    return resid;
}

const Vector &PenaltyMP_FE::getKiForce(const Vector &, double) {
    errorStream << "WARNING PenaltyMP_FE::getKiForce() - not yet implemented\n";
    return resid;
}

const Vector &PenaltyMP_FE::getDForce(const Vector &, double) {
    errorStream << "WARNING PenaltyMP_FE::getDForce() - not yet implemented\n";
    return resid;
}

// The penalty spring has no mass. The zero goes into the same buffer getResidual() returns, so a
// reference obtained there changes too.
const Vector &PenaltyMP_FE::getMForce(const Vector &, double) {
    resid.Zero();
    return resid;
}

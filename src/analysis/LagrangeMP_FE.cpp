/*
 * Ties constrained DOFs of one node to retained DOFs of another through Lagrange multipliers. The
 * constructor looks up both nodes and records the three DOF groups; setID then gathers the
 * equation numbers in the block order constrained, retained, multipliers. The tangent and the
 * residual use that same order, so the three must change together. The tangent depends only on the
 * constraint matrix and alpha, while the residual also needs the trial displacements of both nodes
 * and the multiplier values kept by the multiplier group.
 */
#include "analysis/LagrangeMP_FE.h"

#include "analysis/DOF_Group.h"
#include "analysis/LagrangeDOF_Group.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

namespace {
// One row per constrained DOF, one per retained DOF and one multiplier per constrained DOF: 1
// constrained and 2 retained DOFs give 2 * 1 + 2 = 4.
int sizeOf(MP_Constraint &mp) { return 2 * mp.getConstrainedDOF().Size() + mp.getRetainedDOFs().Size(); }
}  // namespace

LagrangeMP_FE::LagrangeMP_FE(int tag, Domain &theDomain, MP_Constraint &TheMP, DOF_Group &theGroup, double Alpha)
    : FE_Element(tag, 3, sizeOf(TheMP)), alpha(Alpha), theMP(&TheMP), theConstrainedNode(nullptr),
      theRetainedNode(nullptr), theMultiplierGroup(&theGroup), tang(sizeOf(TheMP), sizeOf(TheMP)),
      resid(sizeOf(TheMP)) {
    theRetainedNode = theDomain.getNode(theMP->getRetainedNode());
    theConstrainedNode = theDomain.getNode(theMP->getConstrainedNode());
    // Set before the lookups below, so that an entry stays -1 when its node or the node's DOF
    // group does not exist.
    myDOF_Groups(0) = myDOF_Groups(1) = -1;
    if (theRetainedNode == nullptr)
        errorStream << "WARNING LagrangeMP_FE::LagrangeMP_FE()"
                    << "- no asscoiated Retained Node\n";
    if (theConstrainedNode == nullptr)
        errorStream << "WARNING LagrangeMP_FE::LagrangeMP_FE()"
                    << "- no asscoiated Constrained Node\n";
    // A constant constraint matrix needs its tangent formed just once, here; a time-dependent one
    // is formed again at each getTangent call.
    if (!theMP->isTimeDependent())
        determineTangent();
    if (theConstrainedNode != nullptr) {
        if (theConstrainedNode->getDofGroup() == nullptr)
            errorStream << "WARNING LagrangeMP_FE::LagrangeMP_FE()"
                        << " - no DOF_Group with Constrained Node\n";
        else
            myDOF_Groups(0) = theConstrainedNode->getDofGroup()->getTag();
    }
    if (theRetainedNode != nullptr) {
        if (theRetainedNode->getDofGroup() == nullptr)
            errorStream << "WARNING LagrangeMP_FE::LagrangeMP_FE()"
                        << " - no DOF_Group with Retained Node\n";
        else
            myDOF_Groups(1) = theRetainedNode->getDofGroup()->getTag();
    }
    myDOF_Groups(2) = theGroup.getTag();
}

LagrangeMP_FE::~LagrangeMP_FE() = default;

// Copies the equation numbers out of the DOF groups, so it has to run again whenever those numbers
// change. Returns -1 for a missing node, -2 for a node without a DOF group, and otherwise the
// result reported through mapNodeDOFs.
int LagrangeMP_FE::setID() {
    int result = 0;
    if (theConstrainedNode == nullptr) {
        errorStream << "WARNING LagrangeMP_FE::setID(void)"
                    << "- no asscoiated Constrained Node\n";
        return -1;
    }
    if (theConstrainedNode->getDofGroup() == nullptr) {
        errorStream << "WARNING LagrangeMP_FE::setID(void)"
                    << " - no DOF_Group with Constrained Node\n";
        return -2;
    }
    const ID &constrainedDOFs = theMP->getConstrainedDOF();
    mapNodeDOFs("LagrangeMP_FE", *theConstrainedNode, constrainedDOFs, myID, 0, result);
    if (theRetainedNode == nullptr) {
        errorStream << "WARNING LagrangeMP_FE::setID(void)"
                    << "- no asscoiated Retained Node\n";
        return -1;
    }
    if (theRetainedNode->getDofGroup() == nullptr) {
        errorStream << "WARNING LagrangeMP_FE::setID(void)"
                    << " - no DOF_Group with Retained Node\n";
        return -2;
    }
    const ID &retainedDOFs = theMP->getRetainedDOFs();
    // The retained block starts right after the constrained one; the size of the first block is
    // the offset.
    mapNodeDOFs("LagrangeMP_FE", *theRetainedNode, retainedDOFs, myID, constrainedDOFs.Size(), result);
    const ID &lagrangeID = theMultiplierGroup->getID();
    // Multipliers come last: with 1 constrained and 2 retained DOFs the first one goes to myID(3).
    int offset = constrainedDOFs.Size() + retainedDOFs.Size();
    for (int i = 0; i < lagrangeID.Size() && offset + i < myID.Size(); i++)
        myID(offset + i) = lagrangeID(i);
    return result;
}

// Blocks (constrained, retained, multipliers): alpha [[0, A^T], [A, 0]] with A = [-I, C].
void LagrangeMP_FE::determineTangent() {
    // The rows of the constraint matrix are the constrained DOFs and its columns the retained
    // ones, so n is also the index of the first multiplier.
    const Matrix &constraint = theMP->getConstraint();
    int noRows = constraint.noRows();
    int noCols = constraint.noCols();
    int n = noRows + noCols;
    tang.Zero();
    // The -I part of A, written on both sides of the diagonal to keep the matrix symmetric.
    for (int j = 0; j < noRows; j++) {
        tang(n + j, j) = -alpha;
        tang(j, n + j) = -alpha;
    }
    for (int i = 0; i < noRows; i++)
        for (int j = 0; j < noCols; j++) {
            // With C = [0.5, 0.5] and alpha = 1, n is 3: row 3 becomes (-1, 0.5, 0.5, 0), and
            // column 3 holds the same values.
            double val = constraint(i, j) * alpha;
            tang(n + i, j + noRows) = val;
            tang(noRows + j, n + i) = val;
        }
}

const Matrix &LagrangeMP_FE::getTangent(Integrator *) {
    if (theMP->isTimeDependent())
        determineTangent();
    return tang;
}

// r = -alpha (A^T lambda, A u) with A u = C u_r - u_c: the multipliers' forces on the nodes and
// the violation of the constraint.
const Vector &LagrangeMP_FE::getResidual(Integrator *) {
    // The retained entries are accumulated with -= over all constraint rows, so old values must be
    // cleared first.
    resid.Zero();
    if (theConstrainedNode == nullptr || theRetainedNode == nullptr)
        return resid;
    const Matrix &C = theMP->getConstraint();
    const ID &cDOFs = theMP->getConstrainedDOF();
    const ID &rDOFs = theMP->getRetainedDOFs();
    int m = C.noRows();
    int n = C.noCols();
    const Vector &uc = theConstrainedNode->getTrialDisp();
    const Vector &ur = theRetainedNode->getTrialDisp();
    // A group of another type has no multiplier values to read; lambda then counts as zero and
    // only the violation remains.
    LagrangeDOF_Group *multipliers = dynamic_cast<LagrangeDOF_Group *>(theMultiplierGroup);
    for (int i = 0; i < m; i++) {
        double lambda = multipliers != nullptr ? multipliers->getMultipliers()(i) : 0.0;
        int dc = cDOFs(i);
        // A DOF number outside the node's displacement vector contributes zero instead of being
        // read.
        double violation = -((dc >= 0 && dc < uc.Size()) ? uc(dc) : 0.0);
        for (int j = 0; j < n; j++) {
            int dr = rDOFs(j);
            violation += C(i, j) * ((dr >= 0 && dr < ur.Size()) ? ur(dr) : 0.0);
            resid(m + j) -= alpha * C(i, j) * lambda;
        }
        resid(i) += alpha * lambda;
        // For C = [0.5, 0.5], alpha = 1, u_c = 1, u_r = (2, 4) and lambda = 10 the violation is -1
        // + 1 + 2 = 2, so resid is (10, -5, -5, -2).
        resid(m + n + i) = -alpha * violation;
    }
    return resid;
}

const Vector &LagrangeMP_FE::getTangForce(const Vector &, double) {
    errorStream << "WARNING lagrangeMP_FE::getTangForce() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeMP_FE::getKForce(const Vector &, double) {
    errorStream << "WARNING lagrangeMP_FE::getK_Force() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeMP_FE::getKiForce(const Vector &, double) {
    errorStream << "WARNING LagrangeMP_FE::getKi_Force() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeMP_FE::getDForce(const Vector &, double) {
    errorStream << "WARNING lagrangeMP_FE::getC_Force() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeMP_FE::getMForce(const Vector &, double) {
    errorStream << "WARNING lagrangeMP_FE::getM_Force() - not yet implemented\n";
    return resid;
}

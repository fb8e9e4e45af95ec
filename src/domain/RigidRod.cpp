/*
 * Ties the translations of one node to those of another by building a single MP_Constraint with an
 * identity matrix in the constructor. Checks on the nodes, their dimension and their DOF counts
 * run first; the first that fails prints a message and returns, so the object still exists but
 * wasAdded() stays false.
 */
#include "domain/RigidRod.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

RigidRod::RigidRod(Domain &theDomain, int nR, int nC) : added(false) {
    Node *nodeR = theDomain.getNode(nR);
    if (nodeR == nullptr) {
        errorStream << "RigidRod::RigidRod - retained Node" << nR << "not in domain\n";
        return;
    }
    Node *nodeC = theDomain.getNode(nC);
    if (nodeC == nullptr) {
        errorStream << "RigidRod::RigidRod - constrained Node" << nC << "not in domain\n";
        return;
    }
    int dimR = nodeR->getCoordinates().Size();
    int dimC = nodeC->getCoordinates().Size();
    if (dimR != dimC) {
        errorStream << "RigidRod::RigidRod - mismatch in dimension "
                    << "between constrained Node " << nC << " and Retained node " << nR << "\n";
        return;
    }
    int numDOF = nodeR->getDofCount();
    if (numDOF != nodeC->getDofCount()) {
        errorStream << "RigidRod::RigidRod - mismatch in numDOF "
                    << "between constrained Node " << nC << " and Retained node " << nR << "\n";
        return;
    }
    // DOFs 0 to dimR - 1 are taken as the translations, so each must exist: in 3D, 2 DOFs are
    // refused, while with 6 DOFs the constraint covers 0 to 2 and leaves 3 to 5 untied.
    if (numDOF < dimR) {
        errorStream << "RigidRod::RigidRod - numDOF at nodes " << nR << " and " << nC
                    << "must be >= dimension of problem\n";
        return;
    }
    // u_c = u_r for the translations only
    ID id(dimR);
    Matrix mat(dimR, dimR);
    for (int i = 0; i < dimR; i++) {
        mat(i, i) = 1.0;
        id(i) = i;
    }
    MP_Constraint *newC = new MP_Constraint(nR, nC, mat, id, id);
    if (!theDomain.addMP_Constraint(newC)) {
        errorStream << "RigidRod::RigidRod - for nodes " << nC << " and " << nR
                    << " could not add to domain\n";
        // A refused constraint still belongs to this constructor; an accepted one is left to the
        // domain.
        delete newC;
        return;
    }
    added = true;
}

RigidRod::~RigidRod() = default;

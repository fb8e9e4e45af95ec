/*
 * Builds the matrix that ties all DOFs of one node to those of another across a rigid offset, and
 * hands it to the domain as a single constraint. Everything happens in the constructor; a check
 * that fails prints a message and returns with added still false, so callers learn the outcome
 * from wasAdded.
 */
#include "domain/RigidBeam.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

RigidBeam::RigidBeam(Domain &theDomain, int nR, int nC) : added(false) {
    Node *nodeR = theDomain.getNode(nR);
    if (nodeR == nullptr) {
        errorStream << "RigidBeam::RigidBeam - retained Node" << nR << "not in domain\n";
        return;
    }
    Node *nodeC = theDomain.getNode(nC);
    if (nodeC == nullptr) {
        errorStream << "RigidBeam::RigidBeam - constrained Node" << nC << "not in domain\n";
        return;
    }
    const Vector &crdR = nodeR->getCoordinates();
    const Vector &crdC = nodeC->getCoordinates();
    int dimR = crdR.Size();
    if (dimR != crdC.Size()) {
        errorStream << "RigidBeam::RigidBeam - mismatch in dimension "
                    << "between constrained Node " << nC << " and Retained node" << nR << "\n";
        return;
    }
    int numDOF = nodeR->getDofCount();
    if (numDOF != nodeC->getDofCount()) {
        errorStream << "RigidBeam::RigidBeam - mismatch in numDOF "
                    << "between constrained Node " << nC << " and Retained node" << nR << "\n";
        return;
    }
    if (numDOF < dimR) {
        errorStream << "RigidBeam::RigidBeam - numDOF at nodes " << nR << " and " << nC
                    << "must be >= dimension of problem\n";
        return;
    }

    ID id(numDOF);
    Matrix mat(numDOF, numDOF);
    for (int i = 0; i < numDOF; i++) {
        mat(i, i) = 1.0;
        id(i) = i;
    }
    // u_c = u_r + theta_r x d, theta_c = theta_r, d = x_c - x_r
    if (numDOF != dimR) {
        // Reached only when the nodes have rotations; with numDOF equal to dimR the identity alone
        // ties the translations.
        double dX = crdC(0) - crdR(0);
        double dY = crdC(1) - crdR(1);
        if (dimR == 2 && numDOF == 3) {
            // For an offset of (2, 3) and a retained rotation of 0.1, the constrained node moves
            // by an extra (-0.3, 0.2).
            mat(0, 2) = -dY;
            mat(1, 2) = dX;
        } else if (dimR == 3 && numDOF == 6) {
            double dZ = crdC(2) - crdR(2);
            // Columns 3 to 5 are the rotations about x, y and z, so row 0 reads theta_y * dZ -
            // theta_z * dY.
            mat(0, 4) = dZ;
            mat(0, 5) = -dY;
            mat(1, 3) = -dZ;
            mat(1, 5) = dX;
            mat(2, 3) = dY;
            mat(2, 4) = -dX;
        } else {
            errorStream << "RigidBeam::RigidBeam -  for nodes " << nR << "and " << nC
                        << "nodes do not have valid numDOF for their dimension\n";
            return;
        }
    }
    // The same DOF list serves both nodes, as their DOF counts were found equal.
    MP_Constraint *newC = new MP_Constraint(nR, nC, mat, id, id);
    if (!theDomain.addMP_Constraint(newC)) {
        errorStream << "RigidBeam::RigidBeam - for nodes " << nC << " and " << nR
                    << ", could not add to domain\n";
        // A refused constraint still belongs to this constructor; an accepted one is left with the
        // domain.
        delete newC;
        return;
    }
    added = true;
}

RigidBeam::~RigidBeam() = default;

/*
 * Ties a list of nodes to one retained node so that they move as a rigid body within a plane,
 * leaving the out-of-plane DOFs free. Faults in the direction or the retained node end the
 * constructor with nothing added, while a fault in a listed node skips just that node. numAdded
 * counts the constraints the domain accepted and can be less than the length of the list.
 */
#include "domain/RigidDiaphragm.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"

RigidDiaphragm::RigidDiaphragm(Domain &theDomain, int nR, ID &nC, int perpPlaneConstrained) : numAdded(0) {
    if (perpPlaneConstrained < 0 || perpPlaneConstrained > 2) {
        errorStream << "RigidDiaphragm::RigidDiaphragm - "
                    << "the dirn of perpendicular to constrained plane" << perpPlaneConstrained
                    << "not valid\n";
        return;
    }
    // A location of 0 or more means the retained node was found in the list, where it would be
    // constrained to itself.
    if (nC.getLocation(nR) >= 0) {
        errorStream << "RigidDiaphragm::RigidDiaphragm - "
                    << "retained node" << nR << "is in constrained node list\n";
        return;
    }
    Node *nodeR = theDomain.getNode(nR);
    if (nodeR == nullptr) {
        errorStream << "RigidDiaphragm::RigidDiaphragm - "
                    << "retained Node" << nR << "not in domain\n";
        return;
    }
    const Vector &crdR = nodeR->getCoordinates();
    if (nodeR->getDofCount() != 6 || crdR.Size() != 3) {
        errorStream << "RigidDiaphragm::RigidDiaphragm - "
                    << "retained Node" << nR << "not in 3d space with 6 dof\n";
        return;
    }

    // one DOF list and one matrix for all nodes: C = I except the third column
    ID id(3);
    Matrix mat(3, 3);
    mat(0, 0) = mat(1, 1) = mat(2, 2) = 1.0;
    switch (perpPlaneConstrained) {
    case 2:
        // The two in-plane translations and the rotation about the normal: x, y and rotation z
        // here. The row order in mat follows this order, so the cases below must stay in step with
        // the offsets set in the loop.
        id(0) = 0, id(1) = 1, id(2) = 5;
        break;
    case 1:
        id(0) = 0, id(1) = 2, id(2) = 4;
        break;
    default:
        id(0) = 1, id(1) = 2, id(2) = 3;
        break;
    }

    for (int i = 0; i < nC.Size(); i++) {
        int ndC = nC(i);
        Node *nodeC = theDomain.getNode(ndC);
        if (nodeC == nullptr) {
            errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                        << " as no node in domain\n";
            continue;
        }
        const Vector &crdC = nodeC->getCoordinates();
        if (nodeC->getDofCount() != 6 || crdC.Size() != 3) {
            errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                        << ", not 3d node\n";
            continue;
        }
        double deltaX = crdC(0) - crdR(0);
        double deltaY = crdC(1) - crdR(1);
        double deltaZ = crdC(2) - crdR(2);
        // the node must lie exactly in the plane of the retained node
        if (perpPlaneConstrained == 2) {
            // An exact comparison without tolerance: heights of 3.0 and 3.0001 put the node out of
            // the plane.
            if (deltaZ != 0.0) {
                errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                            << ", not in xy plane\n";
                continue;
            }
            // With offsets deltaX = 4 and deltaY = 1, a rotation of 0.01 adds -0.01 in x and 0.04
            // in y. Both entries are rewritten for every node that gets this far, so nothing
            // carries over from the previous one.
            mat(0, 2) = -deltaY;
            mat(1, 2) = deltaX;
        } else if (perpPlaneConstrained == 1) {
            if (deltaY != 0.0) {
                errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                            << ", not in xz plane\n";
                continue;
            }
            // The signs differ from the xy case because a positive rotation about y moves a point
            // at +z towards +x and a point at +x towards -z.
            mat(0, 2) = deltaZ;
            mat(1, 2) = -deltaX;
        } else {
            if (deltaX != 0.0) {
                errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                            << ", not in yz plane\n";
                continue;
            }
            mat(0, 2) = -deltaZ;
            mat(1, 2) = deltaY;
        }
        MP_Constraint *newC = new MP_Constraint(nR, ndC, mat, id, id);
        if (!theDomain.addMP_Constraint(newC)) {
            errorStream << "RigidDiaphragm::RigidDiaphragm - ignoring constrained Node " << ndC
                        << ", failed to add\n";
            // The domain did not take it, so it is freed here before going on to the next node.
            delete newC;
            continue;
        }
        numAdded++;
    }
}

RigidDiaphragm::~RigidDiaphragm() = default;

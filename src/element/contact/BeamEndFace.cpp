/*
 * Follows the flat end face of a beam as its end node moves and turns, and measures a slave point
 * against it. start sets the undeformed face; measure then updates the positions and normal and
 * returns the gap, project places the slave's foot on the face for a given gap, and inBounds tests
 * that foot against the radius. The calls must come in this order, since each reads what the one
 * before stored.
 */
#include "element/contact/BeamEndFace.h"
#include "core/InputRefusal.h"

#include <cmath>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamSurface3D.h"

int BeamEndFace::check(Domain *theDomain, const ID &nodeTags, int numNodes, int jNode, int tag, const char *type) {
    // Room for three nodes, so numNodes must not exceed 3.
    Node *nodes[3];
    for (int k = 0; k < numNodes; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing(type, tag, "node", nodeTags(k));
            return -1;
        }
        const int wanted = k == 0 ? 6 : 3;
        if (nodes[k]->getDofCount() != wanted) {
            errorStream << type << "::setDomain() - element " << tag << " node " << nodeTags(k) << " needs "
                        << wanted << " dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 3) {
            errorStream << type << "::setDomain() - element " << tag << " node " << nodeTags(k)
                        << " needs 3 coordinates\n";
            return -1;
        }
    }
    Node *far = theDomain->getNode(jNode);
    if (far == nullptr) {
        InputRefusal::missing(type, tag, "node", jNode);
        return -1;
    }
    const Vector &a = nodes[0]->getCoordinates();
    const Vector &b = far->getCoordinates();
    // The size is tested first, so the components of b are read only when there are three.
    // Refusing coincident points keeps the axis length that start divides by from being zero.
    if (b.Size() != 3 || (a(0) == b(0) && a(1) == b(1) && a(2) == b(2))) {
        errorStream << type << "::setDomain() - element " << tag << ": jNode " << jNode
                    << " does not fix a beam axis with iNode " << nodeTags(0) << "\n";
        return -1;
    }
    return 0;
}

void BeamEndFace::start(const Vector &xi, const Vector &xj, const Vector &xs) {
    double d[3];
    for (int i = 0; i < 3; i++) {
        Xi[i] = beamEnd[i] = xi(i);
        Xs[i] = slave[i] = xs(i);
        // The axis runs from the far node to the beam end. With the end at z = 2, the far node at
        // z = 0 and the slave at z = 1.9, the normal is (0, 0, 1), the gap -0.1 and the foot at z
        // = 2.
        d[i] = xi(i) - xj(i);
    }
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double gap = 0.0;
    for (int i = 0; i < 3; i++) {
        initialNormal[i] = normal[i] = d[i] / len;
        gap += (slave[i] - beamEnd[i]) * normal[i];
    }
    project(gap);
}

double BeamEndFace::measure(const Vector &uBeam, const Vector &uSlave) {
    double theta[3];
    for (int i = 0; i < 6; i++)
        lastInput[i] = uBeam(i);
    for (int i = 0; i < 3; i++)
        lastInput[6 + i] = uSlave(i);
    for (int i = 0; i < 3; i++) {
        beamEnd[i] = Xi[i] + uBeam(i);
        slave[i] = Xs[i] + uSlave(i);
        theta[i] = uBeam(3 + i);
    }
    // The normal here is still that of the previous call. For rotations (0.1, 0, 0.3) and normal
    // (0, 0, 1) the twist is 0.3, which leaves (0.1, 0, 0) to tilt the face.
    const double twist = theta[0] * normal[0] + theta[1] * normal[1] + theta[2] * normal[2];
    for (int i = 0; i < 3; i++)
        theta[i] -= twist * normal[i];
    double R[3][3];
    BeamSurface3D::rotationMatrix(theta, R);
    double gap = 0.0;
    for (int i = 0; i < 3; i++) {
        // The total rotation is applied to the initial normal, not to the current one, so tilts do
        // not add up from call to call.
        normal[i] = R[i][0] * initialNormal[0] + R[i][1] * initialNormal[1] + R[i][2] * initialNormal[2];
        gap += (slave[i] - beamEnd[i]) * normal[i];
    }
    return gap;
}

bool BeamEndFace::sameAsLast(const Vector &uBeam, const Vector &uSlave) const {
    for (int i = 0; i < 6; i++)
        if (uBeam(i) != lastInput[i])
            return false;
    for (int i = 0; i < 3; i++)
        if (uSlave(i) != lastInput[6 + i])
            return false;
    return true;
}

void BeamEndFace::project(double gap) {
    for (int i = 0; i < 3; i++)
        projectedPoint[i] = slave[i] - gap * normal[i];
}

bool BeamEndFace::inBounds() const {
    double d2 = 0.0;
    for (int i = 0; i < 3; i++)
        d2 += (projectedPoint[i] - beamEnd[i]) * (projectedPoint[i] - beamEnd[i]);
    // A foot exactly on the rim counts as inside.
    return std::sqrt(d2) <= radius;
}
